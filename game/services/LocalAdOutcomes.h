#pragma once

// What the local ad services do with the next ads: the driver steers them
// (`video completed|refused|offline|pending`, `ad shown|failed|offline`);
// each outcome is used once, then the next show is watched again.
struct LocalAdOutcomes {
    enum class Video { Completed, Refused, Offline, Pending };
    enum class Interstitial { Shown, Failed, Offline };

    static void SetNextVideo(Video v) { nextVideo_ = v; }
    static void SetNextInterstitial(Interstitial i) { nextInterstitial_ = i; }
    static Video PeekVideo() { return nextVideo_; }
    static Interstitial PeekInterstitial() { return nextInterstitial_; }
    // The outcome of the rewarded video starting now.
    static Video TakeVideo() {
        const Video v = nextVideo_;
        nextVideo_ = Video::Completed;
        return v;
    }
    static Interstitial TakeInterstitial() {
        const Interstitial i = nextInterstitial_;
        nextInterstitial_ = Interstitial::Shown;
        return i;
    }
    // The device has no connection: while it is set, or for the next video when that is steered offline.
    static bool DeviceOffline() { return deviceOffline_ || nextVideo_ == Video::Offline; }
    static void SetDeviceOffline(bool offline) { deviceOffline_ = offline; }
    static void Reset() {
        deviceOffline_ = false;
        nextVideo_ = Video::Completed;
        nextInterstitial_ = Interstitial::Shown;
    }

private:
    static inline Video nextVideo_ = Video::Completed;
    static inline Interstitial nextInterstitial_ = Interstitial::Shown;
    static inline bool deviceOffline_ = false;
};

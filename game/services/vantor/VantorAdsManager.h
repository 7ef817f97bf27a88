#pragma once
#include <map>
#include <string>

#include "game/services/vantor/Ads/AdsInterfaces.h"
#include "game/services/vantor/Ads/AdsManager.h"

namespace vantor {

// The ads layer the game calls: maps the configuration's network names to
// adapters, asks the selection which network to try next, makes up to ten tries
// per show and spaces interstitials per location by the metadata's timers.
class VantorAdsManager {
public:
    static constexpr int MaxTries = 10;

    static void Initialize();
    static bool Initialized() { return initialized_; }
    // Maps a configured network name to an adapter class (by its class name); the first mapping stays.
    static void SetIdForAd(const std::string& id, const std::string& adapterClassName);
    static bool ShowInterstitial(const Ads::AdCallback& onCompleted, const Ads::AdCallback& onFailed,
                                 const std::string& location);
    static bool ShowRewardedVideo(const Ads::AdCallback& onCompleted, const Ads::AdCallback& onFailed);
    static bool HasInterstitial(const std::string& location);
    static bool HasRewardedVideo();
    static bool CanShowInterstitial(const std::string& location);
    static void ResetInterstitialTimer(const std::string& location);
    static float GetInterstitialTimeLeftToShow(const std::string& location);
    static bool ShowBanner();
    static void HideBanner();

    // The game-clock second from which each asked-about location may show again (-1: never).
    static const std::map<std::string, float>& NextInterstitialsTimesMap() { return nextInterstitialsTimesMap_; }
    static void Reset();

private:
    static Ads::IHasInterstitial* GetInterstitialNetworkByName(const std::string& name);
    static Ads::IHasRewardedVideo* GetRewardedNetworkByName(const std::string& name);
    static float GetInterstitialDelay(const std::string& location);
    static float CalculateNextInterstitialTimeForLocation(const std::string& location);
    // The line telling how long `location` still waits for its next interstitial.
    static void LogNotReady(const std::string& location);
    static bool ShowDefaultInterstitial(const Ads::AdCallback& onCompleted, const Ads::AdCallback& onFailed,
                                        const std::string& location);
    template <class T>
    static T* NetworkByName(const std::vector<T*>& networks, const std::string& name);

    static inline Ads::AdsManagerCachedComponentsBundle cachedComponents_;
    static inline std::map<std::string, std::string> idMap_;
    static inline bool initialized_ = false;
    static inline std::map<std::string, float> nextInterstitialsTimesMap_;
};

}  // namespace vantor

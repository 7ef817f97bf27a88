/*
 * Defines the abstract boundary between the game's ad adapter and a mediation SDK. Requests go in
 * through the virtual calls, and outcomes come back through the callbacks held in `Events`, where
 * the ad callbacks name the unit they concern. No callback announces a successful load, so a
 * caller learns of it by asking the matching ready query.
 */
#pragma once
#include <functional>
#include <string>

// The ad-mediation SDK, as the services SDK's adapter uses it. Events come back
// on the main thread in later frames, through the handlers set on `Events`.
class IMediationSdk {
public:
    // Every slot starts empty, and calling an empty std::function throws std::bad_function_call,
    // so an implementation has to test a slot before calling it.
    struct EventHandlers {
        std::function<void()> OnSdkInitialized;
        std::function<void(const std::string& unit, int errorCode)> OnRewardedAdLoadFailed;
        std::function<void(const std::string& unit, int errorCode)> OnRewardedAdDisplayFailed;
        std::function<void(const std::string& unit)> OnRewardedAdHidden;
        // Separate from the hidden event: closing the ad does not by itself say that a reward was
        // earned.
        std::function<void(const std::string& unit)> OnRewardedAdReceivedReward;
        std::function<void(const std::string& unit, int errorCode)> OnInterstitialLoadFailed;
        std::function<void(const std::string& unit, int errorCode)> OnInterstitialDisplayFailed;
        std::function<void(const std::string& unit)> OnInterstitialHidden;
    };

    virtual ~IMediationSdk() = default;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;

    EventHandlers Events;
};

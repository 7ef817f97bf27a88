#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/services/IMediationSdk.h"

// The ad-mediation SDK on this machine: no network, no real ads. Loads take a
// frame; each show ends as LocalAdOutcomes says (a watched rewarded ad gives its
// reward, then closes; a refused one only closes). Events arrive at the start of
// the next frame.
class LocalMediationSdk : public IMediationSdk {
public:
    LocalMediationSdk();
    ~LocalMediationSdk() override;

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void Initialize() override;
    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override { return interstitials_.count(unit) > 0; }
    void ShowInterstitial(const std::string& unit) override;
    void LoadRewardedAd(const std::string& unit) override;
    bool IsRewardedAdReady(const std::string& unit) const override { return rewarded_.count(unit) > 0; }
    void ShowRewardedAd(const std::string& unit) override;
    void ShowBanner(const std::string& unit) override { banners_.insert(unit); }
    void HideBanner(const std::string& unit) override { banners_.erase(unit); }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }

    // Ends a rewarded ad left pending: it gives its reward and closes.
    void FinishPendingShow();
    bool HasPendingShow() const { return !pendingUnit_.empty(); }
    bool Consent() const { return consent_; }
    bool AgeRestricted() const { return ageRestricted_; }
    bool BannerShown(const std::string& unit) const { return banners_.count(unit) > 0; }

private:
    void Later(std::function<void()> event) { queue_.push_back(std::move(event)); }
    void Deliver();

    std::string sdkKey_;
    std::set<std::string> interstitials_, rewarded_, banners_;
    std::vector<std::function<void()>> queue_;
    std::string pendingUnit_;
    bool consent_ = false;
    bool ageRestricted_ = false;
    std::uint64_t hook_ = 0;
};

#pragma once
#include <string>

#include "engine/core/signal.h"
#include "game/services/IMediationSdk.h"
#include "game/services/vantor/Ads/AdsInterfaces.h"
#include "game/services/vantor/Ads/Networks/AdsUnits.h"

namespace vantor::Ads::Networks::Mediation {

// The ad-mediation SDK behind the ads layer. Every show ends in one of its two
// callbacks at most: a rewarded ad completes only when its reward came and fails
// when it could not be shown; one closed before its reward was turned down and
// ends with neither. A show started while another is still open first ends that
// one as failed.
class AdsNetworkMediationSdk : public IAdsNetwork, public IHasInterstitial, public IHasRewardedVideo, public IHasBanner {
public:
    static constexpr const char* FullClassName = "vantor.Ads.Networks.Mediation.AdsNetworkMediationSdk";

    static inline engine::Signal<> OnFinishedSdkInitialization;
    static inline std::string _interstitialAdUnitIdentifier = "_interstitial_unit_";
    static inline std::string _rewardedAdUnitIdentifier = "_rewarded_unit_";
    static inline std::string _bannerAdUnitIdentifier = "_banner_unit_";
    // The account key (a setting; empty in the shipped data).
    static inline std::string _sdkKey;
    static void SetIdForAdUnit(AdsUnits unit, const std::string& id);
    static void OverrideSdkKey(const std::string& sdkKey) { _sdkKey = sdkKey; }

    explicit AdsNetworkMediationSdk(IMediationSdk& sdk) : sdk_(sdk) {}
    ~AdsNetworkMediationSdk() override;

    void Initialize() override;
    std::string ClassName() const override { return FullClassName; }
    bool ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) override;
    void PreloadInterstitial() override { sdk_.LoadInterstitial(_interstitialAdUnitIdentifier); }
    bool HasInterstitial() override { return sdk_.IsInterstitialReady(_interstitialAdUnitIdentifier); }
    bool ShowRewardedVideo(AdCallback onComplete, AdCallback onFailed) override;
    void PreloadRewardedVideos() override { sdk_.LoadRewardedAd(_rewardedAdUnitIdentifier); }
    bool HasRewardedVideo() override { return sdk_.IsRewardedAdReady(_rewardedAdUnitIdentifier); }
    void ShowBanner() override { sdk_.ShowBanner(_bannerAdUnitIdentifier); }
    void HideBanner() override { sdk_.HideBanner(_bannerAdUnitIdentifier); }

private:
    void OnSdkInitialized();
    void Begin(AdCallback onCompleted, AdCallback onFailed);
    void Complete();
    void Fail();

    IMediationSdk& sdk_;
    AdCallback _onCompleted, _onFailed;
};

}  // namespace vantor::Ads::Networks::Mediation

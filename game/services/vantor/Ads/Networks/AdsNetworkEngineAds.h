/*
 * Declares the adapter with its settings as static members shared by all instances, and its
 * service and unit contexts per instance. The listener interfaces are inherited privately, so
 * outside code cannot use the adapter as a listener; it passes itself to the service. Settings
 * come first, then construction, then Initialize.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/services/IEngineAdsService.h"
#include "game/services/vantor/Ads/AdsInterfaces.h"
#include "game/services/vantor/Ads/Networks/AdsUnits.h"

namespace vantor::Ads::Networks {

// The engine vendor's ads service behind the ads layer: keeps one interstitial
// and one rewarded ad loaded and turns the service's events into the show's two
// callbacks. A rewarded video skipped by the player ends the show without
// either: it earns nothing and is no failure.
class AdsNetworkEngineAds : public IAdsNetwork,
                            public IHasInterstitial,
                            public IHasRewardedVideo,
                            private IEngineAdsService::InitializationListener,
                            private IEngineAdsService::LoadListener,
                            private IEngineAdsService::ShowListener {
public:
    // Written out by hand, so renaming the class or namespace does not change it; a configuration
    // that names the adapter relies on this exact text.
    static constexpr const char* FullClassName = "vantor.Ads.Networks.AdsNetworkEngineAds";

    // While this is empty, Initialize returns at once and no contexts exist.
    static inline std::string GameId;
    static inline std::string AdUnitIntersitial = "Interstitial_Android";
    static inline std::string AdUnitRewarded = "Rewarded_Android";
    static inline std::string AdUnitBanner = "Banner_Android";
    static void SetGameId(const std::string& gameId) { GameId = gameId; }
    static void SetAdUnitId(AdsUnits unit, const std::string& id);

    // Keeps a reference without owning it: the service must outlive the adapter, whose destructor
    // still calls it.
    explicit AdsNetworkEngineAds(IEngineAdsService& service) : service_(service) {}
    ~AdsNetworkEngineAds() override;

    void Initialize() override;
    std::string ClassName() const override { return FullClassName; }
    bool ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) override;
    void PreloadInterstitial() override;
    bool HasInterstitial() override;
    bool ShowRewardedVideo(AdCallback onComplete, AdCallback onFailed) override;
    void PreloadRewardedVideos() override;
    bool HasRewardedVideo() override;

private:
    // The state of one ad unit. The callbacks are held only from the start of a show until its end
    // event, and Ready only from a loaded event until the next show.
    struct AdUnitContext {
        AdsUnits Unit = AdsUnits::Interstitial;
        AdCallback OnCompleted, OnFailed;
        bool Ready = false;
    };

    // The common path of both kinds of show. When it returns false, the callbacks it was given are
    // dropped uncalled.
    bool Show(const std::string& unitId, AdCallback onCompleted, AdCallback onFailed);
    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string&, const std::string&) override {}
    void OnAdLoaded(const std::string& unitId) override;
    // A failed load is not repeated from here; the next attempt to show the unit finds it not
    // ready and requests it again.
    void OnAdFailedToLoad(const std::string&, const std::string&, const std::string&) override {}
    void OnAdShowFailure(const std::string& unitId, const std::string&, const std::string&) override;
    void OnAdShowStart(const std::string&) override {}
    void OnAdShowClick(const std::string&) override {}
    void OnAdShowComplete(const std::string& unitId, AdShowCompletionState state) override;

    IEngineAdsService& service_;
    std::map<std::string, AdUnitContext> _contexts;
};

}  // namespace vantor::Ads::Networks

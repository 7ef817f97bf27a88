/*
 * Adapts an ads service that reports through listeners to the adapter interfaces of the ads layer.
 * Initialize registers a context per ad unit and starts the service; its completion event requests
 * the first loads, and a loaded event marks the unit ready. Show uses up that readiness and stores
 * the callbacks, and the event that ends the show takes them out again, requests the next load and
 * calls at most one of them.
 */
#include "game/services/vantor/Ads/Networks/AdsNetworkEngineAds.h"

namespace vantor::Ads::Networks {

void AdsNetworkEngineAds::SetAdUnitId(AdsUnits unit, const std::string& id) {
    switch (unit) {
        case AdsUnits::Interstitial: AdUnitIntersitial = id; return;
        case AdsUnits::Rewarded: AdUnitRewarded = id; return;
        case AdsUnits::Banner: AdUnitBanner = id; return;
    }
}

// The service was handed this object as its listener, so it has to let go before the object is
// gone.
AdsNetworkEngineAds::~AdsNetworkEngineAds() { service_.Forget(static_cast<const void*>(this)); }

void AdsNetworkEngineAds::Initialize() {
    if (GameId.empty()) return;  // never starts: no unit is ever ready
    // The contexts are keyed by the ids as they are now. An id changed later has no context, so
    // its unit never becomes ready; ids must be set before this, and must differ from each other.
    for (const auto& [unit, id] : {std::pair{AdsUnits::Interstitial, AdUnitIntersitial},
                                   std::pair{AdsUnits::Rewarded, AdUnitRewarded}, std::pair{AdsUnits::Banner, AdUnitBanner}})
        _contexts[id] = AdUnitContext{unit, nullptr, nullptr, false};
    service_.Initialize(GameId, false, this);
}

void AdsNetworkEngineAds::OnInitializationComplete() {
    PreloadInterstitial();
    PreloadRewardedVideos();
}

void AdsNetworkEngineAds::PreloadInterstitial() { service_.Load(AdUnitIntersitial, this); }
void AdsNetworkEngineAds::PreloadRewardedVideos() { service_.Load(AdUnitRewarded, this); }

void AdsNetworkEngineAds::OnAdLoaded(const std::string& unitId) {
    if (auto it = _contexts.find(unitId); it != _contexts.end()) it->second.Ready = true;
}

bool AdsNetworkEngineAds::HasInterstitial() {
    const auto it = _contexts.find(AdUnitIntersitial);
    return it != _contexts.end() && it->second.Ready;
}

bool AdsNetworkEngineAds::HasRewardedVideo() {
    const auto it = _contexts.find(AdUnitRewarded);
    return it != _contexts.end() && it->second.Ready;
}

bool AdsNetworkEngineAds::Show(const std::string& unitId, AdCallback onCompleted, AdCallback onFailed) {
    // Refuses without requesting a load, as another ad is still on screen.
    if (service_.IsShowing()) return false;
    const auto it = _contexts.find(unitId);
    if (it == _contexts.end() || !it->second.Ready) {
        service_.Load(unitId, this);
        return false;
    }
    // Everything is stored before the service is called, so an event raised during that call
    // already finds the callbacks.
    it->second.OnCompleted = std::move(onCompleted);
    it->second.OnFailed = std::move(onFailed);
    it->second.Ready = false;
    service_.Show(unitId, this);
    return true;
}

bool AdsNetworkEngineAds::ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) {
    return Show(AdUnitIntersitial, std::move(onCompleted), std::move(onFailed));
}

bool AdsNetworkEngineAds::ShowRewardedVideo(AdCallback onComplete, AdCallback onFailed) {
    return Show(AdUnitRewarded, std::move(onComplete), std::move(onFailed));
}

// A skipped interstitial still completes, while a skipped rewarded video calls nothing; both load
// the next ad.
void AdsNetworkEngineAds::OnAdShowComplete(const std::string& unitId, AdShowCompletionState state) {
    const auto it = _contexts.find(unitId);
    if (it == _contexts.end()) return;
    AdCallback completed = std::move(it->second.OnCompleted);
    // Cleared before the callback runs: it may start another show of this unit, whose new
    // callbacks a later clearing would wipe.
    it->second.OnCompleted = it->second.OnFailed = nullptr;
    // A skipped rewarded video earns nothing; anything else that ends counts as seen.
    const bool earned = !(it->second.Unit == AdsUnits::Rewarded && state == AdShowCompletionState::SKIPPED);
    service_.Load(unitId, this);
    if (earned && completed) completed();
}

void AdsNetworkEngineAds::OnAdShowFailure(const std::string& unitId, const std::string&, const std::string&) {
    const auto it = _contexts.find(unitId);
    if (it == _contexts.end()) return;
    AdCallback failed = std::move(it->second.OnFailed);
    it->second.OnCompleted = it->second.OnFailed = nullptr;
    service_.Load(unitId, this);
    if (failed) failed();
}

}  // namespace vantor::Ads::Networks

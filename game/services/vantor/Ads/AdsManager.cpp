/*
 * Builds the ad adapters from registered factories, sorts them by what they can show, and sends
 * each request to one that accepts it. SetAdapterFactories has to come before Initialize, which
 * fills the lists once; shows are refused until it has finished. Interstitials and rewarded videos
 * share showOnAny, which starts with a random adapter and falls back to the rest in order.
 */
#include "game/services/vantor/Ads/AdsManager.h"

#include "engine/core/log.h"
#include "game/services/vantor/ListExtensions.h"
#include "game/services/vantor/Logger.h"

namespace vantor::Ads {
namespace {

// Draws one adapter, then tries them all in order; `show` starts an ad on one.
template <class T, class Show>
bool showOnAny(const std::vector<T*>& networks, const AdCallback& onFailed, Show show) {
    // With A, B and C and B drawn, the order of tries is B, A, B, C: the drawn one gets a second
    // chance in its turn.
    const std::optional<T*> drawn = Utils::ListExtensions::RandomItem(networks);
    if (!drawn) {
        if (onFailed) onFailed();
        return false;
    }
    if (show(**drawn)) return true;
    for (T* network : networks)
        if (show(*network)) return true;
    if (onFailed) onFailed();
    return false;
}

}  // namespace

void AdsManager::SetAdapterFactories(std::vector<Factory> factories) { factories_ = std::move(factories); }

void AdsManager::Initialize() {
    if (initialized_) return;
    for (const Factory& make : factories_) {
        std::unique_ptr<IAdsNetwork> network = make();
        if (!network) continue;
        // The lists hold plain pointers into adapters that _adsNetworks owns. Moving the
        // unique_ptr does not move the adapter, so they stay valid until Reset.
        if (auto* i = dynamic_cast<IHasInterstitial*>(network.get())) _interstitialNetworks.push_back(i);
        if (auto* r = dynamic_cast<IHasRewardedVideo*>(network.get())) _rewardingNetworks.push_back(r);
        if (auto* b = dynamic_cast<IHasBanner*>(network.get())) _networksWithBanner.push_back(b);
        _adsNetworks.push_back(std::move(network));
    }
    for (const auto& network : _adsNetworks) network->Initialize();
    initialized_ = true;
}

AdsManagerCachedComponentsBundle AdsManager::GetCachedComponentsBundle() {
    AdsManagerCachedComponentsBundle bundle;
    for (const auto& network : _adsNetworks) bundle.AdsNetworks.push_back(network.get());
    bundle.InterstitialsNetworks = _interstitialNetworks;
    bundle.RewardedVideos = _rewardingNetworks;
    return bundle;
}

// Before Initialize this returns false without calling onFailed; afterwards, a request that no
// network takes does both.
bool AdsManager::ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) {
    if (!initialized_) {
        engine::Log::error("Ads Manager is not initialized!");
        return false;
    }
    // Each adapter receives its own copies of the callbacks, so one that refuses leaves them
    // intact for the next.
    return showOnAny(_interstitialNetworks, onFailed,
                     [&](IHasInterstitial& n) { return n.ShowInterstitial(onCompleted, onFailed); });
}

bool AdsManager::ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed) {
    if (!initialized_) {
        Utils::Logger::Error("Ads Manager is not initialized!");
        return false;
    }
    return showOnAny(_rewardingNetworks, onFailed,
                     [&](IHasRewardedVideo& n) { return n.ShowRewardedVideo(onComplete, onFailed); });
}

bool AdsManager::HasInterstitial() {
    if (!initialized_) return false;
    for (IHasInterstitial* n : _interstitialNetworks)
        if (n->HasInterstitial()) return true;
    return false;
}

bool AdsManager::HasRewardedVideo() {
    if (!initialized_) return false;
    for (IHasRewardedVideo* n : _rewardingNetworks)
        if (n->HasRewardedVideo()) return true;
    return false;
}

// True even when there is no banner network, so the result does not tell whether a banner is up.
bool AdsManager::ShowBanner() {
    if (const std::optional<IHasBanner*> banner = Utils::ListExtensions::RandomItem(_networksWithBanner))
        (*banner)->ShowBanner();
    return true;
}

void AdsManager::HideBanner() {
    // Which network was drawn for the banner is not remembered, so all of them are told to hide.
    for (IHasBanner* b : _networksWithBanner) b->HideBanner();
}

void AdsManager::Reset() {
    initialized_ = false;
    // The pointer lists go before their owners, so none is left pointing at a destroyed adapter.
    // The factories stay, and Initialize can run again.
    _interstitialNetworks.clear();
    _rewardingNetworks.clear();
    _networksWithBanner.clear();
    _adsNetworks.clear();
}

}  // namespace vantor::Ads

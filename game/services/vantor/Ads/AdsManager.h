#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/services/vantor/Ads/AdsInterfaces.h"

namespace vantor::Ads {

struct AdsManagerCachedComponentsBundle {
    std::vector<IAdsNetwork*> AdsNetworks;
    std::vector<IHasInterstitial*> InterstitialsNetworks;
    std::vector<IHasRewardedVideo*> RewardedVideos;
};

// Owns one instance of every ad-network adapter and shows on any of them; the
// fallback when no configuration is available.
class AdsManager {
public:
    // Makes the adapters the registry gives (once per run) and initialises them in order.
    static void Initialize();
    static bool Initialized() { return initialized_; }
    static AdsManagerCachedComponentsBundle GetCachedComponentsBundle();
    static bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed);
    static bool ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed);
    static bool HasInterstitial();
    static bool HasRewardedVideo();
    static bool ShowBanner();
    static void HideBanner();

    // The adapter classes, in the order they are made (engine ads first).
    using Factory = std::function<std::unique_ptr<IAdsNetwork>()>;
    static void SetAdapterFactories(std::vector<Factory> factories);
    // Back to before Initialize (tests).
    static void Reset();

private:
    static inline bool initialized_ = false;
    static inline std::vector<Factory> factories_;
    static inline std::vector<std::unique_ptr<IAdsNetwork>> _adsNetworks;
    static inline std::vector<IHasInterstitial*> _interstitialNetworks;
    static inline std::vector<IHasRewardedVideo*> _rewardingNetworks;
    static inline std::vector<IHasBanner*> _networksWithBanner;
};

}  // namespace vantor::Ads

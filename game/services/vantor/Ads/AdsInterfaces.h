#pragma once
#include <functional>
#include <string>

namespace vantor::Ads {

using AdCallback = std::function<void()>;

// One ad network as the ads layer sees it. A show returns true when the network
// has started its ad (one of the two callbacks follows later), false when it
// cannot show now (it starts loading instead and calls neither).
class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;
    virtual void Initialize() = 0;
    // The adapter's namespace-qualified class name, by which the configuration can name it.
    virtual std::string ClassName() const = 0;
};

class IHasInterstitial {
public:
    virtual ~IHasInterstitial() = default;
    virtual bool ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual bool HasInterstitial() = 0;
};

class IHasRewardedVideo {
public:
    virtual ~IHasRewardedVideo() = default;
    virtual bool ShowRewardedVideo(AdCallback onComplete, AdCallback onFailed) = 0;
    virtual void PreloadRewardedVideos() = 0;
    virtual bool HasRewardedVideo() = 0;
};

class IHasBanner {
public:
    virtual ~IHasBanner() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace vantor::Ads

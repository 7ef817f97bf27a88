/*
 * Connects the ads layer to a mediation SDK by filling in its event handlers. Initialize starts
 * the SDK, and once that reports back, the first ads are requested and the handlers for loading
 * and showing are set. Interstitials and rewarded videos share one pair of callbacks, so one show
 * can be open at a time: Begin stores the pair, and Complete, Fail or a closed rewarded ad empties
 * it.
 */
#include "game/services/vantor/Ads/Networks/AdsNetworkMediationSdk.h"

namespace vantor::Ads::Networks::Mediation {

void AdsNetworkMediationSdk::SetIdForAdUnit(AdsUnits unit, const std::string& id) {
    switch (unit) {
        case AdsUnits::Interstitial: _interstitialAdUnitIdentifier = id; return;
        case AdsUnits::Rewarded: _rewardedAdUnitIdentifier = id; return;
        case AdsUnits::Banner: _bannerAdUnitIdentifier = id; return;
    }
}

// The handlers capture this object, so they must be gone before it is. All handlers of the SDK are
// emptied, which allows for one adapter per SDK.
AdsNetworkMediationSdk::~AdsNetworkMediationSdk() { sdk_.Events = {}; }

void AdsNetworkMediationSdk::Initialize() {
    // Set before the start, so a report that comes during the Initialize call is not missed.
    sdk_.Events.OnSdkInitialized = [this] { OnSdkInitialized(); };
    sdk_.SetSdkKey(_sdkKey);
    sdk_.Initialize();
}

void AdsNetworkMediationSdk::OnSdkInitialized() {
    // Emitted before the first loads, so ad unit ids that a listener sets here already apply to
    // them.
    OnFinishedSdkInitialization.emit();
    PreloadInterstitial();
    PreloadRewardedVideos();
    IMediationSdk::EventHandlers& e = sdk_.Events;
    e.OnRewardedAdLoadFailed = [this](const std::string&, int) { PreloadRewardedVideos(); };
    e.OnRewardedAdDisplayFailed = [this](const std::string&, int) {
        PreloadRewardedVideos();
        Fail();
    };
    e.OnRewardedAdHidden = [this](const std::string&) {
        PreloadRewardedVideos();
        // Closed before its reward: the player turned the video down, which earns
        // nothing and is no failure to report (as a skip on the engine ads).
        if (_onCompleted) _onCompleted = _onFailed = nullptr;
    };
    // When the reward comes before the ad is hidden, Complete has already emptied the pair, and
    // the hidden handler finds nothing to drop.
    e.OnRewardedAdReceivedReward = [this](const std::string&) { Complete(); };
    e.OnInterstitialLoadFailed = [this](const std::string&, int) { PreloadInterstitial(); };
    e.OnInterstitialDisplayFailed = [this](const std::string&, int) {
        PreloadInterstitial();
        Fail();
    };
    // An interstitial has no reward to wait for, so closing it is its completion.
    e.OnInterstitialHidden = [this](const std::string&) {
        PreloadInterstitial();
        Complete();
    };
}

void AdsNetworkMediationSdk::Begin(AdCallback onCompleted, AdCallback onFailed) {
    if (_onCompleted || _onFailed) Fail();  // the earlier show never ended
    _onCompleted = std::move(onCompleted);
    _onFailed = std::move(onFailed);
}

// Either outcome ends the show: the other callback is dropped with it.
void AdsNetworkMediationSdk::Complete() {
    // Emptied before the call: if the callback starts another show, Begin must not find this
    // finished one and fail it.
    AdCallback completed = std::move(_onCompleted);
    _onCompleted = _onFailed = nullptr;
    if (completed) completed();
}

void AdsNetworkMediationSdk::Fail() {
    AdCallback failed = std::move(_onFailed);
    _onCompleted = _onFailed = nullptr;
    if (failed) failed();
}

bool AdsNetworkMediationSdk::ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) {
    if (!sdk_.IsInterstitialReady(_interstitialAdUnitIdentifier)) {
        PreloadInterstitial();
        return false;
    }
    // The callbacks must be in place before the SDK is asked to show, as its events look for them
    // there.
    Begin(std::move(onCompleted), std::move(onFailed));
    sdk_.ShowInterstitial(_interstitialAdUnitIdentifier);
    return true;
}

bool AdsNetworkMediationSdk::ShowRewardedVideo(AdCallback onComplete, AdCallback onFailed) {
    if (!sdk_.IsRewardedAdReady(_rewardedAdUnitIdentifier)) {
        PreloadRewardedVideos();
        return false;
    }
    Begin(std::move(onComplete), std::move(onFailed));
    sdk_.ShowRewardedAd(_rewardedAdUnitIdentifier);
    return true;
}

}  // namespace vantor::Ads::Networks::Mediation

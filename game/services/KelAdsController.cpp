#include "game/services/KelAdsController.h"

#include "engine/log.h"

void KelAdsController::PlayRewardVideoAd(std::function<void()> actionOnFinish, UIScreen adLocation) {
    ++videosRequested;
    lastAdLocation = adLocation;
    if (!InterstitialAdsActive && removeRewardedVideosWithInterstitials) {
        if (actionOnFinish) actionOnFinish();
        return;
    }
    const RewardedVideoResult result = nextResult;
    nextResult = RewardedVideoResult::Completed;
    switch (result) {
        case RewardedVideoResult::Completed:
            if (actionOnFinish) actionOnFinish();
            break;
        case RewardedVideoResult::Refused:
            engine::Log::info("Rewarded video closed before the reward");
            break;
        case RewardedVideoResult::NoConnection:
            engine::Log::info("No internet connection for a rewarded video");
            break;
    }
}

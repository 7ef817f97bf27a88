#include "game/services/KelAdsController.h"

#include "engine/log.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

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
            if (KelGameManager::instance && KelGameManager::instance->uiController)
                KelGameManager::instance->uiController->ShowNoInternetConnectionScreen();
            break;
        case RewardedVideoResult::Pending:
            pendingAction = std::move(actionOnFinish);
            break;
    }
}

void KelAdsController::FinishPendingVideo() {
    auto action = std::move(pendingAction);
    pendingAction = nullptr;
    if (action) action();
}

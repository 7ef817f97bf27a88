/*
 * Simulates rewarded videos and keeps the ad-removal state. A request takes the outcome chosen
 * beforehand and pays the reward, drops it, or parks its action until FinishPendingVideo; videos
 * that earn their reward go through PayReward. The static InterstitialAdsActive flag is shared by
 * all instances, filled from the save by the load handler and cleared by DisableInterstitialAds.
 */
#include "game/services/KelAdsController.h"

#include "Initial_KEYS.h"
#include "engine/core/log.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelStatsController.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"

void KelAdsController::PlayRewardVideoAd(std::function<void()> actionOnFinish, UIScreen adLocation) {
    ++videosRequested;
    lastAdLocation = adLocation;
    // With ads removed and the switch on, the reward is given without a video: PayReward is
    // skipped, so the watched count stays put, and the chosen next outcome is not used up.
    if (!InterstitialAdsActive && removeRewardedVideosWithInterstitials) {
        if (actionOnFinish) actionOnFinish();
        return;
    }
    const RewardedVideoResult result = nextResult;
    // Reset before the reward action runs, so an outcome that action sets for the following video
    // is kept.
    nextResult = RewardedVideoResult::Completed;
    switch (result) {
        case RewardedVideoResult::Completed: PayReward(actionOnFinish); break;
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
    // Emptied before paying, so a reward action that starts another Pending video can store its
    // own action here without it being cleared.
    auto action = std::move(pendingAction);
    pendingAction = nullptr;
    if (action) PayReward(action);
}

void KelAdsController::PayReward(const std::function<void()>& actionOnFinish) {
    // A video watched to its reward counts in the statistics.
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->statsController) gm->statsController->IncreaseVideosWatched();
    if (actionOnFinish) actionOnFinish();
}

void KelAdsController::DisableInterstitialAds() {
    InterstitialAdsActive = false;
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm) return;
    if (gm->uiController && gm->uiController->bottomMenu) gm->uiController->bottomMenu->SetNoAdsButtonActive(false);
    if (KelDatabaseController* db = gm->databaseController; db && db->dbInitLoaded) {
        db->SetData(Initial_KEYS::ProgressionData::TableName, Initial_KEYS::ProgressionData::AdsController::EntryName,
                    InterstitialAdsActiveID, false);
        db->SaveDatabase();
    }
}

void KelAdsController::onEnable() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelDatabaseController* db = gm ? gm->databaseController : nullptr;
    if (!db) return;
    // Captures the database pointer but not `this`, since the flag is static; the returned id is
    // what onDisable needs to unregister.
    loadHandler = db->RegisterOnLoad([db] {
        InterstitialAdsActive = db->GetData<bool>(Initial_KEYS::ProgressionData::TableName,
                                                  Initial_KEYS::ProgressionData::AdsController::EntryName,
                                                  InterstitialAdsActiveID);
        KelGameManager* g = KelGameManager::instance.get();
        if (g && g->uiController && g->uiController->bottomMenu)
            g->uiController->bottomMenu->SetNoAdsButtonActive(InterstitialAdsActive);
    });
}

void KelAdsController::onDisable() {
    KelGameManager* gm = KelGameManager::instance.get();
    // A zero id means nothing is registered, so disabling twice, or after an enable without a
    // database, unregisters nothing.
    if (gm && gm->databaseController && loadHandler) gm->databaseController->UnregisterOnLoad(loadHandler);
    loadHandler = 0;
}

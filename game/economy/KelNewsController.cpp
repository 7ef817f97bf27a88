/*
 * Waits in a routine for the save, then either opens the news at once or holds it back until a
 * daily reward is collected and the shelter is on screen again. Both ways end in ShowNews, which
 * does nothing when the versions match. The saved version must have arrived through LoadData
 * before the check runs.
 */
#include "game/economy/KelNewsController.h"

#include "engine/core/log.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelNewsControllerDatabaseLinking.h"
#include "game/economy/KelUIDailyRewardScreen.h"
#include "game/core/IKelTutorialProgress.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
}  // namespace

void KelNewsController::LoadData(const std::string& version) {
    // With a running version of 2.0 and nothing saved, both texts become 2.0, so ShowNews finds no
    // difference and stays quiet.
    currentVersion = version.empty() ? appVersion : version;
}

void KelNewsController::ShowNews() {
    if (currentVersion == appVersion) return;
    KelGameManager* g = gm();
    engine::Log::info("Showing news of version " + appVersion + " (last seen " + currentVersion + ")");
    if (g && g->uiController) g->uiController->ShowNewsScreen();
    if (databaseLinking) databaseLinking->SaveValuesToDatabase(appVersion);
}

void KelNewsController::start() { startRoutine(CheckOnceLoaded()); }

engine::Routine KelNewsController::CheckOnceLoaded() {
    // The saved version and the tutorial state come with the save; the daily reward
    // screen opens at the end of the frame the save loaded in.
    co_await engine::waitUntil([] {
        KelGameManager* g = gm();
        return g && g->databaseController && g->databaseController->dbInitLoaded;
    });
    co_await engine::nextFrame();
    CheckNews();
}

void KelNewsController::CheckNews() {
    checked = true;
    KelGameManager* g = gm();
    // A player still in the main tutorial leaves here without the version being recorded, so a
    // later start can still show the news.
    if (!displayNews || !g || !g->TutorialProgress() || !g->TutorialProgress()->IsTutorialCompleted(TutorialChain::Main))
        return;
    if (!g->uiController || g->uiController->ActiveScreen() != UIScreen::DailyRewardScreen) {
        ShowNews();
        return;
    }
    if (!g->dailyRewardsController) return;
    // The connection is kept in a scoped member because the handler captures this and must not
    // outlive the controller.
    rewardCollected_ = g->dailyRewardsController->RegisterOnRewardCollectedEvent(
        [this] {
            // Once: the reward screen then closes onto the shelter, where the news shows.
            if (shownAfterDailyReward) return;
            // Set before the routine starts, so a second reward cannot start a second wait.
            shownAfterDailyReward = true;
            startRoutine(ShowWhenBackOnShelter());
        },
        {RewardType::GoldCoins, RewardType::Money, RewardType::RareAnimal});
}

engine::Routine KelNewsController::ShowWhenBackOnShelter() {
    co_await engine::waitUntil([] {
        KelGameManager* g = gm();
        KelUIController* ui = g ? g->uiController : nullptr;
        // No manager or no UI counts as not yet, and the wait goes on.
        if (!ui) return false;
        const bool rewardOpen = ui->dailyRewardScreen && ui->dailyRewardScreen->gameObject().activeSelf();
        return !rewardOpen && ui->ActiveScreen() == UIScreen::ShelterMenu;
    });
    ShowNews();
}

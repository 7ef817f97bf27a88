/*
 * Shows the level and achievement progress and opens the game service's own leaderboard and
 * achievement views. Show and the language listener both go through FillLabels, and the listener
 * lives only while the tab is enabled.
 */
#include "game/economy/KelUIThrophiesTab.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelAchievementsController.h"
#include "game/economy/KelStatsController.h"

void KelUIThrophiesTab::Show() {
    gameObject().setActive(true);
    FillLabels();
}

void KelUIThrophiesTab::FillLabels() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm) return;
    // The two labels depend on different controllers, so either can be filled when the other's
    // source is missing.
    if (LevelText && gm->statsController)
        LevelText->setText(engine::Localization::get("UI.LEVEL") + ": " + std::to_string(gm->statsController->GetLevel()));
    if (AchievementsText && gm->googlePlayServicesController) {
        const auto* a = gm->googlePlayServicesController;
        // Completed over total, for example 12 of 30 reads "12/30" after the localized name.
        AchievementsText->setText(engine::Localization::get("UI.ACHIEVEMENTS") + ": " +
                                  std::to_string(a->GetCompletedAchievementsNumber()) + "/" +
                                  std::to_string(a->GetTotalAchievementNumber()));
    }
}

void KelUIThrophiesTab::OnLeaderboardsButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    // Without the services controller the click does nothing.
    if (gm && gm->googlePlayServicesController) gm->googlePlayServicesController->ShowLeaderboardsUI();
}

void KelUIThrophiesTab::OnAchievementsButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->googlePlayServicesController) gm->googlePlayServicesController->ShowAchievementsUI();
}

void KelUIThrophiesTab::onEnable() {
    languageListener = engine::Localization::onLanguageChanged([this] { FillLabels(); });
}

// Ends the callback into this object; Show refills the labels on the next opening.
void KelUIThrophiesTab::onDisable() { languageListener.reset(); }

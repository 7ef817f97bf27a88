/*
 * Writes the game's statistics into the tab's labels as "name: value". Show switches the tab on
 * and fills it, and a language listener held only while the tab is enabled fills it again with
 * newly localized names.
 */
#include "game/economy/KelUIStatisticsTab.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelStatsController.h"

namespace {
// Labels not set are skipped, so a layout may leave some out.
void set(engine::TextLabel* label, const char* key, int value) {
    if (label) label->setText(engine::Localization::get(key) + ": " + std::to_string(value));
}
}  // namespace

void KelUIStatisticsTab::Show() {
    gameObject().setActive(true);
    FillLabels();
}

void KelUIStatisticsTab::FillLabels() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelStatsController* s = gm ? gm->statsController : nullptr;
    // Without a stats controller no label is touched, not even adoptions, which come from another
    // controller.
    if (!s) return;
    set(LevelText, "UI.LEVEL", s->GetLevel());
    set(AnimalsText, "UI.ANIMALSINSHELTER", s->GetNumberOfAnimalsInShelter());
    set(BuildingsText, "UI.STATBUILDBUILDINGS", s->GetNumberOfBuildingsBuilt());
    set(AdoptionsText, "UI.STATANIMALSADOPTIONS",
        gm->adoptionHistoryController ? gm->adoptionHistoryController->NumberOfAdoptions() : 0);
    set(MissionsText, "UI.STATMISSIONSCOMPLETED", s->GetNumberOfMissionsCompleted());
    set(DailyRewardsText, "UI.STATDAILYREWARDS", s->GetNumberOfDailyRewards());
}

void KelUIStatisticsTab::onEnable() {
    languageListener = engine::Localization::onLanguageChanged([this] { FillLabels(); });
}

// The callback captures this, so the connection is dropped as soon as the tab is off.
void KelUIStatisticsTab::onDisable() { languageListener.reset(); }

/*
 * Keeps one mission's progress and moves it from active to waiting or completed. Waiting missions
 * are handed to the missions controller, and confirming one reports it to the statistics.
 */
#include "game/economy/KelMission.h"

#include "engine/ui/localization.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelMissionsController.h"
#include "game/economy/KelStatsController.h"

std::string KelMission::Name() const {
    // An amount of 4 picks the "LESSTHENFIVE" text, 5 picks "FIVEORMORE".
    std::string text =
        engine::Localization::get(nameKey + (amountToComplete < 5 ? "LESSTHENFIVE" : "FIVEORMORE"));
    const std::string amount = std::to_string(amountToComplete);
    // The search resumes behind the inserted number, so each "{X}" is replaced once.
    for (auto at = text.find("{X}"); at != std::string::npos; at = text.find("{X}", at + amount.size()))
        text.replace(at, 3, amount);
    return text;
}

void KelMission::SetActive() {
    IsCompleted = false;
    CurrentAmount = 0;
}

bool KelMission::IncreaseProgress(int amount, bool markForCompletion) {
    // A full mission stops here, so further actions cannot queue it for collection again.
    if (IsCompleted || CurrentAmount >= amountToComplete) return true;
    CurrentAmount += amount;
    if (CurrentAmount < amountToComplete) return false;
    CompleteMission(markForCompletion);
    return true;
}

void KelMission::CompleteMission(bool markForCompletion) {
    // Cuts off any excess: 3 of 5 plus 4 ends at 5, not 7.
    CurrentAmount = amountToComplete;
    if (!markForCompletion) {
        IsCompleted = true;
        return;
    }
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->missionsController) gm->missionsController->MarkForCompletion(this);
}

void KelMission::ConfirmMissionCompleted() {
    IsCompleted = true;
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->statsController) gm->statsController->OnMissionCompleted();
}

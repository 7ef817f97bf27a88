/*
 * Copies the statistics counters to and from the database, driven by one table that pairs each
 * saved name with a member of Counters. Loading and saving both walk that table, so a new counter
 * needs a field in the struct and a row here. OnLinked connects the controller and this object in
 * both directions, which gives the controller its way to save.
 */
#include "game/economy/KelStatsControllerDatabaseLinking.h"

#include <cstdint>
#include <utility>

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"

namespace {
using Counters = KelStatsController::Counters;
// The saved values in save order, each with its counter.
const std::pair<const char*, std::int32_t Counters::*> kValues[] = {
    {"NumberOfCompletedMissions", &Counters::numberOfCompletedMissions},
    {"NumberOfExamineMinigamesPlayed", &Counters::numberOfExamineMinigamesPlayed},
    {"NumberOfMedicineMinigamesPlayed", &Counters::numberOfMedicineMinigamesPlayed},
    {"NumberOfBandageMinigamesPlayed", &Counters::numberOfBandageMinigamesPlayed},
    {"NumberOfFoodMinigamesPlayed", &Counters::numberOfFoodMinigamesPlayed},
    {"NumberOfWaterMinigamesPlayed", &Counters::numberOfWaterMinigamesPlayed},
    {"NumberOfSnackMinigamesPlayed", &Counters::numberOfSnackMinigamesPlayed},
    {"NumberOfCleanMinigamesPlayed", &Counters::numberOfCleanMinigamesPlayed},
    {"NumberOfWashMinigamesPlayed", &Counters::numberOfWashMinigamesPlayed},
    {"NumberOfPetMinigamesPlayed", &Counters::numberOfPetMinigamesPlayed},
    {"NumberOfWalkMinigamesPlayed", &Counters::numberOfWalkMinigamesPlayed},
    {"NumberOfBallMinigamesPlayed", &Counters::numberOfBallMinigamesPlayed},
    {"NumberOfRewardVideosWatched", &Counters::numberOfVideosWatched},
    {"NumberOfPhotosTaken", &Counters::numberOfPhotosTaken},
};
}  // namespace

KelStatsControllerDatabaseLinking::KelStatsControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName,
                         Initial_KEYS::ProgressionData::StatsController::EntryName) {}

// Without a game manager or stats controller both directions stay unset, and later loads have
// nowhere to deliver their values.
void KelStatsControllerDatabaseLinking::OnLinked() {
    statsController = KelGameManager::instance ? KelGameManager::instance->statsController : nullptr;
    if (statsController) statsController->databaseLinking = this;
}

// The values are gathered in a local struct and handed over in one assignment.
// LoadDataFromDatabase doesn't save, so loading never triggers a write back.
void KelStatsControllerDatabaseLinking::OnDataLoaded() {
    Counters loaded;
    for (const auto& [name, member] : kValues)
        loaded.*member = databaseController->GetData<std::int32_t>(tableID, objectID, name);
    if (statsController) statsController->LoadDataFromDatabase(loaded);
}

void KelStatsControllerDatabaseLinking::SaveValuesToDatabase(const Counters& counters) {
    // Saves requested before dbInitLoaded is set are dropped, so counters still at their defaults
    // don't replace stored values.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    for (const auto& [name, member] : kValues)
        databaseController->SetData<std::int32_t>(tableID, objectID, name, counters.*member);
    // One save request follows after all values are set, instead of one for each value.
    databaseController->SaveDatabase();
}

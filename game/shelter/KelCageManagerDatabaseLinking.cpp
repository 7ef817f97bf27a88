/*
 * Reads the enabled cage ids from the progression table and hands them to the cage manager, and
 * writes them back on request. OnLinked has to find the manager before OnDataLoaded runs, or the
 * loaded ids go nowhere.
 */
#include "game/shelter/KelCageManagerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCageManager.h"

KelCageManagerDatabaseLinking::KelCageManagerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName,
                         Initial_KEYS::ProgressionData::CageManager::EntryName) {}

void KelCageManagerDatabaseLinking::OnLinked() {
    cageManager = KelGameManager::instance ? KelGameManager::instance->cageManager : nullptr;
}

void KelCageManagerDatabaseLinking::OnDataLoaded() {
    const auto enabled = databaseController->GetData<std::vector<std::int32_t>>(tableID, objectID, enabledCagesValueId);
    if (cageManager) cageManager->LoadEnabledCages(enabled);
}

void KelCageManagerDatabaseLinking::SaveValuesToDatabase(const std::vector<std::int32_t>& enabledCages) {
    // Without a database controller the list is dropped silently and no save is requested.
    if (!databaseController) return;
    databaseController->SetData<std::vector<std::int32_t>>(tableID, objectID, enabledCagesValueId, enabledCages);
    databaseController->SaveDatabase();
}

/*
 * Passes the stored graphics level to the quality controller on load and stores each level the
 * controller applies. Loading therefore writes the same level back once, which only sets the value
 * and triggers nothing further here.
 */
#include "game/core/KelQualityControllerDatabaseLinking.h"

#include <cstdint>

#include "Runtime_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelQualityController.h"

KelQualityControllerDatabaseLinking::KelQualityControllerDatabaseLinking()
    : KelDatabaseLinking(Runtime_KEYS::OptionsData::TableName,
                         Runtime_KEYS::OptionsData::QualityController::EntryName) {}

// Without a game manager instance the pointer stays null and a loaded level is not applied.
void KelQualityControllerDatabaseLinking::OnLinked() { qualityController = KelGameManager::instance ? KelGameManager::instance->qualityController : nullptr; }

void KelQualityControllerDatabaseLinking::OnDataLoaded() {
    const auto quality = databaseController->GetData<std::int32_t>(tableID, objectID, qualityID);
    if (qualityController) qualityController->ChangeQualityLevel(quality);
}

void KelQualityControllerDatabaseLinking::SaveValuesToDatabase(int quality) {
    if (databaseController) databaseController->SetData<std::int32_t>(tableID, objectID, qualityID, quality);
}

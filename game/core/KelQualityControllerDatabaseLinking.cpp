#include "game/core/KelQualityControllerDatabaseLinking.h"

#include <cstdint>

#include "Runtime_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelQualityController.h"

KelQualityControllerDatabaseLinking::KelQualityControllerDatabaseLinking()
    : tableID(Runtime_KEYS::OptionsData::TableName),
      objectID(Runtime_KEYS::OptionsData::QualityController::EntryName) {}

void KelQualityControllerDatabaseLinking::onEnable() {
    KelGameManager* gm = KelGameManager::instance.get();
    databaseController = gm ? gm->databaseController : nullptr;
    qualityController = gm ? gm->qualityController : nullptr;
    registeredWith = databaseController;
    if (databaseController) loadHandler = databaseController->RegisterOnLoad([this] { OnDataLoaded(); });
}

void KelQualityControllerDatabaseLinking::onDisable() {
    if (KelDatabaseController* db = registeredWith.get()) db->UnregisterOnLoad(loadHandler);
    registeredWith.reset();
    loadHandler = 0;
}

void KelQualityControllerDatabaseLinking::OnDataLoaded() {
    const auto quality = databaseController->GetData<std::int32_t>(tableID, objectID, qualityID);
    if (qualityController) qualityController->ChangeQualityLevel(quality);
}

void KelQualityControllerDatabaseLinking::SaveValuesToDatabase(int quality) {
    if (databaseController) databaseController->SetData<std::int32_t>(tableID, objectID, qualityID, quality);
}

#include "game/core/KelLanguageControllerDatabaseLinking.h"

#include "Runtime_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLanguageController.h"

KelLanguageControllerDatabaseLinking::KelLanguageControllerDatabaseLinking()
    : tableID(Runtime_KEYS::OptionsData::TableName),
      objectID(Runtime_KEYS::OptionsData::LanguageController::EntryName) {}

void KelLanguageControllerDatabaseLinking::onEnable() {
    KelGameManager* gm = KelGameManager::instance.get();
    databaseController = gm ? gm->databaseController : nullptr;
    languageController = gm ? gm->languageController : nullptr;
    registeredWith = databaseController;
    if (databaseController) loadHandler = databaseController->RegisterOnLoad([this] { OnDataLoaded(); });
}

void KelLanguageControllerDatabaseLinking::onDisable() {
    if (KelDatabaseController* db = registeredWith.get()) db->UnregisterOnLoad(loadHandler);
    registeredWith.reset();
    loadHandler = 0;
}

void KelLanguageControllerDatabaseLinking::OnDataLoaded() {
    const auto language = databaseController->GetData<std::string>(tableID, objectID, languageID);
    if (languageController) languageController->SetLocalization(language);
}

void KelLanguageControllerDatabaseLinking::SaveValuesToDatabase(const std::string& language) {
    if (databaseController) databaseController->SetData<std::string>(tableID, objectID, languageID, language);
}

/*
 * Restores the saved language through the controller's SetLocalization and stores later choices. A
 * restored name that is accepted comes straight back to SaveValuesToDatabase, which only sets the
 * same value again, so the round trip ends there.
 */
#include "game/core/KelLanguageControllerDatabaseLinking.h"

#include "Runtime_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLanguageController.h"

KelLanguageControllerDatabaseLinking::KelLanguageControllerDatabaseLinking()
    : KelDatabaseLinking(Runtime_KEYS::OptionsData::TableName,
                         Runtime_KEYS::OptionsData::LanguageController::EntryName) {}

// Taken from the game manager instance, which must exist by now; otherwise the loaded language is
// not applied.
void KelLanguageControllerDatabaseLinking::OnLinked() { languageController = KelGameManager::instance ? KelGameManager::instance->languageController : nullptr; }

void KelLanguageControllerDatabaseLinking::OnDataLoaded() {
    const auto language = databaseController->GetData<std::string>(tableID, objectID, languageID);
    if (languageController) languageController->SetLocalization(language);
}

void KelLanguageControllerDatabaseLinking::SaveValuesToDatabase(const std::string& language) {
    if (databaseController) databaseController->SetData<std::string>(tableID, objectID, languageID, language);
}

/*
 * Stores and fetches the version text for the news controller found on the same object.
 */
#include "game/economy/KelNewsControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/economy/KelNewsController.h"

KelNewsControllerDatabaseLinking::KelNewsControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::OptionsData::TableName, Initial_KEYS::OptionsData::NewsController::EntryName) {}

void KelNewsControllerDatabaseLinking::OnLinked() {
    // Found by component lookup, so it stays null when the object has no news controller, and
    // loading then passes nothing on.
    newsController = gameObject().getComponent<KelNewsController>();
    if (newsController) newsController->databaseLinking = this;
}

void KelNewsControllerDatabaseLinking::OnDataLoaded() {
    const std::string version = databaseController->GetData<std::string>(tableID, objectID, gameVersionValueId);
    if (newsController) newsController->LoadData(version);
}

void KelNewsControllerDatabaseLinking::SaveValuesToDatabase(const std::string& version) {
    // Until the first load is done nothing is written, which protects the stored version.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    databaseController->SetData<std::string>(tableID, objectID, gameVersionValueId, version);
    databaseController->SaveDatabase();
}

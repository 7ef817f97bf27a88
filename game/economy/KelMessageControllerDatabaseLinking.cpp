/*
 * Links the message controller to the progression table, reading the rated flag after loading and
 * writing it on request. OnLinked has to find the controller first, or the loaded flag has nowhere
 * to go.
 */
#include "game/economy/KelMessageControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelMessageController.h"

KelMessageControllerDatabaseLinking::KelMessageControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName,
                         Initial_KEYS::ProgressionData::MessageController::EntryName) {}

void KelMessageControllerDatabaseLinking::OnLinked() {
    messageController = KelGameManager::instance ? KelGameManager::instance->messageController : nullptr;
    if (messageController) messageController->databaseLinking = this;
}

void KelMessageControllerDatabaseLinking::OnDataLoaded() {
    const bool rated = databaseController->GetData<bool>(tableID, objectID, alreadyRatedValueId);
    if (messageController) messageController->AssignFromLoadData(rated);
}

void KelMessageControllerDatabaseLinking::SaveValuesToDatabase(bool alreadyRated) {
    // A write before the database has loaded is dropped, not queued; the flag then lives only in
    // the message controller.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    databaseController->SetData<bool>(tableID, objectID, alreadyRatedValueId, alreadyRated);
}

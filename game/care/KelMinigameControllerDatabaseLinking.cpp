/*
 * Carries the care tools' last-used ids and unlock lists between the controller and the database.
 * OnLinked finds the controller through the game manager, OnDataLoaded reads all six values and
 * passes them on in one call, and SaveValuesToDatabase writes them back under the same keys. Both
 * directions use the table and entry names given to the base class in the constructor, so a key
 * changed on one side only would lose its value.
 */
#include "game/care/KelMinigameControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelGameManager.h"

KelMinigameControllerDatabaseLinking::KelMinigameControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName,
                         Initial_KEYS::ProgressionData::MinigameController::EntryName) {}

void KelMinigameControllerDatabaseLinking::OnLinked() {
    // Stays null without a game manager; loaded values are then dropped, while saving doesn't need
    // the controller.
    minigameController = KelGameManager::instance ? KelGameManager::instance->minigameController : nullptr;
}

void KelMinigameControllerDatabaseLinking::OnDataLoaded() {
    using List = std::vector<std::string>;
    auto& db = *databaseController;
    const auto defaultBroom = db.GetData<std::string>(tableID, objectID, DefaultBroomID);
    const auto brooms = db.GetData<List>(tableID, objectID, UnlockedBroomsID);
    const auto defaultBall = db.GetData<std::string>(tableID, objectID, DefaultBallID);
    const auto balls = db.GetData<List>(tableID, objectID, UnlockedBallsID);
    const auto defaultHose = db.GetData<std::string>(tableID, objectID, DefaultHoseID);
    const auto hoses = db.GetData<List>(tableID, objectID, UnlockedHosesID);
    // The order is broom, ball, hose, each a default id followed by its unlock list. Swapping two
    // kinds would still compile, because their types are the same.
    if (minigameController)
        minigameController->SetUpFromLoadData(defaultBroom, brooms, defaultBall, balls, defaultHose, hoses);
}

void KelMinigameControllerDatabaseLinking::SaveValuesToDatabase(const std::string& defaultBroom,
                                                                const std::vector<std::string>& brooms,
                                                                const std::string& defaultBall,
                                                                const std::vector<std::string>& balls,
                                                                const std::string& defaultHose,
                                                                const std::vector<std::string>& hoses) {
    // A save without a database does nothing and isn't kept for later.
    if (!databaseController) return;
    databaseController->SetData(tableID, objectID, DefaultBroomID, defaultBroom);
    databaseController->SetData(tableID, objectID, UnlockedBroomsID, brooms);
    databaseController->SetData(tableID, objectID, DefaultBallID, defaultBall);
    databaseController->SetData(tableID, objectID, UnlockedBallsID, balls);
    databaseController->SetData(tableID, objectID, DefaultHoseID, defaultHose);
    databaseController->SetData(tableID, objectID, UnlockedHosesID, hoses);
    // Saving once after all six values are set keeps defaults and unlock lists together.
    databaseController->SaveDatabase();
}

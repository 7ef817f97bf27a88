/*
 * Connects the car controller on the same game object with its entry in the progression table.
 * OnLinked has to run first: it finds the controller and gives it the pointer that SaveData()
 * writes through.
 */
#include "game/rescue/car/KelCarControllerDatabaseLinking.h"

#include "Runtime_KEYS.h"
#include "game/rescue/car/KelCarController.h"

KelCarControllerDatabaseLinking::KelCarControllerDatabaseLinking()
    : KelDatabaseLinking(Runtime_KEYS::ProgressionData::TableName, "CarController") {}

void KelCarControllerDatabaseLinking::OnLinked() {
    carController = gameObject().getComponent<KelCarController>();
    if (carController) carController->databaseLinking = this;
}

void KelCarControllerDatabaseLinking::OnDataLoaded() {
    if (!carController) return;
    // Without a stored value the level is 0, meaning no car.
    const int level = databaseController->ValueExists<int>(tableID, objectID, carLevelId)
                          ? databaseController->GetData<int>(tableID, objectID, carLevelId)
                          : 0;
    carController->OnDataLoaded(level);
}

void KelCarControllerDatabaseLinking::Save(int carLevel) {
    // A save requested before the database has loaded is dropped, not queued.
    if (!databaseController || !databaseController->dbInitLoaded) return;
    databaseController->SetData(tableID, objectID, carLevelId, carLevel);
    databaseController->SaveDatabase();
}

/*
 * Turns the table of owned amounts into two parallel vectors for the building controller on load,
 * and writes such vectors back on save; index i of one belongs to index i of the other.
 */
#include "game/shelter/KelBuildingControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelBuildingController.h"

KelBuildingControllerDatabaseLinking::KelBuildingControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::Buildings::TableName, "") {}

void KelBuildingControllerDatabaseLinking::OnLinked() {
    buildingController = KelGameManager::instance ? KelGameManager::instance->buildingController : nullptr;
}

void KelBuildingControllerDatabaseLinking::OnDataLoaded() {
    // Both vectors are filled before the controller is called, because AssignValuesFromDatabase
    // may save and so write to the table this loop reads.
    std::vector<std::string> ids;
    std::vector<int> owned;
    for (const std::string& id : databaseController->GetTableEntries(tableID)) {
        // An entry without its amount (a damaged save) is skipped like an unknown item.
        if (!databaseController->ValueExists<int>(tableID, id, ownedAmountId)) continue;
        ids.push_back(id);
        owned.push_back(databaseController->GetData<int>(tableID, id, ownedAmountId));
    }
    if (buildingController) buildingController->AssignValuesFromDatabase(ids, owned);
}

void KelBuildingControllerDatabaseLinking::SaveValuesToDatabase(const std::vector<std::string>& ids,
                                                                const std::vector<int>& ownedAmounts) {
    if (!databaseController) return;
    for (std::size_t i = 0; i < ids.size() && i < ownedAmounts.size(); ++i)
        databaseController->SetData<int>(tableID, ids[i], ownedAmountId, ownedAmounts[i]);
    // Requested once after the loop, so a save of many items does not ask for one write per item.
    databaseController->SaveDatabase();
}

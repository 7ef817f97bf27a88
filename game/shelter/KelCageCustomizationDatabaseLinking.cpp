#include "game/shelter/KelCageCustomizationDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCageCustomisationController.h"

using Strings = std::vector<std::string>;

KelCageCustomizationDatabaseLinking::KelCageCustomizationDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, "CageCustomisationController") {}

void KelCageCustomizationDatabaseLinking::OnLinked() {
    controller = KelGameManager::instance ? KelGameManager::instance->cageCustomisationController : nullptr;
}

void KelCageCustomizationDatabaseLinking::OnDataLoaded() {
    const Strings slots = databaseController->GetData<Strings>(tableID, objectID, slotOptionsId);
    const Strings unlocked = databaseController->ValueExists<Strings>(tableID, objectID, persistentUnlockedOptionsId)
                                 ? databaseController->GetData<Strings>(tableID, objectID, persistentUnlockedOptionsId)
                                 : Strings{};
    if (controller) controller->LoadDataFromDatabase(slots, unlocked);
}

void KelCageCustomizationDatabaseLinking::SaveValuesToDatabase(const Strings& slotOptions,
                                                                        const Strings& unlocked) {
    if (!databaseController) return;
    databaseController->SetData<Strings>(tableID, objectID, slotOptionsId, slotOptions);
    databaseController->SetData<Strings>(tableID, objectID, persistentUnlockedOptionsId, unlocked);
    databaseController->SaveDatabase();
}

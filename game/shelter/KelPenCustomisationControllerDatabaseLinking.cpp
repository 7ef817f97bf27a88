#include "game/shelter/KelPenCustomisationControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"

using Strings = std::vector<std::string>;

KelPenCustomisationControllerDatabaseLinking::KelPenCustomisationControllerDatabaseLinking()
    : KelDatabaseLinking(Initial_KEYS::ProgressionData::TableName, "PenCustomisationController") {}

void KelPenCustomisationControllerDatabaseLinking::OnLinked() {
    controller = KelGameManager::instance ? KelGameManager::instance->penCustomizationController : nullptr;
}

void KelPenCustomisationControllerDatabaseLinking::OnDataLoaded() {
    const Strings slots = databaseController->GetData<Strings>(tableID, objectID, slotOptionsId);
    const Strings unlocked = databaseController->ValueExists<Strings>(tableID, objectID, persistentUnlockedOptionsId)
                                 ? databaseController->GetData<Strings>(tableID, objectID, persistentUnlockedOptionsId)
                                 : Strings{};
    if (controller) controller->LoadDataFromDatabase(slots, unlocked);
}

void KelPenCustomisationControllerDatabaseLinking::SaveValuesToDatabase(const Strings& slotOptions,
                                                                        const Strings& unlocked) {
    if (!databaseController) return;
    databaseController->SetData<Strings>(tableID, objectID, slotOptionsId, slotOptions);
    databaseController->SetData<Strings>(tableID, objectID, persistentUnlockedOptionsId, unlocked);
    databaseController->SaveDatabase();
}

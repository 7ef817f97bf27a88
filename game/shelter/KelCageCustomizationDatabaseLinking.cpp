/*
 * Binds the cage slot controller to the progression table under its own key.
 */
#include "game/shelter/KelCageCustomizationDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCageCustomisationController.h"

KelCageCustomizationDatabaseLinking::KelCageCustomizationDatabaseLinking()
    : KelCustomisationSlotsDatabaseLinking(Initial_KEYS::ProgressionData::TableName, "CageCustomisationController") {}

// Leaves the controller null when there is no game manager, so users must check it.
void KelCageCustomizationDatabaseLinking::OnLinked() {
    controller = KelGameManager::instance ? KelGameManager::instance->cageCustomisationController : nullptr;
}

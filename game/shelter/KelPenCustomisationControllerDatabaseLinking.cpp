/*
 * Ties the shared slot save code to the pen's controller under its own entry.
 */
#include "game/shelter/KelPenCustomisationControllerDatabaseLinking.h"

#include "Initial_KEYS.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"

KelPenCustomisationControllerDatabaseLinking::KelPenCustomisationControllerDatabaseLinking()
    : KelCustomisationSlotsDatabaseLinking(Initial_KEYS::ProgressionData::TableName, "PenCustomisationController") {}

void KelPenCustomisationControllerDatabaseLinking::OnLinked() {
    // Stays null without a game manager, and the base class then skips handing over loaded data.
    controller = KelGameManager::instance ? KelGameManager::instance->penCustomizationController : nullptr;
}

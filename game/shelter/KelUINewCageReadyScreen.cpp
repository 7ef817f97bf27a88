/*
 * Shows how many animals are housed against how many cages are active, remembers the new cage and
 * plays a sound. Both ways out hide the build screen first; confirming then opens the map, going
 * back returns to the last location.
 */
#include "game/shelter/KelUINewCageReadyScreen.h"

#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
}

void KelUINewCageReadyScreen::ShowScreen(KelCage* cage) {
    // A missing manager counts as 0, so the label still gets a valid text; 3 housed animals and 5
    // active cages give "3/5".
    const int housed = gm() && gm()->animalController ? gm()->animalController->GetNumberOfAnimalsInCages() : 0;
    const int built = gm() && gm()->cageManager ? gm()->cageManager->NumberOfActiveCages() : 0;
    if (AnimalsInShelterLabel) AnimalsInShelterLabel->setText(std::to_string(housed) + "/" + std::to_string(built));
    createdCage = cage;
    if (gm() && gm()->audioController) gm()->audioController->PlaySFX("ActionComplete01");
}

void KelUINewCageReadyScreen::OnConfirmButtonClicked() {
    if (!gm() || !gm()->uiController) return;
    gm()->uiController->HideBuildCageScreen();
    gm()->uiController->ShowMapMenu(true);
}

void KelUINewCageReadyScreen::OnBackButtonClicked() {
    if (!gm() || !gm()->uiController) return;
    gm()->uiController->HideBuildCageScreen();
    gm()->uiController->NavigateToLastLocation();
}

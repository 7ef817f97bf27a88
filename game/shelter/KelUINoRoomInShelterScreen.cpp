/*
 * Shows the shelter's occupancy over a darkened background and leads the player on to an animal or
 * back to the last menu. Each exit hides the build screen and fades out the background that
 * ShowScreen faded in.
 */
#include "game/shelter/KelUINoRoomInShelterScreen.h"

#include "engine/core/random.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelUIBuildCageScreen.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
}

void KelUINoRoomInShelterScreen::ShowScreen() {
    if (AnimalsInShelterLabel) AnimalsInShelterLabel->setText(KelUIBuildCageScreen::AnimalsInShelterText());
    KelUIBuildCageScreen::StartFadeIn(DarkBackground);
}

void KelUINoRoomInShelterScreen::OnOkButtonClicked() {
    if (!gm() || !gm()->uiController) return;
    KelUIController* ui = gm()->uiController;
    ui->HideBuildCageScreen();
    KelUIBuildCageScreen::StartFadeOut(DarkBackground);
    // Only an animal in a cage is in the details list; the agility pen's are not.
    const std::vector<KelAnimal*> caged =
        gm()->animalController ? gm()->animalController->animalsInCages() : std::vector<KelAnimal*>{};
    if (caged.empty()) {
        ui->ShowShelterMenu();
        return;
    }
    // The pick is used directly as an index, so the upper bound has to be exclusive: 3 caged
    // animals allow 0, 1 or 2. The early return above keeps the range from being empty.
    const int pick = engine::Random::global().range(0, static_cast<int>(caged.size()));
    ui->ShowAnimalDetailsMenu(caged[static_cast<std::size_t>(pick)]->AnimalID);
}

void KelUINoRoomInShelterScreen::OnBackButtonClicked() {
    if (!gm() || !gm()->uiController) return;
    gm()->uiController->HideBuildCageScreen();
    KelUIBuildCageScreen::StartFadeOut(DarkBackground);
    gm()->uiController->ReturnToLastMenu(nullptr);
}

/*
 * Runs the slide show on the office computer's screen. Each frame checks whether anyone is
 * watching: if not, the state is reset and the picture released; if so, the next built cage
 * appears whenever the delay has passed.
 */
#include "game/economy/KelOfficeComputer.h"

#include <algorithm>

#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"

std::vector<int> KelOfficeComputer::BuiltCageIds() {
    std::vector<int> ids;
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->cageManager) return ids;
    for (KelCage* cage : gm->cageManager->AllCages())
        if (cage->isEnabled) ids.push_back(cage->ID);
    // Sorting by id gives a stable order, whatever order the manager lists its cages in.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void KelOfficeComputer::update() {
    if (!activeScreen()) {
        currentcagePhoto = 0;
        time = 0;
        shownCageId = -1;
        picture.reset();
        if (ScreenImage) {
            ScreenImage->setTexture(nullptr);
            ScreenImage->gameObject().setActive(false);
        }
        return;
    }
    if (ScreenImage) ScreenImage->gameObject().setActive(true);
    // shownCageId is -1 after a reset, so a screen just switched on gets a picture at once instead
    // of after the delay.
    if (shownCageId < 0) ShowNextPicture();
    time += KelGameManager::DeltaTime;
    if (time > screenImageChangeDelay) {
        time = 0;
        ShowNextPicture();
    }
}

void KelOfficeComputer::ShowNextPicture() {
    // The cycle runs over the built cages themselves, whatever their ids; none built shows nothing.
    const std::vector<int> ids = BuiltCageIds();
    if (ids.empty()) return;
    // With three cages, position 2 wraps to 0. The current size is used, so the position stays in
    // range after the list has shrunk.
    currentcagePhoto = (currentcagePhoto + 1) % static_cast<int>(ids.size());
    // Not tested for null, because a filled id list proves that the manager and its cage manager
    // exist.
    KelGameManager* gm = KelGameManager::instance.get();
    KelCage* cage = gm->cageManager->GetCageById(ids[static_cast<std::size_t>(currentcagePhoto)]);
    if (!cage) return;
    shownCageId = cage->ID;
    std::vector<KelAnimal*> animals;
    int index = 0;
    if (cage->isOccupied && gm->animalController && gm->animalController->GetAnimalsFromCage(cage, animals, index) &&
        !animals.empty()) {
        picture = animals.front()->MyTexture.texture();
    } else if (gm->cameraController) {
        picture = cage->GetEmptyCageTexture(gm->cameraController->GetAnimalTextureRenderCamera());
    }
    if (ScreenImage) ScreenImage->setTexture(picture);
}

/*
 * Fills the screen for an animal that has no cage yet, from either a bare picture index or a
 * waiting animal, and refreshes the occupancy label in both cases. The ray animation is borrowed
 * from KelUINewRareAnimalScreen and runs while this screen's object stays active. The OK button
 * hands control to the shelter menu.
 */
#include "game/animals/KelUINoRoomForNewAnimalScreen.h"

#include <string>

#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelUINewRareAnimalScreen.h"
#include "game/animals/KelWaitingAnimal.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIController.h"

namespace {
void setActive(engine::GameObject* object, bool value) {
    if (object) object->setActive(value);
}
std::string iconSprite(int index) {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->waitingAnimalController ? gm->waitingAnimalController->GetWaitingAnimalSprite(index) : "";
}
}  // namespace

void KelUINoRoomForNewAnimalScreen::UpdateLabel() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!AnimalsInShelterLabel || !gm) return;
    // A controller that is not there counts as 0, so the label still gets a valid text; 12 animals
    // in 15 cages read "12/15".
    const int inCages = gm->animalController ? gm->animalController->GetNumberOfAnimalsInCages() : 0;
    const int cages = gm->cageManager ? gm->cageManager->NumberOfActiveCages() : 0;
    AnimalsInShelterLabel->setText(std::to_string(inCages) + "/" + std::to_string(cages));
}

void KelUINoRoomForNewAnimalScreen::SetUp(int spriteIndex) {
    // An index alone always gets the icon group; only the overload that takes a waiting animal
    // tests for FromLuckySpin.
    setActive(DefaultGroup, true);
    setActive(LuckySpinAnimalGroup, false);
    if (LightRaysTransform) startRoutine(KelUINewRareAnimalScreen::LightRays(&gameObject(), LightRaysTransform));
    if (AnimalPreview) AnimalPreview->setSpriteName(iconSprite(spriteIndex));
    UpdateLabel();
}

void KelUINoRoomForNewAnimalScreen::SetUp(const KelWaitingAnimal* animal) {
    // Done before the null test, so the count is refreshed even without an animal, while the
    // picture and the rays stay as they were.
    UpdateLabel();
    if (!animal) return;
    engine::Transform* rays = nullptr;
    if (animal->IconSpriteIndex == KelWaitingAnimal::FromLuckySpin) {
        setActive(DefaultGroup, false);
        setActive(LuckySpinAnimalGroup, true);
        rays = LuckySpinLightRaysTransform;
    } else {
        setActive(DefaultGroup, true);
        setActive(LuckySpinAnimalGroup, false);
        if (AnimalPreview) AnimalPreview->setSpriteName(iconSprite(animal->IconSpriteIndex));
        rays = LightRaysTransform;
    }
    // Ends the rays of an earlier animal, which may belong to the other group.
    stopAllRoutines();
    if (rays) startRoutine(KelUINewRareAnimalScreen::LightRays(&gameObject(), rays));
}

void KelUINoRoomForNewAnimalScreen::OnOkButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->ShowShelterMenu();
}

/*
 * Turns a click on an animal's name label into a request for its championship details, provided
 * the animal's pen slot is one of this controller's.
 */
#include "game/agility/KelAgilityPenController.h"

#include <algorithm>

#include "game/agility/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

void KelAgilityPenController::OnAnimalNameLabelClicked(KelAnimal* animal) {
    KelAgilityPenSlot* slot = animal && animal->MyModel && animal->MyModel->MyChampionshipController
                                  ? animal->MyModel->MyChampionshipController->AgilityPenSlot
                                  : nullptr;
    // A slot missing from this list ends the click quietly. Null is tested first, so an empty
    // element in the list cannot match.
    if (!slot || std::find(slots.begin(), slots.end(), slot) == slots.end()) return;
    auto* gm = KelGameManager::instance.get();
    // The details come with the agility feature: the screen controller only notes the request.
    if (gm && gm->uiController) gm->uiController->ShowChampionshipAnimalDetails(animal);
}

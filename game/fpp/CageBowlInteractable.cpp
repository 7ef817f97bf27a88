/*
 * Each frame shows the bowl only in first person with an animal in the cage, and sets its filling
 * from whether that animal's food or water task is active.
 */
#include "game/fpp/CageBowlInteractable.h"

#include "engine/scene/scene.h"
#include "game/animals/KelAnimal.h"
#include "game/care/KelBowl.h"
#include "game/fpp/FPPToggle.h"
#include "game/shelter/KelCage.h"

KelAnimal* CageBowlInteractable::Animal() const { return Cage ? Cage->Animal : nullptr; }

void CageBowlInteractable::awake() {
    if (!FPP) FPP = FPPToggle::Find();
    if (!Cage && CageContainingElement) Cage = CageContainingElement->getComponent<KelCage>();
}

void CageBowlInteractable::update() {
    KelAnimal* animal = Animal();
    const bool shown = FPP && FPP->IsFPPActive() && animal;
    if (Bowl) Bowl->gameObject().setActive(shown);
    if (!shown) {
        CanInteract = false;
        return;
    }
    CanInteract = animal->IsMinigameActive(StatType::Food, FoodMinigameType);
    // An active task means an empty bowl (0); otherwise it is full (1).
    if (Bowl) Bowl->SetBowlContentHeight(CanInteract ? 0.f : 1.f);
}

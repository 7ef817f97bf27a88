/*
 * Finds its cage on awake unless one is already set, and reads the cage's animal anew on each
 * call.
 */
#include "game/fpp/AnimalCageInteractable.h"

#include "game/shelter/KelCage.h"

KelAnimal* AnimalCageInteractable::Animal() const { return Cage ? Cage->Animal : nullptr; }

bool AnimalCageInteractable::CanInteract() const { return Animal() != nullptr; }

void AnimalCageInteractable::awake() {
    if (!Cage && CageContainingElement) Cage = CageContainingElement->getComponent<KelCage>();
}

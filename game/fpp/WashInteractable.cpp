/*
 * Walks the UI from an animal to its wash tools, menu by menu; without HygineMenu it stops at the
 * animal's details.
 */
#include "game/fpp/WashInteractable.h"

#include "game/animals/KelAnimal.h"
#include "game/care/KelUIHygieneActionsMenu.h"
#include "game/ui/KelUIController.h"

void WashInteractable::Interact(KelAnimal* animal) {
    if (!UIController || !animal) return;
    UIController->HideActiveMenu();
    UIController->ShowAnimalsMenu();
    UIController->ShowAnimalDetailsMenu(animal->AnimalID);
    if (HygineMenu) HygineMenu->ShowWashToolSelectionMenuForAnimal(animal);
}

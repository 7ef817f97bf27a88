/*
 * Leads from an animal to its health screen; a missing controller or animal leaves the current
 * menu open.
 */
#include "game/fpp/VetTableInteractable.h"

#include "game/core/StatType.h"
#include "game/ui/KelUIController.h"

void VetTableInteractable::Interact(KelAnimal* animal) {
    if (!UIController || !animal) return;
    UIController->HideActiveMenu();
    UIController->ShowStatsMenu(StatType::Health, animal);
}

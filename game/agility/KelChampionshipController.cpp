/*
 * Keeps the animal the entry view was last requested for.
 */
#include "game/agility/KelChampionshipController.h"

#include "game/animals/KelAnimal.h"

void KelChampionshipController::ShowGoToChampionshipView(KelAnimal* animal) { lastEntryViewAnimal = animal; }

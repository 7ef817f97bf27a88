/*
 * Steers the player from an adoption that can't start yet to the care the animal needs. Show
 * stores the animal, and the two buttons pass it on through the UI controller, either to a stat
 * menu or back to the adoption menu.
 */
#include "game/animals/KelUIAdoptionNotReadyMenu.h"

#include "game/animals/KelAnimal.h"
#include "game/animals/KelUIAdoptionMenu.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

void KelUIAdoptionNotReadyMenu::Show(KelAnimal* animal) { currentAnimal = animal; }

void KelUIAdoptionNotReadyMenu::Hide() { gameObject().setActive(false); }

void KelUIAdoptionNotReadyMenu::OnTakeCareButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->uiController || !currentAnimal) return;
    gm->uiController->HideAdoptionMenu();
    const KelAnimalStatus& s = currentAnimal->Status();
    // The first need that isn't green wins, in the order health, food, hygiene, fun. With food and
    // fun both open, the food menu appears.
    if (!s.HealthGreenStatus)
        gm->uiController->ShowStatsMenu(StatType::Health, currentAnimal);
    else if (!s.FoodGreenStatus)
        gm->uiController->ShowStatsMenu(StatType::Food, currentAnimal);
    else if (!s.HygieneGreenStatus)
        gm->uiController->ShowStatsMenu(StatType::Hygiene, currentAnimal);
    else if (!s.FunGreenStatus)
        gm->uiController->ShowStatsMenu(StatType::Fun, currentAnimal);
}

void KelUIAdoptionNotReadyMenu::OnCancelButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController)
        gm->uiController->ShowAdoptionMenu(currentAnimal, KelUIAdoptionMenu::PenReset(currentAnimal));
}

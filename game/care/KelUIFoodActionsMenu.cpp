/*
 * Connects the food tray's buttons and the first-person feeding calls to the food, water and snack
 * screens. Tray clicks use the animal and stat action held by the base menu, once BeginAction
 * agrees, while the calls for a specific animal build the action from the target they are given.
 * Without a game manager or UI controller no screen opens.
 */
#include "game/care/KelUIFoodActionsMenu.h"

#include "game/animals/KelAnimal.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelUIController* ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}
}  // namespace

void KelUIFoodActionsMenu::SetUpBars() {
    SetUpBar(FoodButton, FoodRestoredByFood);
    SetUpBar(WaterButton, FoodRestoredByWater);
    SetUpBar(SnackButton, FoodRestoredBySnack);
}

void KelUIFoodActionsMenu::SetUpButtons() {
    SetUpButton(FoodButton, StatType::Food, MinigameType::Food);
    // Water and snack work on the Food stat too; only the button and the minigame type differ.
    SetUpButton(WaterButton, StatType::Food, MinigameType::Water);
    SetUpButton(SnackButton, StatType::Food, MinigameType::Snack);
}

void KelUIFoodActionsMenu::OnFoodButtonClicked() {
    if (!BeginAction()) return;
    if (KelUIController* c = ui()) c->ShowFoodPreMinigameContent(properAction, FoodRestoredByFood, animal);
}

void KelUIFoodActionsMenu::OnWaterButtonClicked() {
    if (!BeginAction()) return;
    if (KelUIController* c = ui()) c->ShowWaterPreMinigameContent(properAction, FoodRestoredByWater, animal);
}

void KelUIFoodActionsMenu::OnSnackButtonClicked() {
    if (!BeginAction()) return;
    if (KelUIController* c = ui()) c->ShowSnackPreMinigameContent(properAction, FoodRestoredBySnack, animal);
}

void KelUIFoodActionsMenu::GiveFoodToSpecificAnimal(KelAnimal* target) {
    if (!target) return;
    // This path does not go through BeginAction: action and animal both come from target, so the
    // menu's own animal plays no part.
    ActionButtonClicked();
    if (KelUIController* c = ui())
        c->ShowFoodPreMinigameContent(IncreaseOf(StatType::Food, target), FoodRestoredByFood, target);
}

void KelUIFoodActionsMenu::GiveWaterToSpecificAnimal(KelAnimal* target) {
    if (!target) return;
    ActionButtonClicked();
    if (KelUIController* c = ui())
        c->ShowWaterPreMinigameContent(IncreaseOf(StatType::Food, target), FoodRestoredByWater, target);
}

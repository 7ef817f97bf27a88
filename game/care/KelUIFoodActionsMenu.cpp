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
    SetUpButton(WaterButton, StatType::Food, MinigameType::Water);
    SetUpButton(SnackButton, StatType::Food, MinigameType::Snack);
}

void KelUIFoodActionsMenu::OnFoodButtonClicked() {
    ActionButtonClicked();
    if (KelUIController* c = ui()) c->ShowFoodPreMinigameContent(properAction, FoodRestoredByFood, animal);
}

void KelUIFoodActionsMenu::OnWaterButtonClicked() {
    ActionButtonClicked();
    if (KelUIController* c = ui()) c->ShowWaterPreMinigameContent(properAction, FoodRestoredByWater, animal);
}

void KelUIFoodActionsMenu::OnSnackButtonClicked() {
    ActionButtonClicked();
    if (KelUIController* c = ui()) c->ShowSnackPreMinigameContent(properAction, FoodRestoredBySnack, animal);
}

void KelUIFoodActionsMenu::GiveFoodToSpecificAnimal(KelAnimal* target) {
    ActionButtonClicked();
    if (KelUIController* c = ui()) c->ShowFoodPreMinigameContent(properAction, FoodRestoredByFood, target);
}

void KelUIFoodActionsMenu::GiveWaterToSpecificAnimal(KelAnimal* target) {
    ActionButtonClicked();
    if (KelUIController* c = ui()) c->ShowWaterPreMinigameContent(properAction, FoodRestoredByWater, target);
}

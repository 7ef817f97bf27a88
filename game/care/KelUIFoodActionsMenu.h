#pragma once
#include <cstdint>

#include "game/care/KelUIActionsMenu.h"

// The care actions of the food need.
class KelUIFoodActionsMenu : public KelUIActionsMenu {
public:
    static constexpr std::uint8_t FoodRestoredByFood = 33;
    static constexpr std::uint8_t FoodRestoredByWater = 33;
    static constexpr std::uint8_t FoodRestoredBySnack = 33;

    // Set in the scene.
    engine::GameObject* FoodButton = nullptr;
    engine::GameObject* WaterButton = nullptr;
    engine::GameObject* SnackButton = nullptr;

    void SetUpBars() override;
    void SetUpButtons() override;

    // Tray buttons: the stats menu goes away, then the action's screen opens.
    void OnFoodButtonClicked();
    void OnWaterButtonClicked();
    void OnSnackButtonClicked();

    // First person: feed or water this animal; the action restores its own Food.
    void GiveFoodToSpecificAnimal(KelAnimal* animal);
    void GiveWaterToSpecificAnimal(KelAnimal* animal);
};

#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/MinigameType.h"

namespace engine {
class TextLabel;
class Image;
}
class KelAnimal;
class FPPToggle;
class FPPInteractions;

// The choice between a normal and a premium item before a food, water, snack
// or medicine minigame.
class KelUIPreMinigameMenu : public engine::Component {
public:
    // Set in the scene.
    engine::TextLabel* TitleLabelText = nullptr;
    engine::Image* NormalDisplayImage = nullptr;
    engine::Image* SuperDisplayImage = nullptr;
    engine::TextLabel* NormalCostText = nullptr;
    engine::TextLabel* SuperCostText = nullptr;
    engine::TextLabel* GoldCoinsBonusText = nullptr;
    engine::GameObject* VetChoiceGiver = nullptr;
    engine::GameObject* ShelterLadyChoiceGiver = nullptr;
    FPPToggle* FPP = nullptr;
    ::FPPInteractions* FPPInteractions = nullptr;

    MinigameType currentMinigameType = MinigameType::Null;
    engine::Ref<KelAnimal> currentAnimal;

    // Prices in money.
    static constexpr std::uint8_t normalMedicineCost = 15;
    static constexpr std::uint8_t superMedicineCost = 22;
    static constexpr std::uint8_t normalFoodCost = 2;
    static constexpr std::uint8_t superFoodCost = 5;
    static constexpr std::uint8_t normalWaterCost = 1;
    static constexpr std::uint8_t superWaterCost = 3;
    static constexpr std::uint8_t normalSnackCost = 3;
    static constexpr std::uint8_t superSnackCost = 7;

    void Show(MinigameType type, KelAnimal* animal);
    void OnNormalButtonClicked();
    void OnSuperButtonClicked();
    void OnBackButtonClicked();

    // The price of the type's normal or premium item; none for other types.
    static std::optional<std::uint8_t> Cost(MinigameType type, bool premium);

private:
    void SetTitle();
    void SetPictures();
    void SetPrices();
    void BuyAndStart(bool premium);

    // An item was bought since the menu was shown: a second press (the other item) buys nothing.
    bool itemBought = false;
};

#pragma once
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/agility/pen/KelNutriment.h"

namespace engine {
class TextLabel;
}
class KelAnimal;

// The nutriment choice for a pen animal: a normal and a super feed, each with its price, training boost
// and bonus; paying starts its feeding minigame and raises the animal's training level at once.
class KelUISelectNutrimentView : public engine::Component {
public:
    struct Offer {
        engine::TextLabel* priceText = nullptr;
        engine::TextLabel* boostText = nullptr;
        engine::GameObject* bonusGroup = nullptr;
        engine::TextLabel* bonusText = nullptr;
    };
    Offer normal;
    Offer super;
    engine::Ref<KelAnimal> animal;
    KelNutriment normalNutriment;
    KelNutriment superNutriment;
    /// What the normal feed costs now (0 once the agility tutorial made it free).
    std::int32_t normalNutrimentGoldCoinsPrice = 0;

    void Render(KelAnimal* animal, const KelNutriment& normalNutriment, const KelNutriment& superNutriment);
    void OnBackButtonClicked();
    void OnNormalButtonClicked();
    void OnSuperButtonClicked();
    /// The normal feed costs nothing until the next Render.
    void SetNormalNutrimentFreePrice();

private:
    void Buy(const KelNutriment& nutriment, std::int32_t price);
};

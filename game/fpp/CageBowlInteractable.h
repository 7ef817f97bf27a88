#pragma once
#include "engine/scene/object.h"
#include "game/core/MinigameType.h"

class KelCage;
class KelAnimal;
class KelBowl;
class FPPToggle;

// A cage's food or water bowl, shown in first person and empty while its animal needs it.
class CageBowlInteractable : public engine::Component {
public:
    KelCage* Cage = nullptr;
    engine::GameObject* CageContainingElement = nullptr;
    bool CanInteract = false;
    KelBowl* Bowl = nullptr;
    FPPToggle* FPP = nullptr;
    // Food or Water.
    MinigameType FoodMinigameType = MinigameType::Food;
    KelAnimal* Animal() const;

    void awake() override;
    void update() override;
};

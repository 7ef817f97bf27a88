#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

class KelCage;
class KelAnimal;
class FPPToggle;

// A cage's broom, standing in first person while the cage needs cleaning; it is the player's default broom.
class CageBroomInteractable : public engine::Component {
public:
    KelCage* Cage = nullptr;
    engine::GameObject* CageContainingElement = nullptr;
    bool CanInteract = false;
    // Where the broom is placed.
    engine::GameObject* BroomParent = nullptr;
    FPPToggle* FPP = nullptr;
    // The shown broom, or none.
    engine::Ref<engine::GameObject> Broom;
    int lastBroomIndex = -1;
    KelAnimal* Animal() const;

    void awake() override;
    void update() override;

private:
    void DestroyBroom();
};

#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

class KelCage;
class KelAnimal;
class FPPToggle;

// A cage's poop spot: at most one poop, seen only in first person.
class CageShitInteractable : public engine::Component {
public:
    KelCage* Cage = nullptr;
    engine::GameObject* CageContainingElement = nullptr;
    // The poop lying here (or carried from here), or none.
    engine::Ref<engine::GameObject> Shit;
    float ShitScale = 1.f;
    // A poop is here and first person is active.
    bool CanInteract = false;
    FPPToggle* FPP = nullptr;
    KelAnimal* Animal() const;
    bool HasShit() const { return Shit.get() != nullptr; }

    // Lays a copy of the template here at that scale.
    void SpawnShit(const std::function<engine::GameObject*(engine::GameObject*)>& prefab, float scale);
    // Lays the spot's poop back at the spot.
    void DropShit();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
};

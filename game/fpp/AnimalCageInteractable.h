#pragma once
#include "engine/scene/object.h"

class KelCage;
class KelAnimal;

// A cage's name board in first person: aiming at it inspects the cage's animal.
class AnimalCageInteractable : public engine::Component {
public:
    KelCage* Cage = nullptr;
    // The object holding the cage.
    engine::GameObject* CageContainingElement = nullptr;
    // A cage is set and it holds an animal.
    bool CanInteract() const;
    KelAnimal* Animal() const;

    void awake() override;
};

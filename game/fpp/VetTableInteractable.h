#pragma once
#include "engine/scene/object.h"

class KelAnimal;
class KelUIController;

// The vet table: an animal handed to it opens its health care.
class VetTableInteractable : public engine::Component {
public:
    KelUIController* UIController = nullptr;
    // Closes the active menu and opens the animal's stats screen for health.
    void Interact(KelAnimal* animal);
};

#pragma once
#include "engine/scene/object.h"

class KelAnimal;
class KelUIController;
class KelUIHygieneActionsMenu;

// The wash spot: an animal handed to it goes to the choice of a hose.
class WashInteractable : public engine::Component {
public:
    KelUIController* UIController = nullptr;
    KelUIHygieneActionsMenu* HygineMenu = nullptr;
    // Closes the active menu, opens the animal's details and the hose choice for it.
    void Interact(KelAnimal* animal);
};

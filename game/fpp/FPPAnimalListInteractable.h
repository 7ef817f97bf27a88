#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

class KelAnimal;

// An animal board in first person: opens the animals screen, or takes a carried animal somewhere.
class FPPAnimalListInteractable : public engine::Component {
public:
    // Localization key of the board's name.
    std::string InteractableName;
    // The board takes a carried animal (and asks for one while none is carried).
    bool CanInteractWithHeldAnimal = false;
    // Raised with the carried animal handed to the board.
    engine::Signal<KelAnimal*> InteractWithHeldAnimal;
    // Outlined while aimed at (the board itself when none).
    engine::GameObject* OutlineTarget = nullptr;

    void RaiseInteractWithHeldAnimal(KelAnimal* animal) { InteractWithHeldAnimal.emit(animal); }
};

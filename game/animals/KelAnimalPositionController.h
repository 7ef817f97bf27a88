#pragma once
#include "engine/object.h"

class KelAnimal;

// Places the animal bodies at the shelter's points. Stand-in: the bodies feature fills it in.
class KelAnimalPositionController : public engine::Component {
public:
    void MoveAnimalToPhotoPoint(KelAnimal* animal) { (void)animal; }
    void MoveAnimalToCage(KelAnimal* animal, bool setAnimationStates) {
        (void)setAnimationStates;
        lastMovedToCage = animal;
    }
    KelAnimal* lastMovedToCage = nullptr;
};

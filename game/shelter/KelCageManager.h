#pragma once
#include "engine/object.h"

class KelAnimal;
class KelCage;

// The shelter's cages. Stand-in: the shelter feature fills it in.
class KelCageManager : public engine::Component {
public:
    // Gives the animal a free cage; none known yet, so there is never one.
    bool AssignPrefferedCage(KelAnimal* animal, KelCage*& cage) {
        (void)animal;
        cage = nullptr;
        return false;
    }
};

#pragma once
#include <memory>
#include <vector>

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
    // The number of built cages.
    int NumberOfActiveCages() const { return numberOfActiveCages; }
    // The built cages that hold no animal.
    std::vector<KelCage*> GetEmptyCages() const { return emptyCages; }
    int numberOfActiveCages = 0;
    std::vector<KelCage*> emptyCages;
};

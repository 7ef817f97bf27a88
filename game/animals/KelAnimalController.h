#pragma once
#include "engine/object.h"

// Roster of the shelter animals.
class KelAnimalController : public engine::Component {
public:
    // Forgets every animal of the roster (progress reset).
    void ResetAnimals() { ++resetCount; }
    int resetCount = 0;
};

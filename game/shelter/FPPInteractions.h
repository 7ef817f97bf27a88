#pragma once
#include <vector>

#include "engine/object.h"

class KelAnimal;

// The first-person hand's interactions; the carrying comes with that feature.
class FPPInteractions : public engine::Component {
public:
    // The care action was started from the first-person hand.
    bool DirectFPPInteraction = false;
    // Puts the animal into the first-person hand.
    void PickupAnimal(KelAnimal* animal) { pickedUp.push_back(animal); }
    std::vector<KelAnimal*> pickedUp;
};

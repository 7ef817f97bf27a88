#pragma once
#include "engine/object.h"

// The agility pen.
class KelAgilityPenController : public engine::Component {
public:
    bool HasAnyAnimalInSlot() const { return anyAnimalInSlot; }
    bool anyAnimalInSlot = false;
};

#pragma once
#include "engine/object.h"

// The agility pen.
class KelAgilityPenController : public engine::Component {
public:
    bool HasAnyAnimalInSlot() const { return anyAnimalInSlot; }
    bool anyAnimalInSlot = false;
    // At least one pen slot holds no animal.
    bool HasAnyEmptySlot() const { return anyEmptySlot; }
    bool anyEmptySlot = true;
};

#pragma once
#include <vector>

#include "engine/object.h"
#include "game/agility/KelAgilityPenSlot.h"

// The agility pen.
class KelAgilityPenController : public engine::Component {
public:
    bool HasAnyAnimalInSlot() const { return anyAnimalInSlot; }
    bool anyAnimalInSlot = false;
    // At least one pen slot holds no animal.
    bool HasAnyEmptySlot() const { return anyEmptySlot; }
    bool anyEmptySlot = true;
    // The pen slots (set in the scene).
    std::vector<KelAgilityPenSlot*> slots;
    // The first slot with that id, or nullptr.
    KelAgilityPenSlot* FindSlot(int id) const {
        for (KelAgilityPenSlot* slot : slots)
            if (slot && slot->ID == id) return slot;
        return nullptr;
    }
};

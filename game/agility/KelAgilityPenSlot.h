#pragma once
#include <string>

#include "engine/scene/object.h"

// One place of the agility pen. Stand-in: the agility feature fills it in.
class KelAgilityPenSlot : public engine::Component {
public:
    // The slot id saved for an animal that lives in it.
    int ID = -1;
    void UpdateAnimalName(const std::string& name) { (void)name; }
    // Drops the slot's name label and animal.
    void SetEmpty() { ++emptied; }
    int emptied = 0;
};

#pragma once
#include <cstdint>
#include <string>

#include "engine/math.h"
#include "engine/object.h"

class KelAnimal;

// One cage of the shelter. Stand-in: the shelter feature fills it in.
class KelCage : public engine::Component {
public:
    std::int32_t ID = 0;
    // Where the animal's body is placed.
    engine::Vector3 SpawnPosition{0, 0, 0};
    bool isOccupied = false;

    void AssignAnimal(KelAnimal* animal) {
        (void)animal;
        isOccupied = true;
    }
    void UpdateAnimalName(const std::string& name) { (void)name; }
    void SetDirtLevel(std::uint8_t level, bool force) { (void)level, (void)force; }
};

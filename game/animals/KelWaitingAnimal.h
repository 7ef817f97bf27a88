#pragma once
#include <string>

#include "game/animals/AnimalStartingCondition.h"

// A prize animal waiting for a free cage.
struct KelWaitingAnimal {
    // Picture indices with a meaning of their own.
    struct SpecialIndices {
        // The picture is the lucky-spin prize picture of the model.
        static constexpr int FromLuckySpin = -1000;
    };
    static constexpr int FromLuckySpin = SpecialIndices::FromLuckySpin;

    // Catalogue key of the model.
    std::string ModelName;
    int TextureIndex = 0;
    // Index into the controller's WaitingAnimalIcons, or FromLuckySpin.
    int IconSpriteIndex = 0;
    AnimalStartingCondition AnimalCondition = AnimalStartingCondition::Green;
};

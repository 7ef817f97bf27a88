#pragma once
#include <string>

// An animal waiting for a free cage.
struct KelWaitingAnimal {
    std::string ModelName;
    int TextureIndex = 0;
    int IconSpriteIndex = 0;
    static constexpr int FromLuckySpin = -1000;
};

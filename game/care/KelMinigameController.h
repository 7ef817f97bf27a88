#pragma once
#include <cstdint>

#include "engine/object.h"

// Care minigames and tools.
class KelMinigameController : public engine::Component {
public:
    // The base gold-coin reward of a care minigame.
    static std::uint8_t GoldCoinsMinigameReward();
    std::uint8_t goldCoinsMinigameReward = 3;
};

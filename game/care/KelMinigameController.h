#pragma once
#include <cstdint>

#include "engine/object.h"

namespace engine {
class PaintDecal;
}

// Care minigames and tools.
class KelMinigameController : public engine::Component {
public:
    // The base gold-coin reward of a care minigame.
    static std::uint8_t GoldCoinsMinigameReward();
    std::uint8_t goldCoinsMinigameReward = 3;
    // The band-aid decal drawn over a wound slot; nullptr until the scene sets it.
    engine::PaintDecal* BandageDecal = nullptr;
};

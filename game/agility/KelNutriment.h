#pragma once
#include <cstdint>

// One paid feed of the agility pen.
struct KelNutriment {
    // Selects the premium bowl of the feeding minigame.
    bool IsSuper = false;
    std::uint32_t GoldCoinsPrice = 0;
    std::uint32_t TrainingLevelBoost = 0;
    std::uint32_t ExtraGoldCoins = 0;
};

#pragma once
#include <cstdint>

// One paid feed of the agility pen (authored in data/agility.json).
struct KelNutriment {
    // Selects the premium bowl of the feeding minigame.
    bool IsSuper = false;
    // Price in gold coins.
    std::int32_t GoldCoinsPrice = 0;
    // Training points the feed adds.
    std::int32_t TrainingLevelBoost = 0;
    // Shown as a bonus on the choice when above 0; nothing grants it.
    std::int32_t ExtraGoldCoins = 0;
};

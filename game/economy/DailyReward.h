#pragma once
#include <cstdint>
#include <string>

#include "game/economy/RewardType.h"

// One day of the daily-reward calendar.
struct DailyReward {
    RewardType Type = RewardType::Money;
    // Money or gold paid; for a car level or decoration, the gold paid when it cannot be given.
    std::int32_t Amount = 0;
    // RareAnimal: the model id; decorations: option ids separated by "," in order of preference.
    std::string RareAnimalKey;
    // RareAnimal: the prize picture among the waiting-animal icons.
    std::int32_t RareAnimalSpriteIndex = 0;
};

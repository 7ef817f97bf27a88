#pragma once

// What a daily reward grants.
enum class RewardType {
    Money = 0,
    GoldCoins = 1,
    RareAnimal = 2,
};

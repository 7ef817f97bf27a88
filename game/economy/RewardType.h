#pragma once

// What a daily reward grants.
enum class RewardType {
    Money = 0,
    GoldCoins = 1,
    RareAnimal = 2,
    CarUpgrade = 3,
    AnimalPenDecoration = 4,
    AnimalCageDecorationSlot1 = 5,
    AnimalCageDecorationSlot2 = 6,
};

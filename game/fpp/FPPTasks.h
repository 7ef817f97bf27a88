#pragma once
#include <cstdint>

// The rows of the first-person task list.
enum class FPPTasks : std::int32_t {
    None = 0,
    CollectCoins = 1,
    PickUpPoop = 2,
    ThrowAwayPoop = 3,
    WashAnimal = 4,
    CleanCages = 5,
    FeedAnimals = 6,
    WaterAnimals = 7,
};

#pragma once

// The condition an animal arrives in; decides its starting stats.
enum class AnimalStartingCondition {
    Green = 0,
    Orange = 1,
    Purple = 2,
};

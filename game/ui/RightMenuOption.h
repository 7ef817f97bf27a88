#pragma once
#include <cstdint>

// The buttons of the right-hand navigation column.
enum class RightMenuOption : std::int32_t {
    Shop = 0,
    Office = 1,
    Shelter = 2,
    Animals = 3,
    Map = 4,
};

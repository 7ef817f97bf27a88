#pragma once

// The four needs of an animal.
enum class StatType {
    Health = 0,
    Food = 1,
    Hygiene = 2,
    Fun = 3,
};

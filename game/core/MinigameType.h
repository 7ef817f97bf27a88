#pragma once

// The care minigames (the needs an animal can have open). Each value has its
// row in MinigameKinds.h, which also lists the steps of adding one.
enum class MinigameType {
    Examine = 0,
    Medicine = 1,
    Bandage = 2,
    BandageStageTwo = 3,
    Food = 4,
    Water = 5,
    Snack = 6,
    Clean = 7,
    Wash = 8,
    Walk = 9,
    Pet = 10,
    Ball = 11,
    Null = 12,
    Nutriment = 13,
};

#pragma once

// The care minigames (the needs an animal can have open).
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

// The kind's name as the enumeration spells it ("Unknown" for a value outside it).
inline const char* MinigameTypeName(MinigameType type) {
    static const char* const names[] = {"Examine", "Medicine", "Bandage", "BandageStageTwo", "Food", "Water", "Snack",
                                        "Clean", "Wash", "Walk", "Pet", "Ball", "Null", "Nutriment"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 14 ? names[i] : "Unknown";
}

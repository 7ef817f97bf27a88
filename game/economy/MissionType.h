#pragma once

// The kind of action a mission counts.
enum class MissionType {
    NewAnimals = 0,
    Buildings = 1,
    Adoptions = 2,
    Minigames = 3,
    Wash = 4,
};

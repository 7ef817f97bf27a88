#pragma once

// The kind of action a mission counts.
enum class MissionType {
    NewAnimals = 0,
    Buildings = 1,
    Adoptions = 2,
    Minigames = 3,
    Wash = 4,
};

// Published on the messenger by a room below the missions when the player did an action a mission counts
// (the care screens: a minigame finished, an animal washed); the live missions controller counts it.
struct MissionActionPerformedEvent {
    MissionType Type;
};

#pragma once

// Published when the walk minigame is built (active) and when it stops.
struct KelWalkMinigameEvent {
    bool MinigameActive = false;
};

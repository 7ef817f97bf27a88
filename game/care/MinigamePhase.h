#pragma once

// Where a wash minigame stands; passed with its progress events.
enum class MinigamePhase {
    Start = 0,
    InProgress = 1,
    CanFinish = 2,
    Finished = 3,
};

#pragma once
#include "game/rescue/catch/CatchMinigameResult.h"

// Published once by the catch scene when it ends.
struct CatchMinigameFinishEvent {
    CatchMinigameResult Result;
};

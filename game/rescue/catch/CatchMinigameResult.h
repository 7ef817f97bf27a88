#pragma once

// How a catch scene ended, made by the scene for the shelter's controller.
struct CatchMinigameResult {
    // The pet was caught.
    bool IsSuccess = false;
    // The player confirmed leaving, or refused more throws when none were left.
    bool PlayerExited = false;
};

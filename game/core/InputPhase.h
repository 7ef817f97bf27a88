#pragma once

// The phase of the first touch (or the mouse button) in one frame, as the care
// minigames' input and the pen upgrade trays read it.
enum class InputPhase {
    None = 0,
    Began = 1,
    Active = 2,
    Ended = 3,
};

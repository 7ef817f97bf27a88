#pragma once
#include "engine/object.h"

// The catch minigame.
class CatchMinigameController : public engine::Component {
public:
    bool CatchMinigameEnabled() const { return catchMinigameEnabled; }
    bool CatchMinigameIsActive() const { return catchMinigameIsActive; }
    bool catchMinigameEnabled = true;
    bool catchMinigameIsActive = false;
};

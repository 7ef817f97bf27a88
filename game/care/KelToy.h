#pragma once
#include "game/care/KelTool.h"

// A ball toy of the ball minigame.
class KelToy : public KelTool {
public:
    using KelTool::KelTool;

    // Multiplies how fast the ball minigame's progress grows.
    float _minigameSpeed = 1;

    float MinigameSpeed() const { return _minigameSpeed; }
};

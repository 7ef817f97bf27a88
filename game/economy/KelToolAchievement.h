#pragma once
#include "game/core/MinigameType.h"
#include "game/economy/KelAchievement.h"

// An achievement with a filter: the kind of tool whose unlock steps it (Clean brooms, Wash hoses, Ball toys).
class KelToolAchievement : public KelAchievement {
public:
    MinigameType minigameTool = MinigameType::Clean;
};

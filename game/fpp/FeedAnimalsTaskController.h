#pragma once
#include "game/fpp/CareTaskController.h"

// The feed row of the task list.
class FeedAnimalsTaskController : public CareTaskController {
public:
    FeedAnimalsTaskController() : CareTaskController(FPPTasks::FeedAnimals, StatType::Food, MinigameType::Food) {}
};

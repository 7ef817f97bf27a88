#pragma once
#include "game/fpp/CareTaskController.h"

// The clean row of the task list.
class CleanCagesTaskController : public CareTaskController {
public:
    CleanCagesTaskController() : CareTaskController(FPPTasks::CleanCages, StatType::Hygiene, MinigameType::Clean) {}
};

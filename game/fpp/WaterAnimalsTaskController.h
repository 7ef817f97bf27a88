#pragma once
#include "game/fpp/CareTaskController.h"

// The water row of the task list.
class WaterAnimalsTaskController : public CareTaskController {
public:
    WaterAnimalsTaskController() : CareTaskController(FPPTasks::WaterAnimals, StatType::Food, MinigameType::Water) {}
};

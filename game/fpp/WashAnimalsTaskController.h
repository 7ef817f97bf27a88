#pragma once
#include "game/fpp/CareTaskController.h"

// The wash row of the task list.
class WashAnimalsTaskController : public CareTaskController {
public:
    WashAnimalsTaskController() : CareTaskController(FPPTasks::WashAnimal, StatType::Hygiene, MinigameType::Wash) {}

protected:
    engine::Connection Listen(KelMinigameController& minigames) override;
};

#pragma once
#include "engine/core/signal.h"
#include "game/core/MinigameType.h"
#include "game/core/StatType.h"
#include "game/fpp/FPPTasks.h"
#include "game/fpp/IFPPTaskController.h"

class KelMinigameController;

// A care row: the caged animals with one need open, and the completions since the list was built.
class CareTaskController : public IFPPTaskController {
public:
    FPPTaskList* TaskList = nullptr;
    int Completed = 0;
    void Init(FPPTaskList* list) override;
    void OnOpen() override { Update(); }
    void Dispose() override;
    void Update();

protected:
    CareTaskController(FPPTasks type, StatType stat, MinigameType need) : type(type), stat(stat), need(need) {}
    // Joins the minigame controller so that OnCompleted runs for each of the row's completions; by default a
    // finished minigame of the row's need.
    virtual engine::Connection Listen(KelMinigameController& minigames);
    // One completion of the row's need.
    void OnCompleted();
    FPPTasks type;
    StatType stat;
    MinigameType need;

private:
    // Held while the list is built; a rebuilt list joins afresh.
    engine::ScopedConnection listener_;
};

#pragma once
#include <functional>

#include "game/core/MinigameType.h"
#include "game/core/StatType.h"
#include "game/fpp/FPPTasks.h"
#include "game/fpp/IFPPTaskController.h"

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
    // Registers, once per minigame controller, the listener that calls the row's current callback;
    // by default a finished minigame of the row's need.
    virtual void RegisterListener();
    // The row's current callback, kept beside the listener (a rebuilt list only replaces it).
    virtual std::function<void()>& Callback();
    FPPTasks type;
    StatType stat;
    MinigameType need;
};

#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "game/fpp/FPPTasks.h"
#include "game/fpp/IFPPTaskController.h"

class TaskUI;
class FPPTutorialTasks;

// The first-person task list: rebuilt on every entry, updated by its controllers.
class FPPTaskList : public engine::Component {
public:
    // The rows, in screen order.
    std::vector<TaskUI*> UITasks;
    FPPTutorialTasks* Tutorial = nullptr;
    std::vector<std::unique_ptr<IFPPTaskController>> TaskControllers;

    FPPTaskList();
    // The first row of that type, else the first free row, else none.
    TaskUI* GetTaskForType(FPPTasks type) const;
    // The first row whose type is listed, else the first free row, else none.
    TaskUI* GetTaskForTypes(std::initializer_list<FPPTasks> types) const;
    void Rebuild();

    void start() override;
    void onDestroy() override;

private:
    bool started = false;
};

#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/fpp/FPPTasks.h"

namespace engine {
class TextLabel;
}

// One row of the task list: a name, "(current/max)" and a check mark.
class TaskUI : public engine::Component {
public:
    engine::TextLabel* TaskText = nullptr;
    engine::TextLabel* ProgressText = nullptr;
    engine::GameObject* CheckImage = nullptr;
    engine::GameObject* CheckBoxImage = nullptr;
    FPPTasks TaskType = FPPTasks::None;
    int MaxProgress = 0;
    int CurrentProgress = 0;
    bool IsDone() const { return CurrentProgress >= MaxProgress; }
    static constexpr engine::Color NormalColor{1, 1, 1, 1};
    static constexpr engine::Color CompletedColor{0, 1, 0.3f, 1};

    void SetTask(FPPTasks type, int max, int current);
    void SetNone() { SetTask(FPPTasks::None, 0, 0); }
    // The row's text key for a task.
    static const char* KeyFor(FPPTasks type);
    // "(current/max)".
    std::string Progress() const;

private:
    void Redraw();
};

/*
 * Shows one task as text, progress and check mark. SetTask stores the three values and then calls
 * Redraw, which derives the whole look of the row from them, so writing the fields directly
 * changes nothing on screen. Each widget pointer may be null and is then skipped.
 */
#include "game/fpp/TaskUI.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"

const char* TaskUI::KeyFor(FPPTasks type) {
    switch (type) {
        case FPPTasks::CollectCoins: return "UI.TASK_LIST_COINS";
        case FPPTasks::PickUpPoop: return "TUTORIAL.FPP_PICK_POOP";
        case FPPTasks::ThrowAwayPoop: return "TUTORIAL.FPP_THROW_POOP";
        case FPPTasks::WashAnimal: return "UI.TASK_LIST_WASH";
        case FPPTasks::CleanCages: return "UI.TASK_LIST_SWEEPING";
        case FPPTasks::FeedAnimals: return "UI.TASK_LIST_FEED";
        case FPPTasks::WaterAnimals: return "UI.TASK_LIST_WATER";
        // Covers None and any type without a key of its own.
        default: return "UI.TASKS";
    }
}

std::string TaskUI::Progress() const {
    // Builds the text piece by piece; 2 of 5 gives "(2/5)".
    std::string text(1, '(');
    text.append(std::to_string(CurrentProgress)).append("/").append(std::to_string(MaxProgress)).append(")");
    return text;
}

void TaskUI::SetTask(FPPTasks type, int max, int current) {
    TaskType = type;
    MaxProgress = max;
    CurrentProgress = current;
    Redraw();
}

void TaskUI::Redraw() {
    const bool shown = TaskType != FPPTasks::None;
    if (TaskText) TaskText->gameObject().setActive(shown);
    if (ProgressText) ProgressText->gameObject().setActive(shown);
    if (CheckBoxImage) CheckBoxImage->setActive(shown);
    // Both conditions are needed: SetNone leaves 0 of 0, which IsDone counts as done, and the
    // check mark would stay on an empty row.
    if (CheckImage) CheckImage->setActive(shown && IsDone());
    if (!shown) return;
    const engine::Color color = IsDone() ? CompletedColor : NormalColor;
    if (TaskText) {
        TaskText->setText(engine::Localization::get(KeyFor(TaskType)));
        TaskText->setColor(color);
    }
    if (ProgressText) {
        ProgressText->setText(Progress());
        ProgressText->setColor(color);
    }
}

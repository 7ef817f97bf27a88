/*
 * Keeps one care row of the task list current: Init hooks a counter into Callback(), and Update
 * recounts the normal-cage animals whose minigame is still active.
 */
#include "game/shelter/CareTaskController.h"

#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/FPPTaskList.h"
#include "game/shelter/TaskUI.h"

void CareTaskController::Init(FPPTaskList* list) {
    TaskList = list;
    Completed = 0;
    RegisterListener();
    Callback() = [this] {
        ++Completed;
        Update();
    };
}

void CareTaskController::Dispose() { Callback() = nullptr; }

void CareTaskController::Update() {
    auto* gm = KelGameManager::instance.get();
    if (!TaskList || !gm || !gm->animalController) return;
    int n = 0;
    for (const auto& a : gm->animalController->GetAnimalsNotSorted())
        if (a->IsInNormalCage() && a->IsMinigameActive(stat, need)) ++n;
    TaskUI* row = TaskList->GetTaskForType(type);
    // With 2 animals still waiting and 1 done, the row gets a total of 3.
    if (n > 0) {
        if (row) row->SetTask(type, Completed + n, Completed);
        return;
    }
    // Nobody is waiting any more, so the next round counts from zero.
    if (Completed == 0) return;
    if (row) row->SetNone();
    Completed = 0;
}

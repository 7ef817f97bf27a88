/*
 * Keeps one care row of the task list in step with the animals' needs: a finished minigame of the
 * right kind raises the count, and the row is then recomputed from the caged animals.
 */
#include "game/fpp/CareTaskController.h"

#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/FPPTaskList.h"
#include "game/fpp/TaskUI.h"

engine::Connection CareTaskController::Listen(KelMinigameController& minigames) {
    return minigames.RegisterMinigameFinishedEvent([this](MinigameType type) {
        if (type == need) OnCompleted();
    });
}

void CareTaskController::Init(FPPTaskList* list) {
    TaskList = list;
    Completed = 0;
    auto* gm = KelGameManager::instance.get();
    // Assigning a new connection replaces the one from an earlier Init, and without a minigame
    // controller the row simply has none.
    listener_ = gm && gm->minigameController ? engine::ScopedConnection(Listen(*gm->minigameController))
                                             : engine::ScopedConnection();
}

void CareTaskController::Dispose() { listener_.reset(); }

void CareTaskController::OnCompleted() {
    ++Completed;
    Update();
}

void CareTaskController::Update() {
    auto* gm = KelGameManager::instance.get();
    if (!TaskList || !gm || !gm->animalController) return;
    int n = 0;
    for (const auto& a : gm->animalController->GetAnimalsNotSorted())
        if (a->IsInNormalCage() && a->IsMinigameActive(stat, need)) ++n;
    TaskUI* row = TaskList->GetTaskForType(type);
    if (n > 0) {
        // The goal is work done plus work left: with 1 completed and 2 animals still open, the row
        // gets 3 and 1.
        if (row) row->SetTask(type, Completed + n, Completed);
        return;
    }
    if (Completed == 0) return;
    if (row) row->SetNone();
    Completed = 0;
}

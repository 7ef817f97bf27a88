#include "game/fpp/CareTaskController.h"

#include <map>

#include "engine/core/ref.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/FPPTaskList.h"
#include "game/fpp/TaskUI.h"

namespace {
// The current callback of each row, by the need whose finished minigame counts.
std::map<MinigameType, std::function<void()>>& Callbacks() {
    static std::map<MinigameType, std::function<void()>> callbacks;
    return callbacks;
}
}  // namespace

std::function<void()>& CareTaskController::Callback() { return Callbacks()[need]; }

void CareTaskController::RegisterListener() {
    // Once per minigame controller: a rebuilt list only replaces the callbacks.
    static engine::Ref<KelMinigameController> registeredWith;
    auto* gm = KelGameManager::instance.get();
    KelMinigameController* minigames = gm ? gm->minigameController : nullptr;
    if (!minigames || registeredWith.get() == minigames) return;
    registeredWith = minigames;
    minigames->RegisterMinigameFinishedEvent([](MinigameType type) {
        auto it = Callbacks().find(type);
        if (it != Callbacks().end() && it->second) it->second();
    });
}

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
    if (n > 0) {
        if (row) row->SetTask(type, Completed + n, Completed);
        return;
    }
    if (Completed == 0) return;
    if (row) row->SetNone();
    Completed = 0;
}

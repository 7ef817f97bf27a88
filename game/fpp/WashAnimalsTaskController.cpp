#include "game/fpp/WashAnimalsTaskController.h"

#include "engine/core/ref.h"
#include "game/care/KelMinigameController.h"
#include "game/care/MinigamePhase.h"
#include "game/core/KelGameManager.h"

namespace {
std::function<void()>& Current() {
    static std::function<void()> callback;
    return callback;
}
}  // namespace

std::function<void()>& WashAnimalsTaskController::Callback() { return Current(); }

void WashAnimalsTaskController::RegisterListener() {
    // Once per minigame controller: a rebuilt list only replaces the callback.
    static engine::Ref<KelMinigameController> registeredWith;
    auto* gm = KelGameManager::instance.get();
    KelMinigameController* minigames = gm ? gm->minigameController : nullptr;
    if (!minigames || registeredWith.get() == minigames) return;
    registeredWith = minigames;
    minigames->RegisterWashEvents([](std::uint8_t, std::uint8_t, MinigamePhase phase, KelAnimal*) {
        if (phase == MinigamePhase::Finished && Current()) Current()();
    });
}

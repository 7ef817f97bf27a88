/*
 * Forwards the end of a watering minigame to one replaceable callback, kept in a function-local
 * static so that it outlasts whoever set it.
 */
#include "game/shelter/WaterAnimalsTaskController.h"

#include "engine/ref.h"
#include "game/care/KelMinigameController.h"
#include "game/care/MinigamePhase.h"
#include "game/core/KelGameManager.h"

namespace {
std::function<void()>& Current() {
    static std::function<void()> callback;
    return callback;
}
}  // namespace

std::function<void()>& WaterAnimalsTaskController::Callback() { return Current(); }

void WaterAnimalsTaskController::RegisterListener() {
    // Once per minigame controller: a rebuilt list only replaces the callback.
    static engine::Ref<KelMinigameController> registeredWith;
    auto* gm = KelGameManager::instance.get();
    KelMinigameController* minigames = gm ? gm->minigameController : nullptr;
    if (!minigames || registeredWith.get() == minigames) return;
    registeredWith = minigames;
    // The lambda looks the callback up when the event fires, so replacing it needs no new
    // registration, and an empty one is skipped.
    minigames->RegisterMinigameFinishedEvent([](MinigameType type) {
        if (type == MinigameType::Water && Current()) Current()();
    });
}

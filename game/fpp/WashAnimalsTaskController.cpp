/*
 * Ties the wash row to the minigame's wash events: only the Finished phase calls OnCompleted, and
 * the caller receives the connection.
 */
#include "game/fpp/WashAnimalsTaskController.h"

#include "game/care/KelMinigameController.h"
#include "game/care/MinigamePhase.h"

engine::Connection WashAnimalsTaskController::Listen(KelMinigameController& minigames) {
    return minigames.RegisterWashEvents([this](std::uint8_t, std::uint8_t, MinigamePhase phase, KelAnimal*) {
        if (phase == MinigamePhase::Finished) OnCompleted();
    });
}

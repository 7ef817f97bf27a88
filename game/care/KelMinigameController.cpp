#include "game/care/KelMinigameController.h"

#include "game/core/KelGameManager.h"

std::uint8_t KelMinigameController::GoldCoinsMinigameReward() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->minigameController ? gm->minigameController->goldCoinsMinigameReward : 3;
}

#include "game/economy/KelLuckySpinController.h"

#include "engine/log.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"

void KelLuckySpinController::OnFreePrizesButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelUIBottomMenu* bottom = gm && gm->uiController ? gm->uiController->bottomMenu : nullptr;
    if (!IsLuckySpinUnlocked() || FreeSpinUsed()) {
        if (bottom) bottom->ShowLockedContainerSequence();
        return;
    }
    engine::Log::info("Screen not available yet: the free-prizes view");
}

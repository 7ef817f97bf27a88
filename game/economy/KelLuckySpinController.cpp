#include "game/economy/KelLuckySpinController.h"

#include "engine/log.h"
#include "game/core/KelDatabaseController.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"

namespace {
KelUIBottomMenu* bottomMenu() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->uiController ? gm->uiController->bottomMenu : nullptr;
}
}  // namespace

void KelLuckySpinController::onEnable() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelDatabaseController* db = gm ? gm->databaseController : nullptr;
    if (!db) return;
    registeredWith = db;
    loadHandler = db->RegisterOnLoad([this] { OnLoaded(DefaultFreeSpinUsed); });
}

void KelLuckySpinController::onDisable() {
    if (KelDatabaseController* db = registeredWith.get()) db->UnregisterOnLoad(loadHandler);
    registeredWith.reset();
    loadHandler = 0;
}

void KelLuckySpinController::OnLoaded(bool used) {
    freeSpinUsed = used;
    if (KelUIBottomMenu* bottom = bottomMenu()) {
        bottom->SetFreePrizeButtonActive(SystemEnabled());
        bottom->UpdateFreePrizeButton();
    }
}

void KelLuckySpinController::OnFreePrizesButtonClicked() {
    KelUIBottomMenu* bottom = bottomMenu();
    if (!IsLuckySpinUnlocked() || FreeSpinUsed()) {
        if (bottom) bottom->ShowLockedContainerSequence();
        return;
    }
    engine::Log::info("Screen not available yet: the free-prizes view");
}

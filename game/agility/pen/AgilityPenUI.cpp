/*
 * Null-tolerant shortcuts from the pen's screens to the game manager's controllers: the getters
 * give nullptr before a manager exists, so callers must check the result, while Click simply stays
 * silent without a manager or audio controller.
 */
#include "game/agility/pen/AgilityPenUI.h"

#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"

namespace agility_pen_ui {
KelUIController* Ui() { return KelGameManager::instance ? KelGameManager::instance->uiController : nullptr; }
KelAgilityPenController* Pen() {
    return KelGameManager::instance ? KelGameManager::instance->AgilityPenController : nullptr;
}
KelChampionshipController* Championship() {
    return KelGameManager::instance ? KelGameManager::instance->championshipController : nullptr;
}
void Click() {
    if (KelGameManager::instance && KelGameManager::instance->audioController)
        KelGameManager::instance->audioController->PlayUIClick();
}
}  // namespace agility_pen_ui

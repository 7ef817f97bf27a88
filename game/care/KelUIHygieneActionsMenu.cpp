/*
 * Opens the tool selection for cleaning or washing, from the tray buttons or for an animal chosen
 * in first person. The tray path relies on BeginAction and the base menu's animal, while the
 * direct path builds the Hygiene increase from its own target. Both end in the same UI controller
 * calls.
 */
#include "game/care/KelUIHygieneActionsMenu.h"

#include "game/animals/KelAnimal.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelUIController* ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}
}  // namespace

void KelUIHygieneActionsMenu::SetUpBars() {
    // Clean and wash carry 50 each, so one of each adds up to 100.
    SetUpBar(CleanButton, HygieneRestoredByClean);
    SetUpBar(WashButton, HygieneRestoredByWash);
}

void KelUIHygieneActionsMenu::SetUpButtons() {
    SetUpButton(CleanButton, StatType::Hygiene, MinigameType::Clean);
    SetUpButton(WashButton, StatType::Hygiene, MinigameType::Wash);
}

void KelUIHygieneActionsMenu::OnCleanButtonClicked() {
    if (!BeginAction()) return;
    if (KelUIController* c = ui()) c->ShowCleanToolSelectionMenu(properAction, HygieneRestoredByClean, animal);
}

void KelUIHygieneActionsMenu::OnWashButtonClicked() {
    if (!BeginAction()) return;
    if (KelUIController* c = ui()) c->ShowWashToolSelectionMenu(properAction, HygieneRestoredByWash, animal);
}

void KelUIHygieneActionsMenu::ShowCleanToolSelectionMenuForAnimal(KelAnimal* target) {
    if (!target) return;
    // Runs only after the null check, so a call without a target leaves the menu as it was.
    ActionButtonClicked();
    if (KelUIController* c = ui())
        c->ShowCleanToolSelectionMenu(IncreaseOf(StatType::Hygiene, target), HygieneRestoredByClean, target);
}

void KelUIHygieneActionsMenu::ShowWashToolSelectionMenuForAnimal(KelAnimal* target) {
    if (!target) return;
    ActionButtonClicked();
    if (KelUIController* c = ui())
        c->ShowWashToolSelectionMenu(IncreaseOf(StatType::Hygiene, target), HygieneRestoredByWash, target);
}

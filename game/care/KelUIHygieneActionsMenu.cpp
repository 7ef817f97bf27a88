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
    SetUpBar(CleanButton, HygieneRestoredByClean);
    SetUpBar(WashButton, HygieneRestoredByWash);
}

void KelUIHygieneActionsMenu::SetUpButtons() {
    SetUpButton(CleanButton, StatType::Hygiene, MinigameType::Clean);
    SetUpButton(WashButton, StatType::Hygiene, MinigameType::Wash);
}

void KelUIHygieneActionsMenu::OnCleanButtonClicked() {
    ActionButtonClicked();
    if (KelUIController* c = ui()) c->ShowCleanToolSelectionMenu(properAction, HygieneRestoredByClean, animal);
}

void KelUIHygieneActionsMenu::OnWashButtonClicked() {
    ActionButtonClicked();
    if (KelUIController* c = ui()) c->ShowWashToolSelectionMenu(properAction, HygieneRestoredByWash, animal);
}

void KelUIHygieneActionsMenu::ShowCleanToolSelectionMenuForAnimal(KelAnimal* target) {
    ActionButtonClicked();
    if (KelUIController* c = ui()) c->ShowCleanToolSelectionMenu(properAction, HygieneRestoredByClean, target);
}

void KelUIHygieneActionsMenu::ShowWashToolSelectionMenuForAnimal(KelAnimal* target) {
    ActionButtonClicked();
    if (KelUIController* c = ui()) c->ShowWashToolSelectionMenu(properAction, HygieneRestoredByWash, target);
}

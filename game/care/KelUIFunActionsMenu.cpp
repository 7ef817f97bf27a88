/*
 * Links the walk, pet and ball buttons to their screens, all under the Fun stat. A click hands the
 * base menu's stat action, the amount and the animal to the UI controller, and stops early if
 * BeginAction refuses.
 */
#include "game/care/KelUIFunActionsMenu.h"

#include "game/animals/KelAnimal.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelUIController* ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    // A null result means the click handlers open no screen, although BeginAction has already run
    // by then.
    return gm ? gm->uiController : nullptr;
}
}  // namespace

void KelUIFunActionsMenu::SetUpBars() {
    SetUpBar(WalkButton, FunRestoredByWalk);
    SetUpBar(PetButton, FunRestoredByPet);
    SetUpBar(BallButton, FunRestoredByBall);
}

void KelUIFunActionsMenu::SetUpButtons() {
    SetUpButton(WalkButton, StatType::Fun, MinigameType::Walk);
    SetUpButton(PetButton, StatType::Fun, MinigameType::Pet);
    SetUpButton(BallButton, StatType::Fun, MinigameType::Ball);
}

void KelUIFunActionsMenu::OnWalkButtonClicked() {
    if (!BeginAction()) return;
    if (KelUIController* c = ui()) c->ShowWalkMinigameMenu(properAction, FunRestoredByWalk, animal);
}

void KelUIFunActionsMenu::OnPetButtonClicked() {
    if (!BeginAction()) return;
    if (KelUIController* c = ui()) c->ShowPettingMinigameMenu(properAction, FunRestoredByPet, animal);
}

void KelUIFunActionsMenu::OnBallButtonClicked() {
    if (!BeginAction()) return;
    // Ball goes through a tool selection first, while walk and pet ask for their minigame menus
    // directly.
    if (KelUIController* c = ui()) c->ShowBallMinigameToolSelectionMenu(properAction, FunRestoredByBall, animal);
}

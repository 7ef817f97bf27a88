/*
 * Links the examine, medicine and bandage buttons to their screens, all under the Health stat.
 * Each click needs BeginAction to agree, then passes the base menu's stat action, the amount and
 * the animal to the UI controller.
 */
#include "game/care/KelUIHealthActionsMenu.h"

#include "game/animals/KelAnimal.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace {
KelUIController* ui() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}
}  // namespace

void KelUIHealthActionsMenu::SetUpBars() {
    SetUpBar(ExamineButton, HealthRestoredByExamine);
    SetUpBar(MedicineButton, HealthRestoredByMedicine);
    SetUpBar(BandageButton, HealthRestoredByBandage);
}

void KelUIHealthActionsMenu::SetUpButtons() {
    // The bandage button alone can be withdrawn for a particular animal. With no animal set it
    // stays shown, and when hidden it is still set up below like the others.
    if (BandageButton) BandageButton->setActive(!(animal && animal->IsMinigameForceDisabled(MinigameType::Bandage)));
    SetUpButton(ExamineButton, StatType::Health, MinigameType::Examine);
    SetUpButton(MedicineButton, StatType::Health, MinigameType::Medicine);
    SetUpButton(BandageButton, StatType::Health, MinigameType::Bandage);
}

void KelUIHealthActionsMenu::OnExamineButtonClicked() {
    if (!BeginAction()) return;
    if (KelUIController* c = ui()) c->ShowExamineMinigameMenu(properAction, HealthRestoredByExamine, animal);
}

void KelUIHealthActionsMenu::OnMedicineButtonClicked() {
    if (!BeginAction()) return;
    // Medicine opens its pre-minigame content first; examine and bandage ask for their minigame
    // menus directly.
    if (KelUIController* c = ui()) c->ShowMedicinePreMinigameContent(properAction, HealthRestoredByMedicine, animal);
}

void KelUIHealthActionsMenu::OnBandageButtonClicked() {
    if (!BeginAction()) return;
    if (KelUIController* c = ui()) c->ShowBandageMinigameMenu(properAction, HealthRestoredByBandage, animal);
}

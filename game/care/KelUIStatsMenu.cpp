/*
 * Presents one need of one animal and offers the care actions for it. ShowMenu stores the need and
 * the animal, ShowLastMenu reuses them, and both end in UpdateGUI, which rebuilds the whole
 * screen; RefreshStatsDisplay is the lighter path for values that changed while the screen is
 * open. A group of switch functions turns statType into the matching values, icon, warning and
 * tray. NeedOf and WarningOf read the animal without a check, so their callers must first make
 * sure there is one.
 */
#include "game/care/KelUIStatsMenu.h"

#include <stdexcept>
#include <string>

#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/animals/KelSpeciesController.h"
#include "game/care/KelUIFoodActionsMenu.h"
#include "game/care/KelUIFunActionsMenu.h"
#include "game/care/KelUIHealthActionsMenu.h"
#include "game/care/KelUIHygieneActionsMenu.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"

namespace {
constexpr float kFlashTime = 0.5f;
const char* const kUnsupported = "Unsupported Stat Type!";

// Fetched anew at each use and possibly null, so callers test the result before going on.
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelUIController* ui() { return gm() ? gm()->uiController : nullptr; }

// HideMenu and OnUpgradeButtonClicked pass the animal on unchecked; a cleared one ends here
// without effect.
void SendToCage(KelAnimal* animal) {
    if (animal && gm() && gm()->animalPositionController)
        gm()->animalPositionController->MoveAnimalToCage(animal, true);
}

const char* NameKeyOf(StatType stat) {
    switch (stat) {
        case StatType::Health: return "UI.HEALTH";
        case StatType::Food: return "UI.FOOD";
        case StatType::Hygiene: return "UI.HYGIENE";
        case StatType::Fun: return "UI.FUN";
    }
    throw std::invalid_argument(kUnsupported);
}
}  // namespace

// Unlike the other lookups this one answers null, both for an unknown need and for a tray not set
// in the scene, so callers test it. Returning the trays as their common base needs their full
// class definitions, hence the four menu headers above.
KelUIActionsMenu* KelUIStatsMenu::TrayOf(StatType stat) const {
    switch (stat) {
        case StatType::Health: return HealthActions;
        case StatType::Food: return FoodActions;
        case StatType::Hygiene: return HygieneActions;
        case StatType::Fun: return FunActions;
    }
    return nullptr;
}

// The braces follow the field order of Need: value, max, min. All three have the same type, so a
// swapped pair would still compile. The result is a copy and does not follow later changes of the
// status.
KelUIStatsMenu::Need KelUIStatsMenu::NeedOf(StatType stat) const {
    const KelAnimalStatus& s = animal->Status();
    switch (stat) {
        case StatType::Health: return {s.Health, s.maxHealth, s.minHealth};
        case StatType::Food: return {s.Food, s.maxFood, s.minFood};
        case StatType::Hygiene: return {s.Hygiene, s.maxHygiene, s.minHygiene};
        case StatType::Fun: return {s.Fun, s.maxFun, s.minFun};
    }
    throw std::invalid_argument(kUnsupported);
}

const std::string& KelUIStatsMenu::IconOf(StatType stat) const {
    switch (stat) {
        case StatType::Health: return HealthIconSprite;
        case StatType::Food: return FoodIconSprite;
        case StatType::Hygiene: return HygieneIconSprite;
        case StatType::Fun: return FunIconSprite;
    }
    throw std::invalid_argument(kUnsupported);
}

bool KelUIStatsMenu::WarningOf(StatType stat) const {
    const KelAnimalStatus& s = animal->Status();
    switch (stat) {
        case StatType::Health: return s.HealthWarningStatus;
        case StatType::Food: return s.FoodWarningStatus;
        case StatType::Hygiene: return s.HygieneWarningStatus;
        case StatType::Fun: return s.FunWarningStatus;
    }
    throw std::invalid_argument(kUnsupported);
}

void KelUIStatsMenu::ShowMenu(StatType stat, KelAnimal* a) {
    statType = stat;
    animal = a;
    gameObject().setActive(true);
    UpdateGUI();
}

// The need and the animal stay stored, which is what lets ShowLastMenu bring the same screen back.
void KelUIStatsMenu::HideMenu(bool returnAnimal) {
    if (returnAnimal) SendToCage(animal);
    gameObject().setActive(false);
}

bool KelUIStatsMenu::ShowLastMenu() {
    // An animal without a model gives the camera nothing to return to. The screen is left as it
    // was, so the caller can act on the false.
    if (!animal || !animal->MyModel.get()) return false;
    if (KelUIController* c = ui()) c->MoveCameraToProperStatLocation(statType, animal, 1);
    gameObject().setActive(true);
    UpdateGUI();
    return true;
}

void KelUIStatsMenu::UpdateGUI() {
    if (!animal) return;
    // Name and species icon.
    if (NameLabel) {
        if (auto* label = NameLabel->getComponentInChildren<engine::TextLabel>(true)) label->setText(animal->Name());
        auto images = NameLabel->getComponentsInChildren<engine::Image>(true);
        if (images.size() > 1 && gm() && gm()->SpeciesController)
            images[1]->setSpriteName(gm()->SpeciesController->GetSpeciesProperties(animal->Species()).Icon);
    }
    // The need.
    const Need need = NeedOf(statType);
    if (StatDisplayText) StatDisplayText->setText(engine::Localization::get(NameKeyOf(statType)));
    if (StatDisplayIcon) StatDisplayIcon->setSpriteName(IconOf(statType));
    if (StatDisplayBar) {
        // The need's minimum is handed over on a full rebuild only; RefreshStatsDisplay changes
        // just length and colour.
        StatDisplayBar->SetUpFlashing(need.min, kFlashTime);
        StatDisplayBar->SetProperBarLengthAndColor(need.value, need.max, 0);
    }
    // Only the need's tray.
    for (StatType s : {StatType::Health, StatType::Food, StatType::Hygiene, StatType::Fun})
        if (KelUIActionsMenu* tray = TrayOf(s)) tray->Hide();
    // All four trays have been hidden by now, so going from Food to Fun leaves no food tray on
    // screen.
    if (KelUIActionsMenu* tray = TrayOf(statType)) {
        tray->Show(need.value, need.max, KelUIActionsMenu::IncreaseOf(statType, animal), animal);
        tray->UpdateWarningIndicators(WarningOf(statType));
    }
    SetUpHireHelpButton();
    if (UpgradeButton) UpgradeButton->setActive(statType == StatType::Fun);
}

void KelUIStatsMenu::RefreshStatsDisplay() {
    if (!animal) return;
    const Need need = NeedOf(statType);
    if (StatDisplayBar) StatDisplayBar->SetProperBarLengthAndColor(need.value, need.max, 0);
    if (KelUIActionsMenu* tray = TrayOf(statType)) {
        // The tray has its own statValue, so the new value goes in before its bars and buttons are
        // set up again. The hire help button is not updated on this path; SetUpHireHelpButton does
        // that.
        tray->statValue = need.value;
        tray->SetUpBars();
        tray->SetUpButtons();
        tray->UpdateWarningIndicators(WarningOf(statType));
    }
}

void KelUIStatsMenu::SetUpHireHelpButton() {
    if (!HireHelpButton) return;
    // Hidden first, so each early return below leaves it hidden. A need at 80 of 100 gets past the
    // test and may show the button; one at 100 of 100 does not.
    HireHelpButton->setActive(false);
    if (!animal) return;
    const Need need = NeedOf(statType);
    if (need.value == need.max) return;
    HireHelpButton->setActive(KelGameManager::HireHelpEnabled());
    if (HireHelpButtonCostLabel) HireHelpButtonCostLabel->setText(std::to_string(KelGameManager::HireHelpEnabledCost()));
}

void KelUIStatsMenu::OnCloseButtonClicked() {
    if (KelUIController* c = ui()) c->ReturnToAnimalDetailsMenu(animal);
    if (gm() && gm()->cameraController) gm()->cameraController->SetCameraDefaultFov();
}

void KelUIStatsMenu::OnNameLabelClicked() {
    if (KelUIController* c = ui()) c->ShowChangeNameScreen(animal);
}

void KelUIStatsMenu::OnHireHelpButtonClicked() {
    if (!animal || !gm()) return;
    // Nothing about the animal changes until the coins are paid; a refused payment leaves the
    // button in place for another try.
    if (!KelGameManager::PayGoldCoins(KelGameManager::HireHelpEnabledCost(), true)) return;
    if (HireHelpButton) HireHelpButton->setActive(false);
    // Taken out of the member, so that a ClearAnimal during the calls below would not empty it
    // halfway.
    KelAnimal* a = animal;
    a->DisableAllMinigames();
    const KelAnimalStatus& s = a->Status();
    // Each request is the whole maximum and not the missing part: with Food at 30 of 100 it asks
    // for 100, not 70. What happens above the maximum is up to the animal's own methods.
    a->IncreaseAnimalFood(s.maxFood);
    a->IncreaseAnimalFun(s.maxFun);
    a->IncreaseAnimalHealth(s.maxHealth);
    a->IncreaseAnimalHygiene(s.maxHygiene);
    gm()->LevelUP();
    if (KelUIController* c = ui()) c->ShowNextLevelScreen(true, 0, a, nullptr);
}

void KelUIStatsMenu::OnUpgradeButtonClicked() {
    // The animal is sent off before the pen controller takes over for the upgrade.
    SendToCage(animal);
    if (gm() && gm()->penCustomizationController) gm()->penCustomizationController->UpgradeAnimalPenClicked();
}

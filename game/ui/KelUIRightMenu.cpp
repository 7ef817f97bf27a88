/*
 * Keeps the navigation column's selected button in step with the current screen and turns its
 * clicks into calls on the screen controller. start builds the table of normal and selected forms
 * that SelectButton looks up, and two members remember the pair selected now so that it can be put
 * back later. Click handlers do not touch the highlight themselves; they only ask the controller
 * for a screen.
 */
#include "game/ui/KelUIRightMenu.h"

#include "engine/core/log.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"
#include "game/core/ShopScreenType.h"
#include "game/ui/KelUIController.h"

namespace {

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

KelUIController* uiController() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->uiController : nullptr;
}

}  // namespace

void KelUIRightMenu::Show() { gameObject().setActive(true); }

void KelUIRightMenu::Hide() { gameObject().setActive(false); }

void KelUIRightMenu::SelectButton(RightMenuOption selectedOption) {
    // Has to come before the two members are overwritten, as they are the sole record of which
    // pair to restore. Choosing the option already selected ends in the same state.
    DeselectSelectedButton();
    // The table is filled in start, so a call before that throws here.
    const ButtonPair& pair = buttonsByOption.at(selectedOption);
    normalVersionOfSelectedButton = pair.first;
    selectedButton = pair.second;
    setActive(selectedButton, true);
    setActive(normalVersionOfSelectedButton, false);
}

void KelUIRightMenu::DeselectSelectedButton() {
    setActive(selectedButton, false);
    setActive(normalVersionOfSelectedButton, true);
}

// Recomputed from the animal controller on every call; without a manager or controller the marks
// go dark.
void KelUIRightMenu::UpdateAnimalWarningIndicator() {
    KelGameManager* gm = KelGameManager::instance.get();
    const bool warning = gm && gm->animalController && gm->animalController->AnyAnimalHasWarningStatus();
    for (engine::GameObject* indicator : animalButtonWarningIndicators) setActive(indicator, warning);
}

void KelUIRightMenu::OnShelterButtonClicked() {
    if (KelUIController* ui = uiController()) {
        // The old menu is hidden first, so that the call cannot hide the menu opened next.
        ui->HideActiveMenu();
        ui->ShowShelterMenu();
    }
}

void KelUIRightMenu::OnAnimalsMenuButtonClicked() {
    engine::Log::info("Animal button clicked");
    if (KelUIController* ui = uiController()) {
        ui->HideActiveMenu();
        ui->ShowAnimalsMenu();
    }
    engine::Log::info("Animal button finished");
}

void KelUIRightMenu::OnMapButtonClicked() {
    if (KelUIController* ui = uiController()) {
        // A screen that is not there yet leaves the current one as it is.
        if (ui->IsScreenBuilt(UIScreen::MapMenu)) ui->HideActiveMenu();
        ui->ShowMapMenu(false);
    }
}

void KelUIRightMenu::OnOfficeButtonClicked() {
    if (KelUIController* ui = uiController()) {
        // As with the map, an office that is not built leaves the current menu in place; the show
        // call is made either way.
        if (ui->IsScreenBuilt(UIScreen::OfficeMenu)) ui->HideActiveMenu();
        ui->ShowOfficeMenu();
    }
}

void KelUIRightMenu::OnShopButtonClicked() {
    // Unlike the other handlers, this one does not hide the active menu before opening the shop.
    if (KelUIController* ui = uiController()) ui->ShowPremiumShop(ShopScreenType::PremiumShopFromRightMenu);
}

void KelUIRightMenu::start() {
    // Shelter counts as selected from the beginning, so the first SelectButton has a pair to put
    // back.
    selectedButton = shelterButtonSelected;
    normalVersionOfSelectedButton = shelterButtonNormal;
    buttonsByOption[RightMenuOption::Shelter] = {shelterButtonNormal, shelterButtonSelected};
    buttonsByOption[RightMenuOption::Animals] = {animalsButtonNormal, animalsButtonSelected};
    buttonsByOption[RightMenuOption::Map] = {mapButtonNormal, mapButtonSelected};
    buttonsByOption[RightMenuOption::Office] = {officeButtonNormal, officeButtonSelected};
    UpdateAnimalWarningIndicator();
}

/*
 * Switches one screen between four tabs and a separate history view. ShowTab is where panels and
 * buttons change together: it closes the tab in currentTab, opens the new one, then records it and
 * resets the title. The history view is not a value of currentTab; historyTabActive tracks it and
 * decides what the back button does. While enabled, the menu listens for language changes to redo
 * its title.
 */
#include "game/economy/KelUIOfficeMenu.h"

#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelUIAdoptionHistoryTab.h"
#include "game/animals/KelUIAdoptionsTab.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelOfficeComputer.h"
#include "game/economy/KelUIStatisticsTab.h"
#include "game/economy/KelUIThrophiesTab.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIButton.h"

const char* KelUIOfficeMenu::TabTitleKey(OfficeTab tab) {
    switch (tab) {
        case OfficeTab::Office: return "UI.OFFICE";
        case OfficeTab::Statistics: return "UI.STATISTICS";
        case OfficeTab::Adoptions: return "UI.ADOPTIONS";
        case OfficeTab::Throphies: return "UI.THROPHIES";
    }
    return "UI.OFFICE";
}

BUI::UIButton* KelUIOfficeMenu::ButtonOf(OfficeTab tab) const {
    switch (tab) {
        case OfficeTab::Office: return OfficeButton;
        case OfficeTab::Statistics: return StatisticsButton;
        case OfficeTab::Adoptions: return AdoptionsButton;
        case OfficeTab::Throphies: return ThrophiesButton;
    }
    return nullptr;
}

// The button of the tab on display is faded to 0.4 alpha and made non-interactable, so it cannot
// be pressed again.
void KelUIOfficeMenu::SetSelected(OfficeTab tab, bool selected) {
    BUI::UIButton* b = ButtonOf(tab);
    if (!b) return;
    if (auto* image = b->gameObject().getComponent<engine::Image>()) {
        engine::Color c = image->color();
        c.a = selected ? selectedButtonAlpha : 1.f;
        image->setColor(c);
    }
    if (auto* button = b->gameObject().getComponent<engine::Button>()) button->setInteractable(!selected);
}

void KelUIOfficeMenu::ShowTab(OfficeTab tab) {
    // The old tab is closed before the new one opens, so asking for the tab already on display
    // hides and reshows it and still leaves it selected.
    SetSelected(currentTab, false);
    switch (currentTab) {
        case OfficeTab::Statistics:
            if (StatisticsTab) StatisticsTab->gameObject().setActive(false);
            break;
        case OfficeTab::Adoptions:
            if (AdoptionsTab) AdoptionsTab->Hide();
            break;
        case OfficeTab::Throphies:
            if (ThrophiesTab) ThrophiesTab->gameObject().setActive(false);
            break;
        case OfficeTab::Office: break;
    }
    SetSelected(tab, true);
    switch (tab) {
        case OfficeTab::Statistics:
            if (StatisticsTab) StatisticsTab->Show();
            break;
        case OfficeTab::Adoptions:
            if (AdoptionsTab) AdoptionsTab->Show();
            break;
        case OfficeTab::Throphies:
            if (ThrophiesTab) ThrophiesTab->Show();
            break;
        case OfficeTab::Office: break;
    }
    // SetTitle reads currentTab, so the assignment has to come first.
    currentTab = tab;
    SetTitle();
}

void KelUIOfficeMenu::SetTitle() {
    if (TabLabel) TabLabel->setText(engine::Localization::get(TabTitleKey(currentTab)));
}

void KelUIOfficeMenu::Show() {
    gameObject().setActive(true);
    if (officeComputer) officeComputer->SetOfficeViewActive(true);
    // Clears a history view left open earlier. It ends on the Adoptions tab, so Office must be
    // selected after it.
    LeaveHistoryView();
    ShowTab(OfficeTab::Office);
}

void KelUIOfficeMenu::LeaveHistoryView() {
    // Leaving the history view passes through the Adoptions tab.
    if (TabBar) TabBar->setActive(true);
    KelGameManager* gm = KelGameManager::instance.get();
    // The camera moves back only if the history view had moved it, so the flag is read before it
    // is cleared.
    if (historyTabActive && gm && gm->cameraController) gm->cameraController->MoveCameraToOfficePoint();
    historyTabActive = false;
    if (AdoptionHistoryTab) AdoptionHistoryTab->Hide();
    ShowTab(OfficeTab::Adoptions);
}

void KelUIOfficeMenu::OnAdoptionHistoryClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelAdoptionHistoryController* history = gm ? gm->adoptionHistoryController : nullptr;
    // With no adoptions there is no entry to show, so the click leaves the tab bar and camera
    // alone. A non-null history also means gm is non-null for the camera line below.
    if (!history || history->NumberOfAdoptions() == 0 || !AdoptionHistoryTab) return;
    if (TabBar) TabBar->setActive(false);
    // Hidden directly, without touching currentTab; ShowTab in LeaveHistoryView brings the panel
    // back.
    if (AdoptionsTab) AdoptionsTab->Hide();
    if (gm->cameraController) gm->cameraController->MoveCameraToHistoryPreviewPoint();
    historyTabActive = true;
    AdoptionHistoryTab->Show(history->GetNextAdoptionHistoryElement(-1));
}

void KelUIOfficeMenu::Hide() {
    if (officeComputer) officeComputer->SetOfficeViewActive(false);
}

void KelUIOfficeMenu::OnBackButtonClicked() {
    // From the history view, back goes one step to the Adoptions tab; a second press leaves the
    // office.
    if (historyTabActive) {
        LeaveHistoryView();
        return;
    }
    if (officeComputer) officeComputer->SetOfficeViewActive(false);
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->ShowShelterMenu();
}

void KelUIOfficeMenu::onEnable() {
    languageListener = engine::Localization::onLanguageChanged([this] { SetTitle(); });
}

void KelUIOfficeMenu::onDisable() { languageListener.reset(); }

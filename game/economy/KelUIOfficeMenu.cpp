#include "game/economy/KelUIOfficeMenu.h"

#include "engine/localization.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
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
    SetSelected(currentTab, false);
    switch (currentTab) {
        case OfficeTab::Statistics:
            if (StatisticsTab) StatisticsTab->gameObject().setActive(false);
            break;
        case OfficeTab::Adoptions:
            if (AdoptionsTab) AdoptionsTab->setActive(false);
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
            if (AdoptionsTab) AdoptionsTab->setActive(true);
            break;
        case OfficeTab::Throphies:
            if (ThrophiesTab) ThrophiesTab->Show();
            break;
        case OfficeTab::Office: break;
    }
    currentTab = tab;
    SetTitle();
}

void KelUIOfficeMenu::SetTitle() {
    if (TabLabel) TabLabel->setText(engine::Localization::get(TabTitleKey(currentTab)));
}

void KelUIOfficeMenu::Show() {
    gameObject().setActive(true);
    if (officeComputer) officeComputer->SetOfficeViewActive(true);
    // Leaving the history view passes through the Adoptions tab.
    ShowTab(OfficeTab::Adoptions);
    ShowTab(OfficeTab::Office);
}

void KelUIOfficeMenu::Hide() {
    if (officeComputer) officeComputer->SetOfficeViewActive(false);
}

void KelUIOfficeMenu::OnBackButtonClicked() {
    if (officeComputer) officeComputer->SetOfficeViewActive(false);
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->ShowShelterMenu();
}

void KelUIOfficeMenu::onEnable() {
    languageListener = engine::Localization::onLanguageChanged([this] { SetTitle(); });
}

void KelUIOfficeMenu::onDisable() { engine::Localization::removeOnLanguageChanged(languageListener); }

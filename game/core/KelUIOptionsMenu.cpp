/*
 * Drives the options screen by forwarding button presses to the controllers held by the game
 * manager and refreshing the labels from their answers. ShowMenu resets the per-visit state and
 * fills the labels. Language and quality steps change the value at once but only mark
 * saveRequired, and the close button then requests the save. A language listener redraws the
 * translated labels, and the tab methods switch between the options, reset and developer pages.
 */
#include "game/core/KelUIOptionsMenu.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/url_opener.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelDevMenu.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLanguageController.h"
#include "game/core/KelQualityController.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* manager() { return KelGameManager::instance.get(); }

// Shows `key` on the first text among the children of a switch.
void setSwitchLabel(engine::GameObject* button, const char* key) {
    if (!button) return;
    auto* label = button->getComponentInChildren<engine::TextLabel>(true);
    if (!label) return;
    // A label with LocalizedText receives the key itself. A plain label receives finished text in
    // the current language, which a later language change would leave outdated; the listener set
    // up in start redraws it.
    if (auto* localized = label->gameObject().getComponent<engine::LocalizedText>())
        localized->setKey(key);
    else
        label->setText(engine::Localization::get(key));
}
}  // namespace

bool KelUIOptionsMenu::IsShown() const { return gameObject().activeSelf(); }

void KelUIOptionsMenu::start() {
    // The language label needs no refresh here, since it shows a native name that is the same in
    // every language.
    languageListener_ = engine::Localization::onLanguageChanged([this] {
        UpdateMusicButtonUI();
        UpdateSFXButtonUI();
        UpdateQualityOptionUI();
    });
}

void KelUIOptionsMenu::onDestroy() {
    // The callback captures this, so the connection must end before the object does.
    languageListener_.reset();
}

void KelUIOptionsMenu::ShowMenu() {
    saveRequired = false;
    gameObject().setActive(true);
    KelGameManager* gm = manager();
    // Step 0 returns the current native name without moving on, though it also reapplies the
    // language. It runs before the other labels are filled, so they are looked up in that
    // language.
    if (gm && gm->languageController && LanguageSelectedOption)
        LanguageSelectedOption->setText(gm->languageController->CycleLocalization(0));
    UpdateQualityOptionUI();
    UpdateMusicButtonUI();
    UpdateSFXButtonUI();
    if (VersionNumberText) VersionNumberText->setText("V" + AppVersion);
    ShowOptionsTab();
    devMenuTapCounter = 0;
}

void KelUIOptionsMenu::HideMenu() { gameObject().setActive(false); }

void KelUIOptionsMenu::OnLanguageOptionChanged(int direction) {
    KelGameManager* gm = manager();
    if (!gm || !gm->languageController) return;
    const std::string name = gm->languageController->CycleLocalization(direction);
    if (LanguageSelectedOption) LanguageSelectedOption->setText(name);
    // The step has only set the value through the save link; this flag makes OnCloseButtonClicked
    // request the actual save.
    saveRequired = true;
}

void KelUIOptionsMenu::OnQualityOptionChanged(int direction) {
    KelGameManager* gm = manager();
    if (!gm || !gm->qualityController) return;
    const std::string key = gm->qualityController->CycleQualityLevel(direction);
    // An empty key means the step failed, so the label keeps its previous text.
    if (QualitySelectedOption && !key.empty()) QualitySelectedOption->setText(engine::Localization::get(key));
    saveRequired = true;
}

void KelUIOptionsMenu::OnMusicButtonClicked() {
    KelGameManager* gm = manager();
    if (gm && gm->audioController) gm->audioController->SwitchMusicOnStatus();
    UpdateMusicButtonUI();
}

void KelUIOptionsMenu::OnSfxButtonClicked() {
    KelGameManager* gm = manager();
    if (gm && gm->audioController) gm->audioController->SwitchSFXOnStatus();
    UpdateSFXButtonUI();
}

void KelUIOptionsMenu::UpdateMusicButtonUI() {
    try {
        KelGameManager* gm = manager();
        // With no game manager or audio controller the switch reads as off.
        const bool on = gm && gm->audioController && gm->audioController->MusicOn();
        setSwitchLabel(MusicButton, on ? "UI.MUSICON" : "UI.MUSICOFF");
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("Error Updating Music Button UI: ") + e.what());
    }
}

void KelUIOptionsMenu::UpdateSFXButtonUI() {
    try {
        KelGameManager* gm = manager();
        const bool on = gm && gm->audioController && gm->audioController->SFXOn();
        setSwitchLabel(SFXButton, on ? "UI.SFXON" : "UI.SFXOFF");
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("Error Updating SFX Button UI: ") + e.what());
    }
}

void KelUIOptionsMenu::UpdateQualityOptionUI() {
    KelGameManager* gm = manager();
    if (!gm || !gm->qualityController || !QualitySelectedOption) return;
    // Step 0 asks for the current option's key; it also applies that level again and passes it to
    // the save link.
    const std::string key = gm->qualityController->CycleQualityLevel(0);
    if (!key.empty()) QualitySelectedOption->setText(engine::Localization::get(key));
}

void KelUIOptionsMenu::OnConfirmResetButtonClicked() {
    KelGameManager* gm = manager();
    // Without a game manager nothing is reset, and the tutorial preferences stay as well.
    if (!gm) return;
    if (KelUIController* ui = gm->uiController) {
        // The interface returns to the shelter before the progress is reset below.
        ui->HideActiveMenu();
        ui->ShowShelterMenu();
    }
    // The screen shows and hides itself: it closes over the shelter it returns to.
    HideMenu();
    if (gm->databaseController) gm->databaseController->ResetProgress();
    // The purchase flags stay: they are paid entitlements, and a reset is no refund.
    for (const char* key : FirstPersonTutorialKeys) engine::Preferences::deleteKey(key);
}

void KelUIOptionsMenu::OnPrivacyPolicyButtonClicked() { engine::UrlOpener::open(PrivacyPolicyUrl); }

void KelUIOptionsMenu::OnRestorePurchasesButtonClicked() {
    KelGameManager* gm = manager();
    if (gm && gm->premiumShopController) gm->premiumShopController->RestorePurchases();
}

void KelUIOptionsMenu::OnVersionNumberClicked() {
    // The counter is compared before it is incremented: on the 20th tap it holds 19, and 19 >= 19
    // opens the page. It is not cleared here, so further taps ask again until ShowMenu sets it
    // back to 0.
    if (devMenuTapCounter++ >= DevMenuTaps - 1) ShowDevMenuTab();
}

void KelUIOptionsMenu::OnCloseButtonClicked() {
    KelGameManager* gm = manager();
    if (gm && gm->uiController) gm->uiController->HideOptionsMenu();
    // Skipped when neither language nor quality was stepped since the screen was opened.
    if (saveRequired && gm && gm->databaseController) gm->databaseController->SaveDatabase();
}

// Hides the other two pages before showing this one, so it serves both as the opening state and as
// the way back from the reset confirmation.
void KelUIOptionsMenu::ShowOptionsTab() {
    if (DevMenuTab) DevMenuTab->gameObject().setActive(false);
    if (ResetConfirmationTab) ResetConfirmationTab->setActive(false);
    if (OptionsTab) OptionsTab->setActive(true);
}

void KelUIOptionsMenu::ShowResetConfirmationTab() {
    if (DevMenuTab) DevMenuTab->gameObject().setActive(false);
    if (OptionsTab) OptionsTab->setActive(false);
    if (ResetConfirmationTab) ResetConfirmationTab->setActive(true);
}

void KelUIOptionsMenu::ShowDevMenuTab() {
    // The check sits here rather than in the tap handler, so other callers are held to it too.
    if (!DevMenuTab || !KelDevMenu::Enabled()) return;
    // The page opens without hiding the options or confirmation page; showing either of those
    // closes it again. SetUp runs once the page is active.
    DevMenuTab->gameObject().setActive(true);
    DevMenuTab->SetUp();
}

void KelUIOptionsMenu::EnableDebugModeButton(bool status) {
    if (DebugModeButton) DebugModeButton->setActive(status);
}

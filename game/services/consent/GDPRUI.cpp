#include "game/services/consent/GDPRUI.h"

#include <cmath>

#include "engine/core/preferences.h"
#include "engine/core/url_opener.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/services/consent/GDPRMain.h"
#include "game/ui/ShowCanvasMode.h"
#include "game/ui/UIMasterCanvas.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace Corvane::GDPR {

BUI::UIMasterCanvas* GDPRUI::Master() {
    if (!masterCanvas)
        if (KelGameManager* gm = KelGameManager::instance.get(); gm && gm->uiController)
            masterCanvas = gm->uiController->masterCanvas;
    return masterCanvas;
}

void GDPRUI::update() {
    // On the first frame, once every start has run: the screen controller's first show hides what is visible.
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        if (!GDPRMain::ConsentsGiven()) EnableGdprPanel(false);
        return;
    }
    // The screen stays until it is answered: a screen shown alone (the shelter menu after the boot, a tutorial
    // step) hides every canvas, this one included, so it comes back over them.
    if (open_ && canvasObject && !canvasObject->activeSelf() && Master())
        masterCanvas->Show(CanvasName, BUI::ShowCanvasMode::Additive);
}

void GDPRUI::ShowOnly(engine::GameObject* panel) {
    for (engine::GameObject* p : {_gdpr1Panel, _gdpr2Panel, _ageControlPanel})
        if (p) p->setActive(p == panel);
}

const char* GDPRUI::PanelName() const {
    if (!open_) return nullptr;
    if (_ageControlPanel && _ageControlPanel->activeSelf()) return "age";
    if (_gdpr2Panel && _gdpr2Panel->activeSelf()) return "data";
    if (_gdpr1Panel && _gdpr1Panel->activeSelf()) return "first";
    return nullptr;
}

void GDPRUI::EnableGdprPanel(bool isSecondLaunch) {
    ShowOnly(nullptr);
    if (Master()) masterCanvas->Show(CanvasName, BUI::ShowCanvasMode::Additive);
    open_ = true;
    _ageGiven = false;
    if (isSecondLaunch) {
        // The stored answers are the toggles' starting values.
        _analyticsConsentValue = GDPRMain::IsAnalyticsConsent();
        _advertisementConsentValue = GDPRMain::IsAdvertisementConsent();
    }
    _localization = std::make_unique<GDPRLocalization>(_gdprMain && _gdprMain->EnableDebugMessages);
    _localization->LoadLocalization(_gdprMain ? _gdprMain->LocalizationCsv : std::nullopt,
                                    _gdprMain ? _gdprMain->GameName : std::string());
    SetTexts();
    RefreshToggles();
    if (isSecondLaunch) {
        ShowOnly(_gdpr2Panel);
        return;
    }
    const bool eu = !_gdprMain || _gdprMain->IsEUPlayer();
    const int target = _gdprMain ? _gdprMain->TargetAge : 0;
    if (_gdprMain && _gdprMain->AgeControl && ((eu && target < 16) || (!eu && target < 13)))
        ShowOnly(_ageControlPanel);
    else
        ShowOnly(_gdpr1Panel);
}

void GDPRUI::SetTexts() {
    const auto set = [this](engine::TextLabel* label, const char* key) {
        if (label) label->setText(_localization->GetLocalizedString(key));
    };
    set(_gdpr1TopText, "gdpr_help_label");
    set(_gdpr1Description, "gdpr1_description3");
    set(_gdpr1PolicyPrivacy, "gdpr_policy_privacy");
    set(_gdpr1TermsOfService, "gdpr_terms_of_service");
    set(_gdpr1AcceptButton, "gdpr_accept_terms_button");
    set(_gdpr1ManageDataButton, "gdpr_manage_data_button");
    set(_gdpr2TopText, "gdpr3_top_label");
    set(_gdpr2AnalyticsLabel, "gdpr_analytics_support");
    set(_gdpr2AdvertisementLabel, "gdpr_advertising");
    set(_gdpr2AcceptButton, "gdpr_accept_button");
    set(_gdpr2BackButton, "gdpr_back_button");
    set(_analyticsToggleOn, "gdpr_toggle_on");
    set(_advertisementToggleOn, "gdpr_toggle_on");
    set(_analyticsToggleOff, "gdpr_toggle_off");
    set(_advertisementToggleOff, "gdpr_toggle_off");
    set(_ageChoiceLabel, "gdpr_age_check");
}

void GDPRUI::RefreshToggles() {
    const auto show = [](const std::array<engine::GameObject*, 2>& group, bool on) {
        if (group[0]) group[0]->setActive(on);
        if (group[1]) group[1]->setActive(!on);
    };
    show(_analyticsToggleGroups, _analyticsConsentValue);
    show(_advertisementToggleGroups, _advertisementConsentValue);
}

void GDPRUI::HandleToggleClick(bool isAnalyticsToggle) {
    bool& value = isAnalyticsToggle ? _analyticsConsentValue : _advertisementConsentValue;
    value = !value;
    RefreshToggles();
}

void GDPRUI::HandleAgeChoice(float value) {
    if (_ageText) _ageText->setText(value != 0 ? std::to_string(static_cast<int>(value)) : "_ _");
    _playerAge = static_cast<int>(std::trunc(value));
}

void GDPRUI::OnAgeAccept() {
    const bool eu = !_gdprMain || _gdprMain->IsEUPlayer();
    _ageGiven = true;
    if ((eu && _playerAge <= 15) || (!eu && _playerAge < 13)) {
        _analyticsConsentValue = _advertisementConsentValue = _isPlayerAnAdult = false;
        RefreshToggles();
    }
    if (_gdprMain && _gdprMain->ExpressGDPRPopup && _isPlayerAnAdult) {
        GDPRMain::HandleConsents(true, true, true);
        return;
    }
    if (_gdpr1ManageData) _gdpr1ManageData->setActive(_isPlayerAnAdult);
    ShowOnly(_gdpr1Panel);
}

void GDPRUI::OnAcceptConsentsClick() {
    // An age is recorded only when the player gave one (now or before).
    const bool ageKnown = _ageGiven || engine::Preferences::hasKey(GDPRMain::AppropriateAgeKey);
    const bool adult = _ageGiven ? _isPlayerAnAdult : GDPRMain::IsPlayerInAppropriateAge();
    GDPRMain::HandleConsents(_analyticsConsentValue, _advertisementConsentValue, adult, ageKnown);
}

void GDPRUI::OpenUrl(const std::string& url) {
    if (!url.empty()) engine::UrlOpener::open(url);
}

void GDPRUI::ShowDataManagement() { ShowOnly(_gdpr2Panel); }
void GDPRUI::ShowFirstPanel() { ShowOnly(_gdpr1Panel); }

void GDPRUI::Close() {
    open_ = false;
    if (Master()) masterCanvas->Hide(CanvasName);
}

}  // namespace Corvane::GDPR

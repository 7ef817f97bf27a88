/*
 * Runs the consent screen from its opening to the accepted answer. The first update opens it when
 * no consents are stored; EnableGdprPanel loads the texts, fills and lays out the panels and picks
 * the one to show. Clicks change only the answer fields until GDPRMain::HandleConsents receives
 * them, stores them and calls Close. While open_ is set, update brings a hidden canvas back and a
 * language change rewrites the texts.
 */
#include "game/services/consent/GDPRUI.h"

#include <cmath>

#include "engine/core/preferences.h"
#include "engine/core/url_opener.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/services/consent/GDPRMain.h"
#include "game/ui/ShowCanvasMode.h"
#include "game/ui/UIMasterCanvas.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

namespace Corvane::GDPR {

// The first canvas found is kept. Until the game manager and its controller exist this returns
// nullptr and the next call looks again, so callers test the result.
BUI::UIMasterCanvas* GDPRUI::Master() {
    if (!masterCanvas)
        if (KelGameManager* gm = KelGameManager::instance.get(); gm && gm->uiController)
            masterCanvas = gm->uiController->masterCanvas;
    return masterCanvas;
}

void GDPRUI::awake() {
    // The game's language stands for the device's: the open screen follows it.
    languageChanged_ = engine::Localization::onLanguageChanged([this] {
        // Before the first opening there is no table to read from.
        if (!open_ || !_localization) return;
        SetTexts();
        SetPartnerTexts();
    });
}

// The callback holds this component's pointer, so it must not outlive it.
void GDPRUI::onDestroy() { languageChanged_.disconnect(); }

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

// Compares each panel with the one asked for, so nullptr hides all three.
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
    // Forgets an age given in an earlier opening; OnAcceptConsentsClick then uses the stored one
    // unless the age panel is answered again.
    _ageGiven = false;
    if (isSecondLaunch) {
        // The stored answers are the toggles' starting values.
        _analyticsConsentValue = GDPRMain::IsAnalyticsConsent();
        _advertisementConsentValue = GDPRMain::IsAdvertisementConsent();
    }
    _localization = std::make_unique<GDPRLocalization>(_gdprMain && _gdprMain->EnableDebugMessages);
    _localization->LoadLocalization(_gdprMain ? _gdprMain->LocalizationCsv : std::nullopt,
                                    _gdprMain ? _gdprMain->GameName : std::string());
    // The order matters: SetTexts and FillPartners read the table just loaded, and LayOut needs
    // the lines and the spacing that FillPartners sets.
    SetTexts();
    FillPartners();
    LayOut();
    RefreshToggles();
    if (isSecondLaunch) {
        ShowOnly(_gdpr2Panel);
        return;
    }
    const bool eu = !_gdprMain || _gdprMain->IsEUPlayer();
    const int target = _gdprMain ? _gdprMain->TargetAge : 0;
    // The age is asked only when the game's target age lies below the region's limit, 16 in the EU
    // and 13 elsewhere. With a TargetAge of 14 an EU player gets the age panel and another player
    // the first panel; with the default of 16 neither is asked.
    if (_gdprMain && _gdprMain->AgeControl && ((eu && target < 16) || (!eu && target < 13)))
        ShowOnly(_ageControlPanel);
    else
        ShowOnly(_gdpr1Panel);
}

void GDPRUI::SetTexts() {
    // Reads _localization untested, so it must be set before SetTexts runs. A label that was not
    // given is skipped.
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

void GDPRUI::FillPartners() {
    // The lines are made once, since a second run would add them all again. With no partners the
    // flag stays unset, and the next opening tries again.
    if (_partnersPanelInitialized || !_gdprMain || !_partnerElementTemplate) return;
    const std::vector<GDPRMain::PartnerData> partners = _gdprMain->GetPartnersDataList();
    if (partners.empty()) return;
    for (const GDPRMain::PartnerData& partner : partners) {
        if (partner.PartnerName.empty()) continue;
        engine::GameObject* content = partner.IsAnalyticsPartner ? _analyticsPartnersContent : _advertisementPartnersContent;
        if (!content) continue;
        engine::TextLabel* label = _partnerElementTemplate(content);
        if (!label) continue;
        // A line with a link shows two rows of text, so it gets a size of its own, which LayOut
        // reads later.
        if (!partner.PartnerPolicyLink.empty())
            if (auto* r = label->gameObject().getComponent<engine::RectTransform>()) r->setSizeDelta({700, 90});
        partnerLines_.push_back({label, partner.PartnerName, partner.PartnerPolicyLink});
    }
    SetPartnerTexts();
    _layoutSpacing = 35;
    _partnersPanelInitialized = true;
}

void GDPRUI::SetPartnerTexts() {
    for (const PartnerLine& line : partnerLines_) {
        // A name that is a key of the table shows its text; any other name shows as it is.
        const std::string name = _localization ? _localization->GetLocalizedString(line.name) : std::string();
        line.label->setText("● " + (name.empty() ? line.name : name) + (line.link.empty() ? "" : "\n" + line.link));
    }
}

void GDPRUI::LayOut() {
    if (!_layoutGroup) return;
    const auto heightOf = [](engine::GameObject* o) {
        const auto* r = o->getComponent<engine::RectTransform>();
        return r ? r->sizeDelta().y : 0.f;
    };
    // A list's height is its lines', stacked from its top.
    for (engine::GameObject* content : {_analyticsPartnersContent, _advertisementPartnersContent}) {
        if (!content) continue;
        float height = 0;
        for (int i = 0; i < content->childCount(); ++i) height += heightOf(content->child(i));
        auto* r = content->getComponent<engine::RectTransform>();
        if (!r) continue;
        r->setSizeDelta({r->sizeDelta().x, height});
        // Positions count from the middle, upwards. Lines of 90 and 50 make a height of 140: y
        // starts at 70, the first line is centred at 25, y drops to -20 and the second is centred
        // at -45.
        float y = height / 2;
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* line = content->child(i);
            const float h = heightOf(line);
            if (auto* lr = line->getComponent<engine::RectTransform>()) lr->setAnchoredPosition({0, y - h / 2});
            y -= h;
        }
    }
    // The group comes after the lists because their new heights count in its total.
    float height = 0;
    int shown = 0;
    // Hidden children take no room, and the spacing goes before each shown child except the first,
    // where shown is still 0. Three rows of 100 with a spacing of 35 make 370, centred at 135, 0
    // and -135.
    for (int i = 0; i < _layoutGroup->childCount(); ++i)
        if (_layoutGroup->child(i)->activeSelf()) height += heightOf(_layoutGroup->child(i)) + (shown++ ? _layoutSpacing : 0);
    float y = height / 2;
    for (int i = 0; i < _layoutGroup->childCount(); ++i) {
        engine::GameObject* child = _layoutGroup->child(i);
        if (!child->activeSelf()) continue;
        const float h = heightOf(child);
        // Only the height changes here; the child keeps its own x.
        if (auto* r = child->getComponent<engine::RectTransform>()) r->setAnchoredPosition({r->anchoredPosition().x, y - h / 2});
        y -= h + _layoutSpacing;
    }
}

void GDPRUI::RefreshToggles() {
    const auto show = [](const std::array<engine::GameObject*, 2>& group, bool on) {
        if (group[0]) group[0]->setActive(on);
        if (group[1]) group[1]->setActive(!on);
    };
    show(_analyticsToggleGroups, _analyticsConsentValue);
    show(_advertisementToggleGroups, _advertisementConsentValue);
}

// Changes the field and the view only; nothing is stored until the player accepts.
void GDPRUI::HandleToggleClick(bool isAnalyticsToggle) {
    bool& value = isAnalyticsToggle ? _analyticsConsentValue : _advertisementConsentValue;
    value = !value;
    RefreshToggles();
}

void GDPRUI::HandleAgeChoice(float value) {
    if (_ageText) _ageText->setText(value != 0 ? std::to_string(static_cast<int>(value)) : "_ _");
    // The fraction is cut, not rounded: 15.9 becomes 15, which OnAgeAccept counts as under age in
    // the EU.
    _playerAge = static_cast<int>(std::trunc(value));
}

void GDPRUI::OnAgeAccept() {
    const bool eu = !_gdprMain || _gdprMain->IsEUPlayer();
    _ageGiven = true;
    // The same limits as for showing the age panel: 15 is under age in the EU but not elsewhere,
    // 12 is under age in both.
    if ((eu && _playerAge <= 15) || (!eu && _playerAge < 13)) {
        _analyticsConsentValue = _advertisementConsentValue = _isPlayerAnAdult = false;
        RefreshToggles();
    }
    // With the express popup an age above the limit answers everything: both consents are stored
    // as given and HandleConsents closes the screen, so no further panel is shown.
    if (_gdprMain && _gdprMain->ExpressGDPRPopup && _isPlayerAnAdult) {
        GDPRMain::HandleConsents(true, true, true);
        return;
    }
    // Under age the manage-data option is hidden, so the consents just turned off cannot be turned
    // on again from the first panel, and accepting there stores two refusals.
    if (_gdpr1ManageData) _gdpr1ManageData->setActive(_isPlayerAnAdult);
    ShowOnly(_gdpr1Panel);
}

void GDPRUI::OnAcceptConsentsClick() {
    // An age is recorded only when the player gave one (now or before).
    const bool ageKnown = _ageGiven || engine::Preferences::hasKey(GDPRMain::AppropriateAgeKey);
    // An age given in this opening wins over the stored one. With neither, adult is false, but
    // ageKnown is false too and keeps it from being stored.
    const bool adult = _ageGiven ? _isPlayerAnAdult : GDPRMain::IsPlayerInAppropriateAge();
    GDPRMain::HandleConsents(_analyticsConsentValue, _advertisementConsentValue, adult, ageKnown);
}

void GDPRUI::OpenUrl(const std::string& url) {
    if (!url.empty()) engine::UrlOpener::open(url);
}

void GDPRUI::ShowDataManagement() { ShowOnly(_gdpr2Panel); }
void GDPRUI::ShowFirstPanel() { ShowOnly(_gdpr1Panel); }

void GDPRUI::Close() {
    // Must be cleared, or the next update would show the hidden canvas again.
    open_ = false;
    if (Master()) masterCanvas->Hide(CanvasName);
}

}  // namespace Corvane::GDPR

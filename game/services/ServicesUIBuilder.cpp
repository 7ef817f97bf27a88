#include "game/services/ServicesUIBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/scene/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/GameSettings.h"
#include "game/services/consent/GDPRMain.h"
#include "game/services/consent/GDPRUI.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIBuildKit.h"
#include "game/ui/UIButton.h"

using engine::GameObject;
using namespace uikit;
using Corvane::GDPR::GDPRMain;
using Corvane::GDPR::GDPRUI;

namespace {

// A button whose label the consent table fills (not a localization key).
engine::TextLabel* tableButton(GameObject* parent, const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                               std::function<void()> onClick) {
    BUI::UIButton* b = button(parent, name, "", kCenter, pos, size, std::move(onClick));
    GameObject* label = b->gameObject().find("Label");
    return label ? label->getComponent<engine::TextLabel>() : text(&b->gameObject(), "Label", "", kCenter, {0, 0}, size, 36);
}

// One consent's row: its label and a toggle showing On or Off.
void toggleRow(GameObject* p, const std::string& name, float y, engine::TextLabel*& label,
               std::array<GameObject*, 2>& groups, engine::TextLabel*& on, engine::TextLabel*& off,
               std::function<void()> onClick) {
    label = text(p, name + "Label", "", kCenter, {-220, y}, {640, 90}, 38);
    BUI::UIButton* toggle = button(p, name + "Toggle", "", kCenter, {330, y}, {260, 100}, std::move(onClick));
    GameObject* t = &toggle->gameObject();
    groups[0] = imageRect(t, "On", "ConsentToggleOn", kCenter, {0, 0}, {250, 90});
    on = text(groups[0], "Text", "", kCenter, {0, 0}, {240, 80}, 34);
    groups[1] = imageRect(t, "Off", "ConsentToggleOff", kCenter, {0, 0}, {250, 90});
    off = text(groups[1], "Text", "", kCenter, {0, 0}, {240, 80}, 34);
}

}  // namespace

void ServicesUIBuilder::BuildConsentScreen(GameObject* c, KelUIController& ui) {
    GameObject* root = GameObject::create("GDPR");
    auto* gdprUi = root->addComponent<GDPRUI>();
    auto* main = root->addComponent<GDPRMain>();
    gdprUi->_gdprMain = main;
    gdprUi->canvasObject = c;
    main->LocalizationCsv = engine::Resources::loadText("gdpr_localization.csv");
    if (const auto settings = engine::Resources::loadText("gdpr")) {
        const auto j = nlohmann::json::parse(*settings, nullptr, false);
        if (j.is_object()) {
            main->GameName = j.value("gameName", "");
            main->AgeControl = j.value("ageControl", false);
            main->TargetAge = j.value("targetAge", 16);
            main->ExpressGDPRPopup = j.value("expressGdprPopup", false);
            gdprUi->termsUrl = j.value("termsOfServiceUrl", "");
        }
    }
    gdprUi->policyUrl = GameSettings::Load().privacyPolicyUrl;

    GameObject* first = panel(c, {1400, 860});
    first->setName("FirstPanel");
    gdprUi->_gdpr1Panel = first;
    gdprUi->_gdpr1TopText = text(first, "Title", "", kCenter, {0, 330}, {1300, 100}, 50);
    gdprUi->_gdpr1Description = text(first, "Description", "", kCenter, {0, 110}, {1250, 300}, 34);
    gdprUi->_gdpr1PolicyPrivacy = tableButton(first, "PolicyButton", {-300, -110}, {520, 90},
                                              [gdprUi] { gdprUi->OpenUrl(gdprUi->policyUrl); });
    gdprUi->_gdpr1TermsOfService = tableButton(first, "TermsButton", {300, -110}, {520, 90},
                                               [gdprUi] { gdprUi->OpenUrl(gdprUi->termsUrl); });
    gdprUi->_gdpr1ManageDataButton = tableButton(first, "ManageDataButton", {-300, -290}, {520, 120},
                                                 [gdprUi] { gdprUi->ShowDataManagement(); });
    gdprUi->_gdpr1ManageData = first->find("ManageDataButton");
    // A link without an address is not offered.
    if (gdprUi->policyUrl.empty()) first->find("PolicyButton")->setActive(false);
    if (gdprUi->termsUrl.empty()) first->find("TermsButton")->setActive(false);
    gdprUi->_gdpr1AcceptButton =
        tableButton(first, "AcceptButton", {300, -290}, {520, 120}, [gdprUi] { gdprUi->OnAcceptConsentsClick(); });

    GameObject* data = panel(c, {1400, 860});
    data->setName("DataPanel");
    gdprUi->_gdpr2Panel = data;
    gdprUi->_gdpr2TopText = text(data, "Title", "", kCenter, {0, 330}, {1300, 100}, 50);
    toggleRow(data, "Analytics", 130, gdprUi->_gdpr2AnalyticsLabel, gdprUi->_analyticsToggleGroups,
              gdprUi->_analyticsToggleOn, gdprUi->_analyticsToggleOff, [gdprUi] { gdprUi->HandleToggleClick(true); });
    toggleRow(data, "Advertisement", -20, gdprUi->_gdpr2AdvertisementLabel, gdprUi->_advertisementToggleGroups,
              gdprUi->_advertisementToggleOn, gdprUi->_advertisementToggleOff,
              [gdprUi] { gdprUi->HandleToggleClick(false); });
    gdprUi->_gdpr2BackButton =
        tableButton(data, "BackButton", {-300, -290}, {520, 120}, [gdprUi] { gdprUi->ShowFirstPanel(); });
    gdprUi->_gdpr2AcceptButton =
        tableButton(data, "AcceptButton", {300, -290}, {520, 120}, [gdprUi] { gdprUi->OnAcceptConsentsClick(); });

    GameObject* age = panel(c, {1100, 700});
    age->setName("AgePanel");
    gdprUi->_ageControlPanel = age;
    gdprUi->_ageChoiceLabel = text(age, "Title", "", kCenter, {0, 240}, {1000, 100}, 48);
    GameObject* bar = imageRect(age, "AgeSlider", "BarBackground", kCenter, {0, 60}, {800, 60});
    auto* slider = bar->addComponent<engine::Slider>();
    slider->setRange(0, 99);
    slider->setWholeNumbers(true);
    slider->setValueWithoutNotify(0);
    slider->onValueChanged().connect([gdprUi](float v) { gdprUi->HandleAgeChoice(v); });
    gdprUi->_ageSlider = slider;
    button(age, "OlderButton", "", kCenter, {300, -60}, {120, 100}, [slider] { slider->setValue(slider->value() + 1); });
    button(age, "YoungerButton", "", kCenter, {-300, -60}, {120, 100}, [slider] { slider->setValue(slider->value() - 1); });
    gdprUi->_ageText = text(age, "Age", "", kCenter, {0, -60}, {300, 100}, 48);
    gdprUi->_ageText->setText("_ _");
    button(age, "OkButton", "UI.OK", kCenter, {0, -240}, {360, 110}, [gdprUi] { gdprUi->OnAgeAccept(); });
    (void)ui;  // the consent screen finds the master canvas when it opens
    first->setActive(false);
    data->setActive(false);
    age->setActive(false);
}

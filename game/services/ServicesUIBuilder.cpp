/*
 * Builds the consent screen and the three content-download screens in code, leaving their panels
 * switched off. For consent, GDPRMain receives the settings and partners, while GDPRUI receives
 * pointers to the widgets and handles the clicks. Each download screen is a component on its own
 * panel and is handed to the scene's KelAssetsController, which must therefore exist before these
 * builders run. Most consent labels start empty, because the consent table supplies their text.
 */
#include "game/services/ServicesUIBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/GameSettings.h"
#include "game/services/consent/GDPRMain.h"
#include "game/services/consent/GDPRUI.h"
#include "game/services/platform/KelAdditionalContentScreens.h"
#include "game/services/platform/KelAssetsController.h"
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
    // If the button has no child named Label, one of the button's own size is added, so the caller
    // has a label to fill.
    return label ? label->getComponent<engine::TextLabel>() : text(&b->gameObject(), "Label", "", kCenter, {0, 0}, size, 36);
}

// One consent's row: its label and a toggle showing On or Off.
void toggleRow(GameObject* layout, const std::string& name, engine::TextLabel*& label,
               std::array<GameObject*, 2>& groups, engine::TextLabel*& on, engine::TextLabel*& off,
               std::function<void()> onClick) {
    // label, on and off are references to the caller's fields and are filled here, so one helper
    // serves both consents.
    GameObject* row = rect(layout, name + "Row", kCenter, {0, 0}, {1300, 100});
    label = text(row, name + "Label", "", kCenter, {-220, 0}, {640, 90}, 38);
    BUI::UIButton* toggle = button(row, name + "Toggle", "", kCenter, {330, 0}, {260, 100}, std::move(onClick));
    GameObject* t = &toggle->gameObject();
    // The order matters to whoever indexes groups: 0 is the On picture and 1 the Off one. Both lie
    // at the same spot on the toggle, so they overlap when both are active.
    groups[0] = imageRect(t, "On", "ConsentToggleOn", kCenter, {0, 0}, {250, 90});
    on = text(groups[0], "Text", "", kCenter, {0, 0}, {240, 80}, 34);
    groups[1] = imageRect(t, "Off", "ConsentToggleOff", kCenter, {0, 0}, {250, 90});
    off = text(groups[1], "Text", "", kCenter, {0, 0}, {240, 80}, 34);
}

// The partners of the services, as written in the settings (a name may be a key of the consent table).
std::vector<GDPRMain::PartnerData> partners(const nlohmann::json& settings) {
    std::vector<GDPRMain::PartnerData> list;
    // The key is checked first because reading a missing key from a const json object is not
    // allowed. Without a partners array the list is empty.
    if (!settings.contains("partners") || !settings["partners"].is_array()) return list;
    for (const auto& p : settings["partners"]) {
        // Entries that are not objects are passed over: [{"name": "A"}, 5] gives one partner, with
        // an empty link and analytics false.
        if (!p.is_object()) continue;
        GDPRMain::PartnerData d;
        d.PartnerName = p.value("name", "");
        d.PartnerPolicyLink = p.value("policyLink", "");
        d.IsAnalyticsPartner = p.value("analytics", false);
        list.push_back(std::move(d));
    }
    return list;
}

}  // namespace

void ServicesUIBuilder::BuildConsentScreen(GameObject* c, KelUIController& ui) {
    // The logic lives on an object of its own, not on the canvas; canvasObject is its link to the
    // canvas. The button lambdas below keep the raw gdprUi pointer, so this object must live as
    // long as the buttons can be clicked.
    GameObject* root = GameObject::create("GDPR");
    auto* gdprUi = root->addComponent<GDPRUI>();
    auto* main = root->addComponent<GDPRMain>();
    gdprUi->_gdprMain = main;
    gdprUi->canvasObject = c;
    main->LocalizationCsv = engine::Resources::loadText("gdpr_localization.csv");
    if (const auto settings = engine::Resources::loadText("gdpr")) {
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object. The fields below then keep their defaults, as they do when the text is missing.
        const auto j = nlohmann::json::parse(*settings, nullptr, false);
        if (j.is_object()) {
            main->GameName = j.value("gameName", "");
            main->AgeControl = j.value("ageControl", false);
            main->TargetAge = j.value("targetAge", 16);
            main->ExpressGDPRPopup = j.value("expressGdprPopup", false);
            gdprUi->termsUrl = j.value("termsOfServiceUrl", "");
            main->_partnersData = partners(j);
        }
    }
    // The policy address comes from the game settings, the terms address from the consent
    // settings. Both must be set before the link buttons are checked below.
    gdprUi->policyUrl = GameSettings::Load().privacyPolicyUrl;

    GameObject* first = panel(c, {1400, 860});
    first->setName("FirstPanel");
    gdprUi->_gdpr1Panel = first;
    gdprUi->_gdpr1TopText = text(first, "Title", "", kCenter, {0, 330}, {1300, 100}, 50);
    gdprUi->_gdpr1Description = text(first, "Description", "", kCenter, {0, 110}, {1250, 300}, 34);
    // The lambda reads the address from gdprUi when clicked rather than keeping a copy from build
    // time.
    gdprUi->_gdpr1PolicyPrivacy = tableButton(first, "PolicyButton", {-300, -110}, {520, 90},
                                              [gdprUi] { gdprUi->OpenUrl(gdprUi->policyUrl); });
    gdprUi->_gdpr1TermsOfService = tableButton(first, "TermsButton", {300, -110}, {520, 90},
                                               [gdprUi] { gdprUi->OpenUrl(gdprUi->termsUrl); });
    gdprUi->_gdpr1ManageDataButton = tableButton(first, "ManageDataButton", {-300, -290}, {520, 120},
                                                 [gdprUi] { gdprUi->ShowDataManagement(); });
    // tableButton returns only the label, so the button object is looked up by the name given
    // above; the two names must match.
    gdprUi->_gdpr1ManageData = first->find("ManageDataButton");
    // A link without an address is not offered.
    if (gdprUi->policyUrl.empty()) first->find("PolicyButton")->setActive(false);
    if (gdprUi->termsUrl.empty()) first->find("TermsButton")->setActive(false);
    gdprUi->_gdpr1AcceptButton =
        tableButton(first, "AcceptButton", {300, -290}, {520, 120}, [gdprUi] { gdprUi->OnAcceptConsentsClick(); });

    GameObject* data = panel(c, {1400, 1000});
    data->setName("DataPanel");
    gdprUi->_gdpr2Panel = data;
    gdprUi->_gdpr2TopText = text(data, "Title", "", kCenter, {0, 410}, {1300, 100}, 50);
    // The two consents, each with its partners under it, stacked between the title and the buttons.
    GameObject* layout = rect(data, "Layout", kCenter, {0, 35}, {1300, 640});
    // With centred rects the layout runs from 355 down to -285. That keeps it clear of the title,
    // which ends at 360, and of the buttons, which start at -340.
    gdprUi->_layoutGroup = layout;
    // The flag names the consent that was clicked: true for analytics, false for advertisement.
    toggleRow(layout, "Analytics", gdprUi->_gdpr2AnalyticsLabel, gdprUi->_analyticsToggleGroups,
              gdprUi->_analyticsToggleOn, gdprUi->_analyticsToggleOff, [gdprUi] { gdprUi->HandleToggleClick(true); });
    // Starts with no height, because the partner rows are made only when the panel opens.
    gdprUi->_analyticsPartnersContent = rect(layout, "AnalyticsPartners", kCenter, {0, 0}, {1300, 0});
    toggleRow(layout, "Advertisement", gdprUi->_gdpr2AdvertisementLabel, gdprUi->_advertisementToggleGroups,
              gdprUi->_advertisementToggleOn, gdprUi->_advertisementToggleOff,
              [gdprUi] { gdprUi->HandleToggleClick(false); });
    gdprUi->_advertisementPartnersContent = rect(layout, "AdvertisementPartners", kCenter, {0, 0}, {1300, 0});
    // The template is a function, not an object to copy: each call makes a new empty line under
    // the given parent.
    gdprUi->_partnerElementTemplate = [](GameObject* parent) {
        engine::TextLabel* line = text(parent, "Partner", "", kCenter, {0, 0}, {1100, 46}, 30);
        line->setAlignment(engine::TextAlignment::Left);
        line->setColor(kInkOnLightCards);  // the rows are made when the panel opens, after the screen was inked
        return line;
    };
    gdprUi->_gdpr2BackButton =
        tableButton(data, "BackButton", {-300, -400}, {520, 120}, [gdprUi] { gdprUi->ShowFirstPanel(); });
    // Accepting here and on the first panel runs the same handler.
    gdprUi->_gdpr2AcceptButton =
        tableButton(data, "AcceptButton", {300, -400}, {520, 120}, [gdprUi] { gdprUi->OnAcceptConsentsClick(); });

    GameObject* age = panel(c, {1100, 700});
    age->setName("AgePanel");
    gdprUi->_ageControlPanel = age;
    gdprUi->_ageChoiceLabel = text(age, "Title", "", kCenter, {0, 240}, {1000, 100}, 48);
    GameObject* bar = imageRect(age, "AgeSlider", "BarBackground", kCenter, {0, 60}, {800, 60});
    auto* slider = bar->addComponent<engine::Slider>();
    slider->setRange(0, 99);
    slider->setWholeNumbers(true);
    // Set without notifying and before the handler is connected, so building the panel does not
    // count as choosing an age.
    slider->setValueWithoutNotify(0);
    slider->onValueChanged().connect([gdprUi](float v) { gdprUi->HandleAgeChoice(v); });
    gdprUi->_ageSlider = slider;
    // The two buttons step the slider itself, from 17 to 18 for instance, so there is a single
    // value for the age however it is chosen.
    button(age, "OlderButton", "", kCenter, {300, -60}, {120, 100}, [slider] { slider->setValue(slider->value() + 1); });
    button(age, "YoungerButton", "", kCenter, {-300, -60}, {120, 100}, [slider] { slider->setValue(slider->value() - 1); });
    gdprUi->_ageText = text(age, "Age", "", kCenter, {0, -60}, {300, 100}, 48);
    // A placeholder for an age not chosen yet, which the slider's starting 0 would not show.
    gdprUi->_ageText->setText("_ _");
    // Unlike the labels from the consent table, this one is a localization key.
    button(age, "OkButton", "UI.OK", kCenter, {0, -240}, {360, 110}, [gdprUi] { gdprUi->OnAgeAccept(); });
    (void)ui;  // the consent screen finds the master canvas when it opens
    first->setActive(false);
    data->setActive(false);
    age->setActive(false);
}

namespace {

// The scene's assets controller (made before the interface; the game manager knows it only once awake).
KelAssetsController* assets() {
    // Gives null when no scene is active or the scene has no controller, so callers check before
    // handing over their screen.
    engine::Scene* scene = engine::SceneManager::activeScene();
    return scene ? scene->findObjectOfType<KelAssetsController>(true) : nullptr;
}

// The screen's component on a panel of the canvas; the panel starts off.
template <class Screen>
Screen* contentScreen(GameObject* c, engine::Vector2 size) {
    GameObject* p = panel(c, size);
    auto* screen = p->addComponent<Screen>();
    // Each Screen type must have a static CanvasName as well as the canvasName field filled from
    // it.
    screen->canvasName = Screen::CanvasName;
    p->setActive(false);
    return screen;
}

}  // namespace

void ServicesUIBuilder::BuildAdditionalContentRequired(GameObject* c, KelUIController& ui) {
    auto* screen = contentScreen<KelAdditionalContentRequiredScreen>(c, {1200, 620});
    GameObject* p = &screen->gameObject();
    text(p, "Title", "UI.ADDITIONALCONTENT_TITLE", kCenter, {0, 220}, {1100, 100}, 50);
    screen->mainText = text(p, "Description", "", kCenter, {0, 40}, {1080, 220}, 38);
    // The buttons get no click action here; the screen receives pointers to them instead.
    screen->cancelButton = button(p, "CancelButton", "UI.CANCEL", kCenter, {-270, -210}, {420, 120}, nullptr);
    backButton(ui, screen->cancelButton);
    screen->continueButton = button(p, "ContinueButton", "UI.DOWNLOAD", kCenter, {270, -210}, {420, 120}, nullptr);
    // Without a controller the screen is still built, but nothing is told about it.
    if (KelAssetsController* a = assets()) a->downloadInfoScreen = screen;
}

void ServicesUIBuilder::BuildAdditionalContentError(GameObject* c, KelUIController& ui) {
    auto* screen = contentScreen<KelAdditionalContentErrorScreen>(c, {1100, 560});
    GameObject* p = &screen->gameObject();
    text(p, "Title", "UI.ADDITIONALCONTENT_TITLE", kCenter, {0, 190}, {1000, 100}, 50);
    text(p, "Message", "UI.ADDITIONALCONTENTERROR", kCenter, {0, 20}, {1000, 220}, 38);
    screen->continueButton = button(p, "ContinueButton", "UI.OK", kCenter, {0, -190}, {420, 120}, nullptr);
    // This screen has a single button, so that one also goes to backButton, where the download
    // question passes Cancel.
    backButton(ui, screen->continueButton);
    if (KelAssetsController* a = assets()) a->errorScreen = screen;
}

// The interface controller is unused: this screen has no buttons, so there is none to pass to
// backButton.
void ServicesUIBuilder::BuildDownloadingAdditionalContent(GameObject* c, KelUIController&) {
    auto* screen = contentScreen<KelDownloadingAdditionalContentScreen>(c, {1500, 520});
    GameObject* p = &screen->gameObject();
    text(p, "Title", "UI.DOWNLOADINGADDITIONALCONTENT", kCenter, {0, 170}, {1400, 100}, 50);
    // The bar is as wide as the fill's width change that empties it.
    GameObject* bar = imageRect(p, "Bar", "BarBackground", kCenter, {0, 10}, {-screen->minSliderSizeDelta, 70});
    GameObject* fill = stretched(bar, "Fill");
    image(fill, "BarForeground");
    auto* fillRect = fill->getComponent<engine::RectTransform>();
    // With the pivot on the left edge, the fill grows to the right while its left end stays put.
    fillRect->setPivot({0, 0.5f});
    // The fill's width is the bar's width plus this change, so the value must be negative. If it
    // were -1000, the bar would be 1000 wide: -1000 shows nothing, -500 half and 0 a full bar.
    fillRect->setSizeDelta({screen->minSliderSizeDelta, 0});
    screen->sliderRect = fillRect;
    screen->downloadingSizeProgressText = text(p, "Size", "", kCenter, {-300, -130}, {560, 90}, 40);
    screen->downloadingPercentProgressText = text(p, "Percent", "", kCenter, {300, -130}, {560, 90}, 40);
    // Called once the fill and both texts are assigned, so the screen starts at zero progress.
    screen->UpdateProgress(0, 0);
    if (KelAssetsController* a = assets()) a->downloadingScreen = screen;
}

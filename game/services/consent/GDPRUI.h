#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

#include "engine/scene/object.h"
#include "game/services/consent/GDPRLocalization.h"

namespace engine {
class TextLabel;
class Slider;
}  // namespace engine
namespace BUI {
class UIMasterCanvas;
}

namespace Corvane::GDPR {

class GDPRMain;

// The consent screen: the first panel (accept, or manage the data), the data-management panel with the two
// toggles, and the age panel. It lies on the canvas "UI_GDPR" of the answer layer.
class GDPRUI : public engine::Component {
public:
    static constexpr const char* CanvasName = "UI_GDPR";

    GDPRMain* _gdprMain = nullptr;
    // The interface's master canvas (the screen controller's, when not given).
    BUI::UIMasterCanvas* masterCanvas = nullptr;
    BUI::UIMasterCanvas* Master();
    // The canvas "UI_GDPR".
    engine::GameObject* canvasObject = nullptr;
    engine::GameObject* _gdpr1Panel = nullptr;
    engine::GameObject* _gdpr2Panel = nullptr;
    engine::GameObject* _ageControlPanel = nullptr;
    engine::GameObject* _gdpr1ManageData = nullptr;
    std::unique_ptr<GDPRLocalization> _localization;
    bool _analyticsConsentValue = true;
    bool _advertisementConsentValue = true;
    // Element 0 shows while the value is on, element 1 while it is off.
    std::array<engine::GameObject*, 2> _analyticsToggleGroups{};
    std::array<engine::GameObject*, 2> _advertisementToggleGroups{};
    engine::TextLabel* _ageText = nullptr;
    engine::Slider* _ageSlider = nullptr;
    int _playerAge = 17;
    bool _isPlayerAnAdult = true;
    // The age panel was answered in this opening of the screen.
    bool _ageGiven = false;
    std::string policyUrl, termsUrl;
    // The partner lists: the vertical layout holding them (the rows and lists, stacked from its top), the parents of
    // the two lists and the maker of one partner line.
    engine::GameObject* _layoutGroup = nullptr;
    engine::GameObject* _analyticsPartnersContent = nullptr;
    engine::GameObject* _advertisementPartnersContent = nullptr;
    std::function<engine::TextLabel*(engine::GameObject* parent)> _partnerElementTemplate;
    float _layoutSpacing = 0;
    bool _partnersPanelInitialized = false;

    // The texts, key -> label (set by the builder, filled from the table on opening).
    engine::TextLabel *_gdpr1TopText = nullptr, *_gdpr1Description = nullptr, *_gdpr1PolicyPrivacy = nullptr,
                      *_gdpr1TermsOfService = nullptr, *_gdpr1AcceptButton = nullptr,
                      *_gdpr1ManageDataButton = nullptr, *_gdpr2TopText = nullptr, *_gdpr2AnalyticsLabel = nullptr,
                      *_gdpr2AdvertisementLabel = nullptr, *_gdpr2AcceptButton = nullptr, *_gdpr2BackButton = nullptr,
                      *_analyticsToggleOn = nullptr, *_analyticsToggleOff = nullptr,
                      *_advertisementToggleOn = nullptr, *_advertisementToggleOff = nullptr,
                      *_ageChoiceLabel = nullptr;

    // Opens the screen: on the data-management panel for a second opening, else on the age or the first panel.
    void EnableGdprPanel(bool isSecondLaunch);
    void OnAcceptConsentsClick();
    void HandleToggleClick(bool isAnalyticsToggle);
    void HandleAgeChoice(float value);
    void OnAgeAccept();
    void OpenUrl(const std::string& url);
    // The first panel's manage-data option and the data-management panel's back button.
    void ShowDataManagement();
    void ShowFirstPanel();
    void Close();
    bool IsOpen() const { return open_; }
    // Which panel is up: "first", "data", "age" or none.
    const char* PanelName() const;

protected:
    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    void SetTexts();
    // Fills the partner lists once, when there are partners; a partner's name may be a key of the table.
    void FillPartners();
    void SetPartnerTexts();
    void LayOut();
    void ShowOnly(engine::GameObject* panel);
    void RefreshToggles();
    bool open_ = false;
    bool firstFrameDone_ = false;
    struct PartnerLine {
        engine::TextLabel* label;
        std::string name, link;
    };
    std::vector<PartnerLine> partnerLines_;
    engine::Connection languageChanged_;
};

}  // namespace Corvane::GDPR

#pragma once
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/ui/UIScreen.h"

namespace engine {
class TextLabel;
}
namespace BUI {
class UIButton;
}

/// Asked when a location or a search needs a better car: from this level to the next, and the
/// way to the car-upgrade menu.
class KelUICarUpgradePopup : public engine::Component {
public:
    BUI::UIButton* confirmButton = nullptr;
    BUI::UIButton* refuseButton = nullptr;
    engine::TextLabel* fromLevelText = nullptr;
    engine::TextLabel* toLevelText = nullptr;
    /// The screen the pop-up was opened from.
    UIScreen from = UIScreen::MapMenu;

    /// Opens it; without `showNoButton` the only answer is the way to the menu.
    void Show(bool showNoButton, UIScreen from);
    void Hide();
    void OnConfirmButtonClicked();
    void OnRefuseButtonClicked();
    bool IsShown() const;

private:
    engine::Connection confirm_, refuse_;
};

#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/rescue/car/KelUIUpgradeCarMenuElement.h"
#include "game/ui/UIScreen.h"

namespace BUI {
class UIButton;
}

/// The car levels as cards in a row: the owned ones, the one for sale now and the locked ones.
class KelUIUpgradeCarMenu : public engine::Component {
public:
    using States = KelUIUpgradeCarMenuElement::States;

    std::map<States, KelUIUpgradeCarMenuElement::StateProperties> statePropertiesMap;
    engine::GameObject* elementsContainer = nullptr;
    /// Makes one card under the container.
    std::function<KelUIUpgradeCarMenuElement*(engine::GameObject* container)> elementTemplate;
    std::vector<KelUIUpgradeCarMenuElement*> elements;
    BUI::UIButton* backButton = nullptr;
    /// The scroll view's viewport and its content (the cards' row).
    engine::GameObject* viewport = nullptr;
    engine::GameObject* content = nullptr;
    /// The screen the menu was opened from (the HUD comes back by it).
    UIScreen LastFrom = UIScreen::ShelterMenu;

    const std::map<States, KelUIUpgradeCarMenuElement::StateProperties>& StatePropertiesMap() const {
        return statePropertiesMap;
    }
    const KelUIUpgradeCarMenuElement::StateProperties* StatePropertiesOf(States state) const;
    void Show(std::function<void()> onBackClicked, UIScreen lastFrom);
    void Rerender();
    /// Scrolls the row so that the current level's card is in view.
    void MoveContentToCenter(int carLevel, int count);
    void Hide();
    void OnCarElementClicked(const KelCarLevelSo& carLevelSo);
    bool IsShown() const;

private:
    engine::Connection back_;
};

/// The car has driven in: a word of it and the way back to the shelter.
class KelUIUpgradeCarCompleteScreen : public engine::Component {
public:
    void OnConfirmClicked();
};

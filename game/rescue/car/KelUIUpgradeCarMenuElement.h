#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/rescue/car/KelCarLevelSo.h"

namespace engine {
class Image;
class TextLabel;
}
namespace BUI {
class UIButton;
}
class KelUIUpgradeCarMenu;

/// One car level in the upgrade menu: owned, for sale now with its price, or locked with a darkened car.
class KelUIUpgradeCarMenuElement : public engine::Component {
public:
    enum class States { Unlocked = 0, AvailableToBuy = 1, Locked = 2 };
    /// The pictures and status text of a state.
    struct StateProperties {
        std::string backgroundSprite;
        std::string headerSprite;
        std::string speciesSprite;
        std::string textKey;
    };
    /// The material value that darkens a locked car.
    static constexpr const char* GradBlend = "_GradBlend";

    engine::Image* backgroundImage = nullptr;
    engine::Image* headerImage = nullptr;
    engine::Image* speciesImage = nullptr;
    engine::TextLabel* levelText = nullptr;
    engine::TextLabel* statusText = nullptr;
    engine::GameObject* ownedIcon = nullptr;
    engine::GameObject* upgradeButtonObject = nullptr;
    engine::GameObject* lockedIcon = nullptr;
    engine::TextLabel* buyButtonCurrencyText = nullptr;
    engine::GameObject* buyButtonMoneyIcon = nullptr;
    engine::GameObject* buyButtonCoinsIcon = nullptr;
    engine::Image* carImage = nullptr;
    engine::GameObject* lockedCarImageQuestionMark = nullptr;
    engine::GameObject* speciesContainer = nullptr;
    /// Makes one species icon under the container (its first child carries the image).
    std::function<engine::GameObject*(engine::GameObject* container)> speciesTemplate;
    BUI::UIButton* upgradeButton = nullptr;
    /// The menu whose state pictures the card takes.
    KelUIUpgradeCarMenu* menu = nullptr;

    States state = States::Locked;
    std::function<void(const KelCarLevelSo&)> upgradeButtonClicked;
    KelCarLevelSo carLevelSo;
    std::vector<engine::Image*> speciesImages;

    void Setup(int playerCarLevel, const KelCarLevelSo& level, std::function<void(const KelCarLevelSo&)> clicked);
    void SetupButton(int playerCarLevel, const KelCarLevelSo::CarUpgradeCost& cost);
    void SetupLevelText(int level);
    void SetupStateObjects(int playerCarLevel);
    void SetupCarImage(States state, const std::string& sprite);
    void SetupSpecies(const std::vector<Species>& species);
    void OnUpgradeButtonClicked();

private:
    engine::Connection click_;
    bool initialized = false;
    // The price and the state's words follow a change of language while the menu is open.
    int shownPlayerCarLevel = 0;
    engine::ScopedConnection languageListener;
};

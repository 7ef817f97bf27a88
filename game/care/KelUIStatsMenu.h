#pragma once
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/StatType.h"

class KelAnimal;
class KelUIBar;
class KelUIActionsMenu;
class KelUIHealthActionsMenu;
class KelUIFoodActionsMenu;
class KelUIHygieneActionsMenu;
class KelUIFunActionsMenu;
namespace engine {
class Image;
class TextLabel;
}

// The stats menu of one animal's need: name, need bar, the need's care tray,
// hire help and, on Fun, the pen upgrade.
class KelUIStatsMenu : public engine::Component {
public:
    StatType statType = StatType::Health;
    // The animal shown; emptied by ClearAnimal.
    engine::Ref<KelAnimal> animal;

    // Set in the scene. The name label's first text shows the name, its second image the species icon.
    engine::GameObject* NameLabel = nullptr;
    engine::TextLabel* StatDisplayText = nullptr;
    engine::Image* StatDisplayIcon = nullptr;
    KelUIBar* StatDisplayBar = nullptr;
    engine::GameObject* HireHelpButton = nullptr;
    engine::TextLabel* HireHelpButtonCostLabel = nullptr;
    engine::GameObject* UpgradeButton = nullptr;
    KelUIHealthActionsMenu* HealthActions = nullptr;
    KelUIFoodActionsMenu* FoodActions = nullptr;
    KelUIHygieneActionsMenu* HygieneActions = nullptr;
    KelUIFunActionsMenu* FunActions = nullptr;
    std::string HealthIconSprite = "IconHealth";
    std::string FoodIconSprite = "IconFood";
    std::string HygieneIconSprite = "IconHygiene";
    std::string FunIconSprite = "IconFun";

    // Stores the need and the animal and rebuilds the screen.
    void ShowMenu(StatType stat, KelAnimal* animal);
    // Sends the animal back to its cage first when `returnAnimal`; then hides the screen.
    void HideMenu(bool returnAnimal);
    void ClearAnimal() { animal = nullptr; }
    // Moves the camera back to the need's place and rebuilds; false without an animal in the scene.
    bool ShowLastMenu();
    // Redraws the need's bar, the shown tray and the warning marks from the animal's values.
    void RefreshStatsDisplay();
    // Hidden at the need's maximum; else shown when hire help is enabled, with its price.
    void SetUpHireHelpButton();

    void OnCloseButtonClicked();
    void OnNameLabelClicked();
    // Pays, closes every need, fills the four stats, levels up and shows the level-up screen.
    void OnHireHelpButtonClicked();
    void OnUpgradeButtonClicked();

    // The tray of a need.
    KelUIActionsMenu* TrayOf(StatType stat) const;

private:
    struct Need {
        std::uint8_t value, max, min;
    };
    // Throws "Unsupported Stat Type!" for a value outside the four stats.
    Need NeedOf(StatType stat) const;
    const std::string& IconOf(StatType stat) const;
    bool WarningOf(StatType stat) const;
    void UpdateGUI();
};

#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/core/MinigameType.h"
#include "game/core/StatType.h"

class KelAnimal;

// The tray of care actions of one need, shown under the stats menu.
class KelUIActionsMenu : public engine::Component {
public:
    // Raises the need of the animal the tray was shown for.
    using StatAction = std::function<void(std::uint8_t)>;

    std::uint8_t statValue = 0;
    std::uint8_t maxStatValue = 0;
    StatAction properAction;
    engine::Ref<KelAnimal> animal;
    // Marks shown while the need is in warning (set in the scene).
    std::vector<engine::GameObject*> warningIndicators;

    // Stores the four, shows the tray, then draws its bars and buttons.
    void Show(std::uint8_t value, std::uint8_t max, StatAction action, KelAnimal* animal);
    void Hide();
    void UpdateWarningIndicators(bool on);
    // First step of every tray button: the stats menu and the HUD go away.
    void ActionButtonClicked();
    // A tray button's press: false (nothing happens) when the tray is no longer shown, as after
    // the press that started a care action (buttons act a moment after the touch), else
    // ActionButtonClicked and true.
    bool BeginAction();
    // The need's increase bound to one animal (the action a tray is shown with).
    static StatAction IncreaseOf(StatType stat, KelAnimal* animal);
    // Full opacity and pressable when active or in debug mode; else 0.4 and not pressable.
    static void SetButtonActive(engine::GameObject* button, bool active);

    virtual void SetUpBars() = 0;
    virtual void SetUpButtons() = 0;

protected:
    // The first bar among the button's children shows the need with `amount` as preview.
    void SetUpBar(engine::GameObject* button, std::uint8_t amount) const;
    // Active by the animal's open need, and only for a minigame the game can run.
    void SetUpButton(engine::GameObject* button, StatType stat, MinigameType minigame) const;
};

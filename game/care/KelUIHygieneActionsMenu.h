#pragma once
#include <cstdint>

#include "game/care/KelUIActionsMenu.h"

// The care actions of the hygiene need.
class KelUIHygieneActionsMenu : public KelUIActionsMenu {
public:
    static constexpr std::uint8_t HygieneRestoredByClean = 50;
    static constexpr std::uint8_t HygieneRestoredByWash = 50;

    // Set in the scene.
    engine::GameObject* CleanButton = nullptr;
    engine::GameObject* WashButton = nullptr;

    void SetUpBars() override;
    void SetUpButtons() override;

    // Tray buttons: the stats menu goes away, then the action's screen opens.
    void OnCleanButtonClicked();
    void OnWashButtonClicked();

    // First person: clean or wash this animal; the action restores its own Hygiene.
    void ShowCleanToolSelectionMenuForAnimal(KelAnimal* animal);
    void ShowWashToolSelectionMenuForAnimal(KelAnimal* animal);
};

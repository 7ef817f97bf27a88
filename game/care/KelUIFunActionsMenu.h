#pragma once
#include <cstdint>

#include "game/care/KelUIActionsMenu.h"

// The care actions of the fun need.
class KelUIFunActionsMenu : public KelUIActionsMenu {
public:
    static constexpr std::uint8_t FunRestoredByWalk = 33;
    static constexpr std::uint8_t FunRestoredByPet = 33;
    static constexpr std::uint8_t FunRestoredByBall = 33;

    // Set in the scene.
    engine::GameObject* WalkButton = nullptr;
    engine::GameObject* PetButton = nullptr;
    engine::GameObject* BallButton = nullptr;

    void SetUpBars() override;
    void SetUpButtons() override;

    // Tray buttons: the stats menu goes away, then the action's screen opens.
    void OnWalkButtonClicked();
    void OnPetButtonClicked();
    void OnBallButtonClicked();
};

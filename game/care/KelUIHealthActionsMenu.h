#pragma once
#include <cstdint>

#include "game/care/KelUIActionsMenu.h"

// The care actions of the health need.
class KelUIHealthActionsMenu : public KelUIActionsMenu {
public:
    static constexpr std::uint8_t HealthRestoredByExamine = 33;
    static constexpr std::uint8_t HealthRestoredByMedicine = 33;
    static constexpr std::uint8_t HealthRestoredByBandage = 33;

    // Set in the scene.
    engine::GameObject* ExamineButton = nullptr;
    engine::GameObject* MedicineButton = nullptr;
    engine::GameObject* BandageButton = nullptr;

    void SetUpBars() override;
    void SetUpButtons() override;

    // Tray buttons: the stats menu goes away, then the action's screen opens.
    void OnExamineButtonClicked();
    void OnMedicineButtonClicked();
    void OnBandageButtonClicked();
};

/*
 * Declares the pen's version of the slot tray, which replaces the base class's stop rule with one
 * based on touch phases.
 */
#pragma once
#include "game/core/InputPhase.h"
#include "game/shelter/KelUIUpgradeSlotTray.h"

// The option tray of one pen slot.
class KelUIPenUpgradeSlotMenu : public KelUIUpgradeSlotTray {
public:
    static constexpr std::uint32_t EmptyCost = 10;
    // Advanced once per update, so it describes the current frame by the time PressStopsScroll
    // reads it.
    InputPhase Phase = InputPhase::None;

    void SetUp(KelCustomisationSlot* slot);
    void OnEmptyButtonClicked();
    void OnBackButtonClicked();

protected:
    std::shared_ptr<engine::Texture2D> Preview(int option) override;
    float PositionTarget(float installedCardX) const override;
    bool PressStopsScroll() const override;
    void update() override;
};

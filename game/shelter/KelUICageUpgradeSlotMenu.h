#pragma once
#include "engine/core/ref.h"
#include "game/shelter/KelUIUpgradeSlotTray.h"

class KelCage;

// The option tray of one cage slot.
class KelUICageUpgradeSlotMenu : public KelUIUpgradeSlotTray {
public:
    static constexpr std::uint32_t EmptyCost = 10;
    KelCage* linkedCage = nullptr;

    void SetUp(KelCustomisationSlot* slot, KelCage* cage);
    // Pays 10 money and empties the slot; the player ends where the cage screen was opened from.
    void OnEmptyButtonClicked();
    void OnBackButtonClicked();

protected:
    std::shared_ptr<engine::Texture2D> Preview(int option) override;
    float PositionTarget(float installedCardX) const override;

private:
    engine::Vector3 PreviewCameraTarget() const;
    engine::Vector3 PreviewCameraEuler() const;
};

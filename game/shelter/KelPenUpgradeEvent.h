#pragma once
#include <cstdint>
#include <string>

#include "game/shelter/BuildingStatus.h"

// Attempted (0, 0, name key) before payment; Completed with the filled-slot count
// and the slot index once the option has risen. Only Completed is a purchase.
struct KelPenUpgradeEvent {
    std::int32_t TotalUpgradedSlots = 0;
    std::int32_t SlotUpgraded = 0;
    std::string BuiltUpgradeID;
    BuildingStatus Status = BuildingStatus::Attempted;
};

#pragma once
#include <string>

#include "game/shelter/BuildingStatus.h"

// Attempted before payment, Completed once the cage option has risen. Only Completed is a purchase.
struct KelCageUpgradeEvent {
    std::string BuiltUpgradeID;
    BuildingStatus Status = BuildingStatus::Attempted;
};

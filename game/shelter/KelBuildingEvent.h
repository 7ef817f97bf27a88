#pragma once
#include "game/shelter/BuildingStatus.h"

class KelBuildMenuItem;

// Published by the build tray's buy button (Attempted, before payment) and by the
// building controller once a paid item is applied and saved (Completed). Only
// Completed is a purchase.
struct KelBuildingEvent {
    KelBuildMenuItem* Building = nullptr;
    BuildingStatus Status = BuildingStatus::Attempted;
};

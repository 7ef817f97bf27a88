#pragma once
#include "engine/object.h"

// Buildings, equipment and decorations.
class KelBuildingController : public engine::Component {
public:
    // Whether some build-menu item costs less than the balance of its currency.
    bool BuildingAvailable() const { return buildingAvailable; }
    bool buildingAvailable = false;
};

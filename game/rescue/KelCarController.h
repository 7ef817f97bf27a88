#pragma once
#include "engine/object.h"

// The car whose level gates the map.
class KelCarController : public engine::Component {
public:
    bool SystemEnabled() const { return systemEnabled; }
    bool systemEnabled = true;
    int carLevel = 0;
    engine::GameObject* carPlacementPoint = nullptr;
};

#pragma once
#include "engine/object.h"

class KelAnimal;

// The stats menu of one animal's need.
class KelUIStatsMenu : public engine::Component {
public:
    // Moves the camera back to the stat location and redraws; false without an animal in the scene.
    bool ShowLastMenu() { return false; }
    void ClearAnimal() { animal = nullptr; }
    void RefreshStatsDisplay() {}
    KelAnimal* animal = nullptr;
};

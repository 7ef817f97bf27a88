#pragma once
#include "engine/object.h"

// Scene controller registered on the game manager; its behaviour comes with its feature.
class KelAnimalPenCustomisationController : public engine::Component {
public:
    // Opens the pen upgrade; counts the requests until the pen upgrade is built.
    void UpgradeAnimalPenClicked() { ++upgradeRequests; }
    int upgradeRequests = 0;
};

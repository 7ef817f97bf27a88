#pragma once
#include "engine/object.h"

class KelCage;

// Scene controller registered on the game manager; its behaviour comes with its feature.
class KelCageCustomisationController : public engine::Component {
public:
    // Hides the upgrade markers of a cage; nothing to hide until cage upgrades are built.
    void HideCageUpgrades(KelCage*) {}
    // Shows them again; nothing to show until cage upgrades are built.
    void ShowCageUpgrades(KelCage*) {}
};

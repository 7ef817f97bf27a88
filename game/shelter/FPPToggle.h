#pragma once
#include "engine/object.h"

// Switches between the shelter view and the first-person view.
class FPPToggle : public engine::Component {
public:
    void HandleCurrentState() { ++handledStates; }
    bool IsFFPEnabled() const { return fppEnabled; }
    // The first-person view is chosen and shown on the current screen (never under the pen upgrade screen).
    bool IsFPPActive() const { return fppEnabled && fppActive && !penUpgradeMenuVisible; }
    // The pen upgrade screen holds the first-person view off while it is up.
    void SetPenUpgradeMenuVisibility(bool visible) { penUpgradeMenuVisible = visible; }
    bool fppActive = false;
    bool FPPReward = false;
    bool fppEnabled = false;
    bool penUpgradeMenuVisible = false;
    int handledStates = 0;
};

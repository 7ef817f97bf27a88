#pragma once
#include "engine/object.h"

// Switches between the shelter view and the first-person view.
class FPPToggle : public engine::Component {
public:
    void HandleCurrentState() { ++handledStates; }
    bool IsFFPEnabled() const { return fppEnabled; }
    // The first-person view is chosen and shown on the current screen.
    bool IsFPPActive() const { return fppEnabled && fppActive; }
    bool fppActive = false;
    bool FPPReward = false;
    bool fppEnabled = false;
    int handledStates = 0;
};

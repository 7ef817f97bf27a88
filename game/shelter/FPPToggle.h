#pragma once
#include "engine/object.h"

// Switches between the shelter view and the first-person view.
class FPPToggle : public engine::Component {
public:
    void HandleCurrentState() { ++handledStates; }
    bool IsFFPEnabled() const { return fppEnabled; }
    bool FPPReward = false;
    bool fppEnabled = false;
    int handledStates = 0;
};

#pragma once
#include "engine/object.h"

// The options screen.
class KelUIOptionsMenu : public engine::Component {
public:
    void EnableDebugModeButton(bool enabled) { debugModeButtonActive = enabled; }
    bool debugModeButtonActive = false;
};

#pragma once
#include <vector>

#include "engine/scene/object.h"

class FPPToggle;

// Keeps top-view objects off while first person is shown.
class DisableIfFPPActive : public engine::Component {
public:
    FPPToggle* FPP = nullptr;
    std::vector<engine::GameObject*> GOToDisable;

    void update() override;
};

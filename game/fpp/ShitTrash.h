#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

class FPPToggle;
class FPPInteractions;

// The dumpster: takes carried poop along a curve into the bin.
class ShitTrash : public engine::Component {
public:
    // The poop's path, in the dumpster's own space.
    std::vector<engine::Vector3> ShitPath;
    FPPToggle* FPP = nullptr;
    FPPInteractions* Interactions = nullptr;
    // The outline shown while poop is carried: green when aimed at, red otherwise.
    bool OutlineOn = false;
    bool OutlineGreen = false;
    // Seconds a poop takes into the bin.
    static constexpr float PathSeconds = 1.f;

    void RemoveShit(engine::GameObject* shit);

    void awake() override;
    void update() override;

private:
    struct Flight {
        engine::Ref<engine::GameObject> shit;
        std::vector<engine::Vector3> path;
        float elapsed = 0;
    };
    std::vector<Flight> flying;
};

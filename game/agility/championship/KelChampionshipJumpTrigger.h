#pragma once
#include "engine/physics/physics.h"

// A volume before a jump's bars that makes the animal jump while it captures.
class KelChampionshipJumpTrigger : public engine::Component, public engine::CollisionListener {
public:
    bool CaptureTrigger = true;
    // Capturing again.
    void CustomReset() { CaptureTrigger = true; }
    // How high and how long a forced jump lifts the body.
    static constexpr float JumpHeight = 1.2f;
    static constexpr float JumpDuration = 0.6f;

    void onTriggerEnter(engine::Collider& other) override;
};

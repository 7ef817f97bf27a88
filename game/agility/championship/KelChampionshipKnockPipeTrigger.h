#pragma once
#include <functional>

#include "engine/physics/physics.h"

// A bar over a jump that the animal can knock down.
class KelChampionshipKnockPipeTrigger : public engine::Component, public engine::CollisionListener {
public:
    bool IsDropped() const { return isDropped; }
    // Raised when the bar has been knocked down onto the ground.
    std::function<void()> OnKnockOver;

    // Drops the bar: it jumps down onto the ground under it (found by a ray against the scene's ground layer).
    void KnockOver();
    // Standing again where it stood at first.
    void CustomReset();

    void onTriggerEnter(engine::Collider& other) override;

protected:
    void start() override;

private:
    bool isDropped = false;
    bool started = false;
    engine::Vector3 startLocalPosition{0, 0, 0};
};

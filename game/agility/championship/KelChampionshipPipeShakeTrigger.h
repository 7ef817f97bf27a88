#pragma once
#include "engine/physics/physics.h"

// A pipe of the course that wobbles when an animal brushes it.
class KelChampionshipPipeShakeTrigger : public engine::Component, public engine::CollisionListener {
public:
    static constexpr float bounceForceMin = 4.f, bounceForceMax = 5.f;
    static constexpr float bounceDurationMin = 1.5f, bounceDurationMax = 2.f;
    static constexpr float bounceVibratoMin = 4.f, bounceVibratoMax = 8.f;
    // Game time of the last bounce.
    float lastBounceTime = 0.f;
    // Bounces so far.
    int bounces = 0;

    void onTriggerEnter(engine::Collider& other) override;

protected:
    void start() override;

private:
    engine::Quaternion startRotation;
};

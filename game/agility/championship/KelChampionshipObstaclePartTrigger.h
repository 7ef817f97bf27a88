#pragma once
#include <functional>

#include "engine/physics/physics.h"

// One part of an obstacle that the animal must pass (its own trigger volume).
class KelChampionshipObstaclePartTrigger : public engine::Component, public engine::CollisionListener {
public:
    engine::Collider* collider = nullptr;
    engine::Collider* Collider() const { return collider; }
    // Raised when an animal enters or leaves the volume.
    std::function<void(KelChampionshipObstaclePartTrigger&)> onEnter;
    std::function<void(KelChampionshipObstaclePartTrigger&)> onExit;

    // Enables the volume again.
    void CustomReset();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

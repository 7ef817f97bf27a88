#pragma once
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

// One obstacle of a jump-runner track. Touched by the running animal's body it publishes the
// scene controller's ObstacleCollisionEvent; the track's layout reads its two distances.
class KelDinoTrainingObstacle : public engine::Component, public engine::CollisionListener {
public:
    /// The obstacle's collider (the one the animal touches and the tutorial's rays see).
    engine::Ref<engine::Collider> collider;
    /// A big obstacle needs the jump in the air to be cleared.
    bool isBigObstacle = false;
    /// Space before this obstacle (not read for the first one).
    float distanceBeforeThisObstacle = 4.f;
    /// Space after this obstacle.
    float distanceAfterThisObstacle = 1.f;

    bool IsBigObstacle() const { return isBigObstacle; }
    float DistanceBeforeThisObstacle() const { return distanceBeforeThisObstacle; }
    float DistanceAfterThisObstacle() const { return distanceAfterThisObstacle; }
    /// Switches the collider off (the tutorial's small obstacles cannot be hit).
    void DisableCollider();

    /// A body carrying an animal model (on itself or a parent) started touching the obstacle.
    void onCollisionEnter(engine::Collider& other) override;
};

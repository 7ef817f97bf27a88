#pragma once
#include "engine/physics/physics.h"

// The finish line's volume: an animal entering it publishes the finish event.
class KelChampionshipFinishLine : public engine::Component, public engine::CollisionListener {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

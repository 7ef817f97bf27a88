#pragma once
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

// Placed where an animal that left the play area lands: a body that touches it
// is put back on the floor.
class AnimalOutOfBoundsDetector : public engine::Component, public engine::CollisionListener {
public:
    static constexpr int animalLayer = 13;

    void onTriggerEnter(engine::Collider& other) override { OnContact(other); }
    void onCollisionEnter(engine::Collider& other) override { OnContact(other); }

private:
    void OnContact(engine::Collider& other);
};

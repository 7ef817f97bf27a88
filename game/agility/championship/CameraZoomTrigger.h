#pragma once
#include "engine/physics/physics.h"

// A volume of the course in which the run camera zooms in on the animal.
class CameraZoomTrigger : public engine::Component, public engine::CollisionListener {
public:
    static constexpr int IgnoreRaycastLayer = 2;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

protected:
    void start() override { gameObject().setLayer(IgnoreRaycastLayer); }
};

#pragma once
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

// Put on the jump-runner's copy of an animal: its physics body and the four animation states the
// run sets ("Running", "Grounded", "Happy" and "Speed").
class KelDinoTrainingAnimal : public engine::Component {
public:
    /// The copy's physics body, looked up on first use (nullptr when it has none).
    engine::Rigidbody* Rigidbody();

    /// Sets the animation states.
    void UpdateStates(bool isRunning, bool isGrounded, bool isHappy, float speed);

    bool Running() const { return running_; }
    bool Grounded() const { return grounded_; }
    bool Happy() const { return happy_; }
    float Speed() const { return speed_; }

private:
    engine::Ref<engine::Rigidbody> body_;
    bool running_ = false, grounded_ = true, happy_ = false;
    float speed_ = 1.f;
};

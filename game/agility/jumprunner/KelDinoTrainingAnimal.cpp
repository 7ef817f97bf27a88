/*
 * Holds the animal's body reference and the animation states last passed in.
 */
#include "game/agility/jumprunner/KelDinoTrainingAnimal.h"

engine::Rigidbody* KelDinoTrainingAnimal::Rigidbody() {
    // An empty result is not kept, so the next call looks again.
    if (!body_) body_ = engine::Ref<engine::Rigidbody>(getComponent<engine::Rigidbody>());
    return body_.get();
}

void KelDinoTrainingAnimal::UpdateStates(bool isRunning, bool isGrounded, bool isHappy, float speed) {
    running_ = isRunning;
    grounded_ = isGrounded;
    happy_ = isHappy;
    speed_ = speed;
}

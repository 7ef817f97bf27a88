/*
 * Counts down to each new random head target and eases the blend toward it by frame time.
 */
#include "game/animals/KelAnimalAnimationController.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"

void KelAnimalAnimationController::Update() {
    if (!blendPetting) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    currentPettingHeadAnimChangeTime -= dt;
    if (currentPettingHeadAnimChangeTime < 0.f) {
        newTargetHeadBend = engine::Random::global().range(0.f, 1.f);
        currentPettingHeadAnimChangeTime = pettingHeadAnimChangeTime;
    }
    // The clamp makes a long frame land on the target at most, never past it.
    petBlend_ += (newTargetHeadBend - petBlend_) * std::clamp(dt, 0.f, 1.f);
}

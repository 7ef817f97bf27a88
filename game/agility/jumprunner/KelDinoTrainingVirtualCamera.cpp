/*
 * Places and turns the rig in lateUpdate, after the frame's ordinary updates; the eased height_
 * raises both the position and the point looked at, so the pitch stays steady during a jump.
 */
#include "game/agility/jumprunner/KelDinoTrainingVirtualCamera.h"

#include <algorithm>

#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"

void KelDinoTrainingVirtualCamera::lateUpdate() {
    if (!Follow) return;
    const engine::Vector3 target = Follow->transform().position();
    const float wanted = std::max(0.f, target.y - heightFollowedFrom) * heightShare;
    const float dt = engine::Time::unscaledDeltaTime();
    // The first placement jumps straight to the wanted height. Later, at rate 60, a frame of 1/120
    // s closes half the gap and one of 1/60 s or longer closes it all; the clamp prevents
    // overshoot.
    height_ = placed_ ? height_ + (wanted - height_) * std::clamp(dt * heightRate, 0.f, 1.f) : wanted;
    placed_ = true;
    const engine::Vector3 at{target.x + offset.x, offset.y + height_, target.z + offset.z};
    transform().setPosition(at);
    const engine::Vector3 look = LookAt ? LookAt->transform().position() : target;
    const engine::Vector3 point{look.x + lookOffset.x, lookOffset.y + height_, look.z + lookOffset.z};
    transform().setRotation(engine::lookRotation(point - at));
}

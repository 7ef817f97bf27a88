#include "engine/physics/navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

Vector3 flat(Vector3 v) { return {v.x, 0.f, v.z}; }

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Yaw of a horizontal direction, in degrees, 0 along +z and 90 along +x.
float yawOf(Vector3 dir) { return std::atan2(dir.x, dir.z) * kRadToDeg; }

}  // namespace

bool NavMeshAgent::setDestination(Vector3 target) {
    if (!finite(target)) return false;
    destination_ = target;
    hasDestination_ = true;
    hasPath_ = true;
    return true;
}

Vector3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : transform().position(); }

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0.f;
    return flat(destination_ - transform().position()).magnitude();
}

void NavMeshAgent::setStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) {
        velocity_ = Vector3::zero;
        currentSpeed_ = 0;
    }
}

void NavMeshAgent::resetPath() {
    follow_.reset();
    hasPath_ = false;
    hasDestination_ = false;
    velocity_ = Vector3::zero;
    currentSpeed_ = 0;
}

bool NavMeshAgent::warp(Vector3 position) {
    transform().setPosition(position);
    hasPath_ = false;
    hasDestination_ = false;
    velocity_ = Vector3::zero;
    currentSpeed_ = 0;
    return true;
}

void NavMeshAgent::followTarget(GameObject* target) { follow_ = Ref<GameObject>(target); }

void NavMeshAgent::arrive() {
    hasPath_ = false;
    velocity_ = Vector3::zero;
    currentSpeed_ = 0;
}

void NavMeshAgent::onDisable() {
    velocity_ = Vector3::zero;
    currentSpeed_ = 0;
}

void NavMeshAgent::update() {
    if (!follow_.unset() && !follow_.alive()) follow_.reset();
    if (GameObject* target = follow_.get()) setDestination(target->transform().position());
    if (!hasPath_ || stopped_) {
        velocity_ = Vector3::zero;
        currentSpeed_ = 0;
        return;
    }
    const float dt = Time::deltaTime();
    Transform& t = transform();
    Vector3 to = flat(destination_ - t.position());
    float dist = to.magnitude();
    if (dist <= stoppingDistance_ + 1e-4f) {
        arrive();
        return;
    }
    if (dt <= 0) return;
    currentSpeed_ = acceleration_ > 0 ? std::min(speed_, currentSpeed_ + acceleration_ * dt) : speed_;
    Vector3 dir = to / dist;
    float travel = currentSpeed_ * dt;
    const float allowed = dist - stoppingDistance_;
    const bool arrives = travel >= allowed;
    if (arrives) travel = allowed;
    t.setPosition(t.position() + dir * travel);
    velocity_ = dir * currentSpeed_;

    if (updateRotation_) {
        Vector3 fwd = flat(t.forward());
        float current = fwd.sqrMagnitude() > 1e-8f ? yawOf(fwd) : 0.f;
        float delta = std::remainder(yawOf(dir) - current, 360.f);
        if (angularSpeed_ > 0) {
            float most = angularSpeed_ * dt;
            delta = std::clamp(delta, -most, most);
        }
        if (delta != 0) t.setRotation(Quaternion::angleAxis(delta, Vector3::up) * t.rotation());
    }
    if (arrives) arrive();
}

}  // namespace engine

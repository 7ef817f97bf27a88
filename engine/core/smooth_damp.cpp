/*
 * Moves values towards targets with a closed-form spring step whose only memory between calls is
 * the caller's `velocity`, so each followed value needs its own. The angle form picks the nearer
 * equivalent of the target and hands it to the scalar form; the vector form repeats the arithmetic
 * with one shared overshoot test. lookRotation builds on none of this.
 */
#include "engine/core/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinSmoothTime = 0.0001f;
constexpr float kRadToDeg = 57.29577951308232f;

// exp(-omega * dt), by the series the spring uses.
float decay(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    return 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0.f) return current;
    // Keeps the division finite: a smoothTime of 0 becomes 0.0001, giving omega 20000.
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.f / smoothTime;
    const float e = decay(omega, deltaTime);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // Never pass the target.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = 0.f;
    }
    return output;
}

Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0.f) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    const float omega = 2.f / smoothTime;
    const float e = decay(omega, deltaTime);
    const Vector3 change = current - target;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    Vector3 output = target + (change + temp) * e;
    // Positive when the output lies beyond the target as seen from `current`.
    if (Vector3::dot(target - current, output - target) > 0.f) {
        output = target;
        velocity = Vector3::zero;
    }
    return output;
}

float deltaAngle(float current, float target) {
    // fmod keeps the sign of the difference: 350 to 10 gives -340, raised to 20; 10 to 350 gives
    // 340, lowered to -20.
    float d = std::fmod(target - current, 360.f);
    if (d < 0.f) d += 360.f;
    if (d > 180.f) d -= 360.f;
    return d;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The result is not wrapped: 350 towards 10 aims at 370.
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Quaternion lookRotation(Vector3 forward) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return Quaternion::identity;
    // Rounding can push a unit vector's y just past 1, where asin returns NaN.
    const float pitch = std::asin(std::clamp(-f.y, -1.f, 1.f)) * kRadToDeg;
    const bool vertical = f.x * f.x + f.z * f.z < 1e-12f;
    const float yaw = vertical ? 0.f : std::atan2(f.x, f.z) * kRadToDeg;
    return Quaternion::fromEuler(pitch, yaw, 0.f);
}

}  // namespace engine

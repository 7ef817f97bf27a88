#pragma once
// Critically damped following of a moving target (a spring that reaches the
// target without overshooting), per value, per angle and per vector, and the
// rotation that looks along a direction.
#include "engine/core/math.h"

namespace engine {

/// Moves `current` towards `target` over about `smoothTime` seconds, keeping
/// `velocity` between calls; no speed limit. Never passes the target. A frame
/// time of 0 or less returns `current` and leaves `velocity` alone.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The vector form of smoothDamp: one spring along the line to the target.
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

/// The shortest signed difference from angle `current` to angle `target`, in
/// degrees, within [-180, 180].
float deltaAngle(float current, float target);

/// smoothDamp for angles in degrees: turns the shorter way round.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The rotation without roll whose forward (+z) is `forward` (its up leans
/// towards world up); identity for a zero direction, heading 0 when looking
/// straight up or down.
Quaternion lookRotation(Vector3 forward);

}  // namespace engine

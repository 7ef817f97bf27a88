#pragma once
// Projectile aiming and flight prediction: the launch elevations that carry a
// projectile of a given speed through a target, and where a body's flight
// under gravity first meets a collider.
#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/physics/physics.h"

namespace engine {

/// The two launch elevations, in degrees above the horizontal, at which a
/// projectile leaving `from` at `speed` under `gravity` passes through `to`:
/// the steeper one first. None when the target is out of reach at that speed
/// (or the speed or gravity is zero). For a target straight above or below
/// the two answers are +90 and -90 when it can be reached.
std::optional<std::pair<float, float>> ballisticAngles(Vector3 from, Vector3 to, float speed,
                                                       Vector3 gravity = Physics::gravity());

/// The unit direction from `from` toward the horizontal of `to`, tilted up by
/// `elevationDegrees`.
Vector3 ballisticDirection(Vector3 from, Vector3 to, float elevationDegrees);

/// A point of a thrown arc from `start` to `end` at parameter `t`: x and z run straight
/// with t clamped to 0..1, y runs straight plus a bump of 4 x `height` x (t - t^2) taken
/// with t unclamped, so at t = 0.5 the point lies `height` above the straight line.
Vector3 parabola(Vector3 start, Vector3 end, float height, float t);

/// Follows a flight from `start` with `velocity` under `gravity` in steps of
/// `step` seconds, at most `maxIterations` of them, casting a ray along each
/// step against colliders on `layerMask` (triggers ignored); the first hit.
/// None when nothing is hit within the iterations.
std::optional<RaycastHit> predictTrajectory(Vector3 start, Vector3 velocity, float step, int maxIterations,
                                            int layerMask = Physics::AllLayers,
                                            Vector3 gravity = Physics::gravity());

}  // namespace engine

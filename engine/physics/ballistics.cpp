/*
 * Solves the launch angles for a target, turns an angle into a direction, and steps a flight
 * through the colliders. An elevation from ballisticAngles() can be passed to
 * ballisticDirection(); the first measures against gravity and the second against the world's y
 * axis, so they agree when gravity points along -y.
 */
#include "engine/physics/ballistics.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 57.29577951308232f;
}

std::optional<std::pair<float, float>> ballisticAngles(Vector3 from, Vector3 to, float speed, Vector3 gravity) {
    const float g = gravity.magnitude();
    if (speed <= 0.f || g <= 0.f) return std::nullopt;
    // Work in the plane of the launch: x along the ground toward the target, y up against gravity.
    const Vector3 up = gravity * (-1.f / g);
    const Vector3 delta = to - from;
    const float y = Vector3::dot(delta, up);
    const Vector3 ground = delta - up * y;
    const float x = ground.magnitude();
    const float v2 = speed * speed;
    // The discriminant of the quadratic for the tangent of the angle; negative means out of reach.
    // With speed 10, gravity 10 and a level target 5 away it is 10000 - 2500 = 7500, giving about
    // 75 and 15 degrees.
    const float disc = v2 * v2 - g * (g * x * x + 2.f * y * v2);
    if (disc < 0.f) return std::nullopt;
    // Checked after the discriminant, so a target overhead must still be within speed² / 2g.
    if (x < 1e-6f) return std::make_pair(90.f, -90.f);
    const float root = std::sqrt(disc);
    const float high = std::atan2(v2 + root, g * x) * kDegrees;
    const float low = std::atan2(v2 - root, g * x) * kDegrees;
    return std::make_pair(high, low);
}

Vector3 ballisticDirection(Vector3 from, Vector3 to, float elevationDegrees) {
    Vector3 flat{to.x - from.x, 0.f, to.z - from.z};
    // Without a horizontal offset there is no heading to tilt, so only the sign of the elevation
    // counts.
    if (flat.sqrMagnitude() < 1e-12f) return elevationDegrees >= 0.f ? Vector3{0, 1, 0} : Vector3{0, -1, 0};
    flat = flat.normalized();
    const float a = elevationDegrees / kDegrees;
    return (flat * std::cos(a) + Vector3{0, 1, 0} * std::sin(a)).normalized();
}

std::optional<RaycastHit> predictTrajectory(Vector3 start, Vector3 velocity, float step, int maxIterations,
                                            int layerMask, Vector3 gravity) {
    if (step <= 0.f) return std::nullopt;
    Vector3 position = start;
    for (int i = 0; i < maxIterations; ++i) {
        // Exact for constant gravity, so the points lie on the true curve; the rays follow the
        // chords between them, and a larger step strays further from it.
        const Vector3 next = position + velocity * step + gravity * (0.5f * step * step);
        velocity = velocity + gravity * step;
        const Vector3 move = next - position;
        const float length = move.magnitude();
        RaycastHit hit;
        if (length > 0.f && Physics::raycast(position, move, hit, length, layerMask, false)) return hit;
        position = next;
    }
    return std::nullopt;
}

Vector3 parabola(Vector3 start, Vector3 end, float height, float t) {
    const float u = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
    // Past t = 1 the bump turns negative, so the point sinks below `end` while x and z stay there.
    return {start.x + (end.x - start.x) * u, start.y + (end.y - start.y) * u + 4.f * height * (t - t * t),
            start.z + (end.z - start.z) * u};
}

}  // namespace engine

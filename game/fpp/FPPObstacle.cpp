#include "game/fpp/FPPObstacle.h"

#include <algorithm>
#include <cmath>

namespace {
// The flat axes of a transform: its right and forward directions on the ground, unit length.
void flatAxes(const engine::Transform& t, engine::Vector3& right, engine::Vector3& forward) {
    right = t.right();
    right.y = 0;
    forward = {-right.z, 0, right.x};
    const float length = right.magnitude();
    if (length < 0.0001f) {
        right = {1, 0, 0};
        forward = {0, 0, 1};
        return;
    }
    right = right * (1.f / length);
    forward = forward * (1.f / length);
}
}  // namespace

std::vector<FPPObstacle*>& FPPObstacle::Active() {
    static std::vector<FPPObstacle*> active;
    return active;
}

void FPPObstacle::onEnable() { Active().push_back(this); }

void FPPObstacle::onDisable() { std::erase(Active(), this); }

FPPObstacle::Footprint FPPObstacle::Place() const {
    const engine::Transform& t = gameObject().transform();
    Footprint f;
    flatAxes(t, f.right, f.forward);
    const engine::Vector3 scale = t.lossyScale();
    f.middle = t.transformPoint(Center);
    f.hx = std::abs(Size.x * scale.x) * 0.5f;
    f.hz = std::abs(Size.z * scale.z) * 0.5f;
    f.reach = std::sqrt(f.hx * f.hx + f.hz * f.hz) + 0.01f;  // a little more, for rounding
    return f;
}

bool FPPObstacle::Footprint::Overlaps(engine::Vector3 point, float radius) const {
    // Farther from the middle than any point of the rectangle by the radius: out of its way.
    const float dx = point.x - middle.x;
    const float dz = point.z - middle.z;
    const float far = reach + radius;
    if (dx * dx + dz * dz >= far * far) return false;
    const engine::Vector3 offset = point - middle;
    const float u = engine::Vector3::dot(offset, right);
    const float w = engine::Vector3::dot(offset, forward);
    if (std::abs(u) >= hx + radius || std::abs(w) >= hz + radius) return false;
    const float du = u - std::clamp(u, -hx, hx);
    const float dw = w - std::clamp(w, -hz, hz);
    return std::sqrt(du * du + dw * dw) < radius;
}

std::vector<FPPObstacle::Footprint> FPPObstacle::Ground() {
    std::vector<Footprint> ground;
    ground.reserve(Active().size());
    for (const FPPObstacle* o : Active()) ground.push_back(o->Place());
    return ground;
}

bool FPPObstacle::Blocks(const std::vector<Footprint>& ground, engine::Vector3 point, float radius) {
    return std::any_of(ground.begin(), ground.end(), [&](const Footprint& f) { return f.Overlaps(point, radius); });
}

bool FPPObstacle::PushOut(engine::Vector3& point, float radius) const {
    const Footprint f = Place();
    const engine::Vector3 right = f.right, forward = f.forward, middle = f.middle;
    const float hx = f.hx, hz = f.hz;
    const engine::Vector3 offset = point - middle;
    float u = engine::Vector3::dot(offset, right);
    float w = engine::Vector3::dot(offset, forward);
    if (std::abs(u) >= hx + radius || std::abs(w) >= hz + radius) return false;
    const float cu = std::clamp(u, -hx, hx);
    const float cw = std::clamp(w, -hz, hz);
    const float du = u - cu;
    const float dw = w - cw;
    const float distance = std::sqrt(du * du + dw * dw);
    if (distance >= radius) return false;
    if (distance > 0.0001f) {
        // Near a side or a corner: out along the way from the rectangle's nearest point.
        u = cu + du / distance * radius;
        w = cw + dw / distance * radius;
    } else if (hx + radius - std::abs(u) < hz + radius - std::abs(w)) {
        // Inside the rectangle: out through the nearer side.
        u = u < 0 ? -(hx + radius) : hx + radius;
    } else {
        w = w < 0 ? -(hz + radius) : hz + radius;
    }
    const float height = point.y;
    point = middle + right * u + forward * w;
    point.y = height;
    return true;
}

bool FPPObstacle::Blocks(engine::Vector3 point, float radius) {
    return std::any_of(Active().begin(), Active().end(),
                       [&](const FPPObstacle* o) { return o->Place().Overlaps(point, radius); });
}

engine::Vector3 FPPObstacle::Step(engine::Vector3 from, engine::Vector3 to, float radius) {
    // Steps no longer than half the radius, so that no thin fence is stepped over.
    const engine::Vector3 move = to - from;
    const float flat = std::sqrt(move.x * move.x + move.z * move.z);
    const int steps = std::max(1, static_cast<int>(std::ceil(flat / std::max(radius * 0.5f, 0.01f))));
    engine::Vector3 at = from;
    for (int i = 0; i < steps; ++i) {
        at = at + move * (1.f / static_cast<float>(steps));
        // A push out of one obstacle may push into its neighbour: a few rounds settle a corner.
        for (int round = 0; round < 4; ++round) {
            bool moved = false;
            for (const FPPObstacle* o : Active()) moved = o->PushOut(at, radius) || moved;
            if (!moved) break;
        }
    }
    at.y = to.y;
    return at;
}

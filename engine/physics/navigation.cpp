/*
 * Walks an object over the ground toward a destination and finds the corners that lead it around
 * obstacles. Obstacles enter a shared registry as they are enabled and leave it as they are
 * disabled, and each change raises a version number. The agent's per-frame update refreshes the
 * destination from a followed object, plans again when the destination or that version has
 * changed, then moves and turns the object by one frame's share. Planning grows each footprint by
 * the agent's radius, so that the search can treat the agent as a point, and runs A* on a grid
 * only when the straight way is blocked. An empty corner list means walking straight to the
 * destination.
 */
#include "engine/physics/navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/core/time.h"

namespace engine {

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

Vector3 flat(Vector3 v) { return {v.x, 0.f, v.z}; }

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Yaw of a horizontal direction, in degrees, 0 along +z and 90 along +x.
float yawOf(Vector3 dir) { return std::atan2(dir.x, dir.z) * kRadToDeg; }

// Shared by all obstacles and agents. Agents compare `version` with the one they planned for, so a
// change to the list must raise it or they keep walking an outdated way.
struct Registry {
    std::vector<Ref<NavMeshObstacle>> obstacles;
    unsigned version = 0;
};
Registry& registry() {
    static Registry r;
    return r;
}

// A footprint grown by an agent's clearance, on x (as x) and z (as y).
struct Box {
    Vector2 low, high;
    // The edges count as outside, in step with crosses(), so a point exactly on the edge of a
    // grown box neither stands in it nor is blocked by it.
    bool contains(Vector2 p) const { return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y; }
};

Vector2 ground(Vector3 v) { return {v.x, v.z}; }

// True when the segment from a to b passes through the inside of the box.
bool crosses(Vector2 a, Vector2 b, const Box& box) {
    // Clips the segment to the box one axis at a time; t0 to t1 is the part still inside. From
    // (0,0) to (10,0) against a box from (4,-1) to (6,1), x leaves 0.4 to 0.6, and y, which does
    // not change, lies between the sides, so the segment crosses. A mere touch leaves t0 == t1 and
    // does not count.
    float t0 = 0.f, t1 = 1.f;
    const float d[2] = {b.x - a.x, b.y - a.y}, o[2] = {a.x, a.y};
    const float lo[2] = {box.low.x, box.low.y}, hi[2] = {box.high.x, box.high.y};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-9f) {
            if (o[i] <= lo[i] || o[i] >= hi[i]) return false;
            continue;
        }
        float u = (lo[i] - o[i]) / d[i], v = (hi[i] - o[i]) / d[i];
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 >= t1) return false;
    }
    return true;
}

bool blocked(Vector2 a, Vector2 b, const std::vector<Box>& boxes) {
    for (const Box& box : boxes)
        if (crosses(a, b, box)) return true;
    return false;
}

// The corners of a way from `from` to `to` around the boxes, found on a grid and pulled tight;
// empty when the straight way is free or no way is found.
std::vector<Vector2> wayAround(Vector2 from, Vector2 to, const std::vector<Box>& boxes) {
    if (!blocked(from, to, boxes)) return {};
    Vector2 low{std::min(from.x, to.x), std::min(from.y, to.y)}, high{std::max(from.x, to.x), std::max(from.y, to.y)};
    for (const Box& b : boxes) {
        low = {std::min(low.x, b.low.x), std::min(low.y, b.low.y)};
        high = {std::max(high.x, b.high.x), std::max(high.y, b.high.y)};
    }
    // The margin leaves room to pass outside the outermost boxes; without it their edges could be
    // the edge of the grid.
    low -= Vector2{1.f, 1.f};
    high += Vector2{1.f, 1.f};
    constexpr int kMaxCells = 160000;
    float cell = 0.5f;
    const float w = high.x - low.x, h = high.y - low.y;
    // Large areas get coarser cells to bound memory and time: 400 by 400 units would need 640000
    // half-unit cells, so the cell grows to 1 and the grid to 400 by 400.
    if (w / cell * (h / cell) > kMaxCells) cell = std::sqrt(w * h / kMaxCells);
    const int nx = static_cast<int>(std::ceil(w / cell)), ny = static_cast<int>(std::ceil(h / cell));
    const auto index = [nx](int x, int y) { return y * nx + x; };
    const auto middle = [&](int x, int y) { return Vector2{low.x + (x + 0.5f) * cell, low.y + (y + 0.5f) * cell}; };
    const auto cellOf = [&](Vector2 p, int& x, int& y) {
        x = std::clamp(static_cast<int>((p.x - low.x) / cell), 0, nx - 1);
        y = std::clamp(static_cast<int>((p.y - low.y) / cell), 0, ny - 1);
    };
    std::vector<char> wall(static_cast<std::size_t>(nx * ny), 0);
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x)
            for (const Box& b : boxes)
                if (b.contains(middle(x, y))) {
                    wall[static_cast<std::size_t>(index(x, y))] = 1;
                    break;
                }
    int sx, sy, gx, gy;
    cellOf(from, sx, sy);
    cellOf(to, gx, gy);
    // A cell is judged by its middle, so the start or goal cell may be marked although the point
    // itself is outside the box. Both are opened, or the search could not leave or arrive.
    wall[static_cast<std::size_t>(index(sx, sy))] = wall[static_cast<std::size_t>(index(gx, gy))] = 0;

    // A* over the grid, eight ways, never cutting a wall's corner.
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> cost(wall.size(), inf);
    std::vector<int> came(wall.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // Length of the shortest eight-way path with no walls: 3 cells across and 1 up give 3 + 0.414
    // = 3.414. It must not exceed the true cost, or the first path to reach the goal might not be
    // the shortest.
    const auto guess = [&](int x, int y) {
        const float dx = std::fabs(static_cast<float>(x - gx)), dy = std::fabs(static_cast<float>(y - gy));
        return std::max(dx, dy) + 0.41421356f * std::min(dx, dy);
    };
    cost[static_cast<std::size_t>(index(sx, sy))] = 0.f;
    open.push({guess(sx, sy), index(sx, sy)});
    const int goal = index(gx, gy);
    while (!open.empty()) {
        const auto [f, at] = open.top();
        open.pop();
        if (at == goal) break;
        const int x = at % nx, y = at / nx;
        if (f - guess(x, y) > cost[static_cast<std::size_t>(at)] + 1e-4f) continue;  // an older, longer entry
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int ux = x + dx, uy = y + dy;
                if ((dx == 0 && dy == 0) || ux < 0 || uy < 0 || ux >= nx || uy >= ny) continue;
                if (wall[static_cast<std::size_t>(index(ux, uy))]) continue;
                if (dx != 0 && dy != 0 &&
                    (wall[static_cast<std::size_t>(index(x + dx, y))] || wall[static_cast<std::size_t>(index(x, y + dy))]))
                    continue;
                const float step = dx != 0 && dy != 0 ? 1.41421356f : 1.f;
                const float c = cost[static_cast<std::size_t>(at)] + step;
                const int next = index(ux, uy);
                if (c < cost[static_cast<std::size_t>(next)]) {
                    cost[static_cast<std::size_t>(next)] = c;
                    came[static_cast<std::size_t>(next)] = at;
                    // The queue cannot change an entry in place, so a cheaper route is pushed as a
                    // second entry and the older one is skipped when it comes up.
                    open.push({c + guess(ux, uy), next});
                }
            }
    }
    // The start never gets a predecessor, so this also holds when start and goal share a cell.
    if (came[static_cast<std::size_t>(goal)] < 0) return {};
    std::vector<Vector2> points;
    for (int at = goal; at >= 0; at = came[static_cast<std::size_t>(at)]) points.push_back(middle(at % nx, at / nx));
    std::reverse(points.begin(), points.end());
    // The ends become the exact points, as the middles of their cells can lie off them.
    points.front() = from;
    points.back() = to;
    // Pulled tight: from each corner straight to the farthest point still in plain sight.
    std::vector<Vector2> corners;
    std::size_t i = 0;
    while (i + 1 < points.size()) {
        std::size_t j = points.size() - 1;
        while (j > i + 1 && blocked(points[i], points[j], boxes)) --j;
        // The last point is left out: the agent heads for its current destination after the final
        // corner, so small shifts of the destination need no new plan.
        if (j + 1 < points.size()) corners.push_back(points[j]);
        i = j;
    }
    return corners;
}

}  // namespace

void NavMeshObstacle::footprint(Vector2& low, Vector2& high) const {
    // The object's transform places the center, but the size is taken as world units. A center
    // landing at (10,0,5) with size (4,1,2) covers x 8 to 12 and z 4 to 6; a negative size counts
    // by its absolute value.
    const Vector3 c = transform().transformPoint(center);
    low = {c.x - std::fabs(size.x) * 0.5f, c.z - std::fabs(size.z) * 0.5f};
    high = {c.x + std::fabs(size.x) * 0.5f, c.z + std::fabs(size.z) * 0.5f};
}

std::vector<const NavMeshObstacle*> NavMeshObstacle::active() {
    std::vector<const NavMeshObstacle*> out;
    for (const Ref<NavMeshObstacle>& o : registry().obstacles)
        if (const NavMeshObstacle* p = o.get(); p && p->isActiveAndEnabled()) out.push_back(p);
    return out;
}

unsigned NavMeshObstacle::version() { return registry().version; }

void NavMeshObstacle::onEnable() {
    Registry& r = registry();
    std::erase_if(r.obstacles, [](const Ref<NavMeshObstacle>& o) { return !o.get(); });
    r.obstacles.push_back(Ref<NavMeshObstacle>(this));
    ++r.version;
}

void NavMeshObstacle::onDisable() {
    Registry& r = registry();
    std::erase_if(r.obstacles, [this](const Ref<NavMeshObstacle>& o) { return !o.get() || o.get() == this; });
    ++r.version;
}

void NavMeshAgent::plan() {
    // Noted before the search and whatever it finds, so a search without a result is not repeated
    // every frame.
    planned_ = true;
    plannedFor_ = destination_;
    plannedVersion_ = NavMeshObstacle::version();
    corners_.clear();
    const Vector2 from = ground(transform().position()), to = ground(destination_);
    std::vector<Box> boxes;
    for (const NavMeshObstacle* o : NavMeshObstacle::active()) {
        Box b;
        o->footprint(b.low, b.high);
        b.low -= Vector2{radius_, radius_};
        b.high += Vector2{radius_, radius_};
        // An obstacle it stands in or goes into does not hold it (its own cage).
        if (b.contains(from) || b.contains(to)) continue;
        boxes.push_back(b);
    }
    const float y = transform().position().y;
    for (Vector2 c : wayAround(from, to, boxes)) corners_.push_back({c.x, y, c.y});
}

bool NavMeshAgent::setDestination(Vector3 target) {
    if (!finite(target)) return false;
    // Small shifts keep the current plan, so following a moving object does not start a search
    // every frame; update() catches shifts that add up.
    if (!hasDestination_ || flat(target - destination_).magnitude() > 0.5f) planned_ = false;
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

// The path and its corners stay, so a released agent goes on along them, gaining speed from zero
// again.
void NavMeshAgent::setStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) {
        velocity_ = Vector3::zero;
        currentSpeed_ = 0;
    }
}

void NavMeshAgent::resetPath() {
    follow_.reset();
    corners_.clear();
    planned_ = false;
    hasPath_ = false;
    hasDestination_ = false;
    velocity_ = Vector3::zero;
    currentSpeed_ = 0;
}

// Unlike resetPath(), this keeps the followed object, whose position becomes the destination again
// at the next update.
bool NavMeshAgent::warp(Vector3 position) {
    transform().setPosition(position);
    corners_.clear();
    planned_ = false;
    hasPath_ = false;
    hasDestination_ = false;
    velocity_ = Vector3::zero;
    currentSpeed_ = 0;
    return true;
}

void NavMeshAgent::followTarget(GameObject* target) { follow_ = Ref<GameObject>(target); }

// The destination itself stays known, so destination() and remainingDistance() still answer after
// arrival. A followed object also stays, and the next update sets the path going again.
void NavMeshAgent::arrive() {
    corners_.clear();
    planned_ = false;
    hasPath_ = false;
    velocity_ = Vector3::zero;
    currentSpeed_ = 0;
}

void NavMeshAgent::onDisable() {
    velocity_ = Vector3::zero;
    currentSpeed_ = 0;
}

void NavMeshAgent::update() {
    // Tells a destroyed target from one never set. The last destination remains, so the agent
    // finishes the walk to where the target was last seen.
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
    // Tested before the frame time, so an agent already in place arrives even in a frame of zero
    // length.
    if (dist <= stoppingDistance_ + 1e-4f) {
        arrive();
        return;
    }
    if (dt <= 0) return;
    // Compares with the destination the plan was made for, not the previous one: two shifts of 0.3
    // each pass setDestination() unnoticed, but together make 0.6 and bring a new plan.
    if (!planned_ || plannedVersion_ != NavMeshObstacle::version() || flat(destination_ - plannedFor_).magnitude() > 0.5f)
        plan();
    // With speed 3.5, acceleration 8 and frames of 0.1 s the speed runs 0.8, 1.6, 2.4, 3.2, 3.5. A
    // lowered top speed takes effect at once.
    currentSpeed_ = acceleration_ > 0 ? std::min(speed_, currentSpeed_ + acceleration_ * dt) : speed_;
    // Toward the next corner of the way around obstacles, else straight to the destination.
    while (!corners_.empty() && flat(corners_.front() - t.position()).magnitude() < 1e-4f) corners_.erase(corners_.begin());
    const bool viaCorner = !corners_.empty();
    const Vector3 aim = viaCorner ? flat(corners_.front() - t.position()) : to;
    const float aimDistance = viaCorner ? aim.magnitude() : dist;
    // The divisor cannot be zero: corners closer than 1e-4 were just dropped, and a destination
    // that close has already ended the walk.
    Vector3 dir = aim / aimDistance;
    float travel = currentSpeed_ * dt;
    // The stopping distance applies to the last leg alone; corners are walked to exactly, as
    // stopping short of one would leave the agent there.
    const float allowed = viaCorner ? aimDistance : dist - stoppingDistance_;
    bool arrives = travel >= allowed;
    if (arrives) travel = allowed;
    t.setPosition(t.position() + dir * travel);
    velocity_ = dir * currentSpeed_;
    if (viaCorner && arrives) {
        corners_.erase(corners_.begin());
        // Reaching a corner must not end the path. Travel left over in this frame is dropped, and
        // the next leg starts with the next update.
        arrives = false;
    }

    if (updateRotation_) {
        Vector3 fwd = flat(t.forward());
        float current = fwd.sqrMagnitude() > 1e-8f ? yawOf(fwd) : 0.f;
        // Takes the shorter way round: from 170 to -170 degrees the difference of -340 becomes 20.
        // At 120 degrees per second and a frame of 0.1 s, 12 of those are turned now.
        float delta = std::remainder(yawOf(dir) - current, 360.f);
        if (angularSpeed_ > 0) {
            float most = angularSpeed_ * dt;
            delta = std::clamp(delta, -most, most);
        }
        // Multiplied from the left, the turn is about the world's vertical axis, so any tilt of
        // the object is kept.
        if (delta != 0) t.setRotation(Quaternion::angleAxis(delta, Vector3::up) * t.rotation());
    }
    // Comes after the turning, so the last frame of the walk still turns the object; it also
    // clears the velocity set above.
    if (arrives) arrive();
}

}  // namespace engine

#include "app/FirstPersonWalker.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPMobility.h"
#include "game/fpp/FPPObstacle.h"
#include "game/fpp/FPPToggle.h"

namespace {
using engine::GameObject;
using engine::Vector3;

constexpr float kDegrees = 180.f / 3.14159265f;

void collect(GameObject* o, std::vector<GameObject*>& all) {
    all.push_back(o);
    for (GameObject* c : o->children()) collect(c, all);
}

bool matches(const std::string& name, const std::string& pattern) {
    if (!pattern.empty() && pattern.back() == '*') return name.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
    return name == pattern;
}

// The shown object at `path`, nearest to `from` where several match.
GameObject* find(const std::string& path, Vector3 from) {
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    std::vector<GameObject*> all;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (auto* scene = engine::SceneManager::getSceneAt(i))
            for (GameObject* root : scene->rootObjects()) collect(root, all);
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* o : all) {
        if (!matches(o->name(), first)) continue;
        GameObject* at = rest.empty() ? o : o->find(rest);
        if (!at || !at->activeInHierarchy()) continue;
        const float d = Vector3::distance(at->transform().position(), from);
        if (d < bestDistance) {
            best = at;
            bestDistance = d;
        }
    }
    return best;
}

// The point to aim at and how near to stand: the middle of its collider, a unit beyond its edge.
void aimPoint(GameObject* o, Vector3& point, float& stand) {
    point = o->transform().position();
    stand = 1.2f;
    if (auto* c = o->getComponent<engine::Collider>()) {
        const engine::Bounds b = c->bounds();
        point = b.center;
        stand = std::max(b.extents.x, b.extents.z) + 1.f;
    }
}
float flatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The obstacles as they stand this frame (FPPObstacle::Ground), for the many tests of one planning step.
using Obstacles = std::vector<FPPObstacle::Footprint>;

// A way over the shelter's ground around the obstacles, on a grid of `Cell` squares: from the body's place to
// the nearest square where `goal` holds, as the squares' middles. Empty when no such square can be reached.
class GroundWay {
public:
    static constexpr float Cell = 0.25f;

    static std::vector<Vector3> Find(const Obstacles& obstacles, Vector3 from, const std::function<bool(Vector3)>& goal) {
        const int start = index(from);
        std::vector<int> previous(static_cast<std::size_t>(Side * Side), Unseen);
        std::vector<int> queue{start};
        previous[static_cast<std::size_t>(start)] = start;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const int at = queue[next];
            if (goal(middle(at, from.y))) return wayTo(at, previous, from.y);
            const int x = at % Side;
            const int z = at / Side;
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : steps) {
                const int nx = x + d[0];
                const int nz = z + d[1];
                if (nx < 0 || nz < 0 || nx >= Side || nz >= Side) continue;
                const int n = nz * Side + nx;
                if (previous[static_cast<std::size_t>(n)] != Unseen) continue;
                previous[static_cast<std::size_t>(n)] = FPPObstacle::Blocks(obstacles, middle(n, from.y), Clearance) ? Blocked : at;
                if (previous[static_cast<std::size_t>(n)] != Blocked) queue.push_back(n);
            }
        }
        return {};
    }

    // True when the body walks straight from `a` to `b` without touching an obstacle.
    static bool Clear(const Obstacles& obstacles, Vector3 a, Vector3 b) {
        const int samples = std::max(1, static_cast<int>(flatDistance(a, b) / 0.1f));
        for (int i = 1; i <= samples; ++i)
            if (FPPObstacle::Blocks(obstacles, a + (b - a) * (static_cast<float>(i) / static_cast<float>(samples)),
                                    FPPMobility::BodyRadius))
                return false;
        return true;
    }

private:
    static constexpr float Edge = FPPMobility::GroundHalfExtent;
    static constexpr int Side = static_cast<int>(2 * Edge / Cell);
    static constexpr int Unseen = -1, Blocked = -2;
    // A little more than the body's radius, so that the way keeps off the obstacles' sides.
    static constexpr float Clearance = FPPMobility::BodyRadius + 0.05f;

    static int index(Vector3 p) {
        const auto cell = [](float v) { return std::clamp(static_cast<int>((v + Edge) / Cell), 0, Side - 1); };
        return cell(p.z) * Side + cell(p.x);
    }
    static Vector3 middle(int i, float y) {
        return {(static_cast<float>(i % Side) + 0.5f) * Cell - Edge, y, (static_cast<float>(i / Side) + 0.5f) * Cell - Edge};
    }
    static std::vector<Vector3> wayTo(int end, const std::vector<int>& previous, float y) {
        std::vector<Vector3> way;
        for (int at = end;; at = previous[static_cast<std::size_t>(at)]) {
            way.push_back(middle(at, y));
            if (previous[static_cast<std::size_t>(at)] == at) break;
        }
        std::reverse(way.begin(), way.end());
        return way;
    }
};

// How far from the aimed point the hand's ray reaches along the ground, from the eye's height.
float handReach(Vector3 eye, Vector3 point) {
    const float rise = eye.y - point.y;
    const float length = FPPInteractions::RayLength;
    return std::sqrt(std::max(0.f, length * length - rise * rise)) - 0.2f;
}
}  // namespace

std::string FirstPersonWalker::WalkTo(const std::string& path, engine::HeadlessDriver& driver) {
    auto* toggle = engine::SceneManager::findObjectOfType<FPPToggle>(true);
    auto* mobility = engine::SceneManager::findObjectOfType<FPPMobility>(true);
    auto* hand = engine::SceneManager::findObjectOfType<FPPInteractions>(true);
    if (!toggle || !toggle->IsFPPActive() || !mobility || !mobility->Body || !mobility->Camera || !hand)
        return "first person is not shown";
    engine::Transform& body = mobility->Body->transform();
    engine::Transform& camera = mobility->Camera->gameObject().transform();
    GameObject* target = find(path, body.position());
    if (!target) return "no shown object at " + path;
    const engine::Ref<GameObject> keep(target);
    Vector3 point;
    float stand = 0;
    const auto face = [&](Vector3 toward, bool pitch) {
        const Vector3 to = toward - body.position();
        const float flat = std::sqrt(to.x * to.x + to.z * to.z);
        const float yaw = std::atan2(to.x, to.z) * kDegrees;
        body.setRotation(engine::Quaternion::fromEuler(0.f, yaw, 0.f));
        camera.setRotation(engine::Quaternion::fromEuler(pitch ? -std::atan2(to.y, flat) * kDegrees : 0.f, yaw, 0.f));
        return flat;
    };
    const int maxFrames = static_cast<int>(MaxSeconds * driver.framesPerSecond());
    bool walking = false;
    bool arrived = false;
    // Whether the hand's ray from an eye at `eye` meets the target first.
    const auto seen = [&](Vector3 eye) {
        engine::RaycastHit hit;
        return engine::Physics::raycast(engine::Ray{eye, (point - eye).normalized()}, hit, FPPInteractions::RayLength,
                                        FPPInteractions::TargetMask) &&
               hit.collider->gameObject().name() == target->name();
    };
    // The way around what stands between, planned again when the target moves: to the standing distance where
    // the target is in sight; where no such place can be reached (an animal in the middle of its cage), to
    // where the hand's ray still reaches it; else to the standing distance alone.
    Obstacles obstacles;
    std::vector<Vector3> way;
    std::size_t along = 0;
    std::function<bool(Vector3)> goal;
    Vector3 plannedFor;
    const auto plan = [&] {
        const float reach = std::max(stand, handReach(body.position(), point));
        const std::function<bool(Vector3)> goals[] = {
            [&, stand = stand](Vector3 at) { return flatDistance(at, point) <= stand && seen(at); },
            [&, reach](Vector3 at) { return flatDistance(at, point) <= reach && seen(at); },
            [&, stand = stand](Vector3 at) { return flatDistance(at, point) <= stand; },
        };
        for (const auto& g : goals) {
            goal = g;
            way = GroundWay::Find(obstacles, body.position(), goal);
            if (!way.empty()) break;
        }
        along = 0;
        plannedFor = point;
    };
    for (int frame = 0; frame < maxFrames && keep.get(); ++frame) {
        obstacles = FPPObstacle::Ground();
        aimPoint(target, point, stand);
        if (frame == 0 || flatDistance(point, plannedFor) > 0.5f) plan();
        if (goal(body.position())) {
            arrived = true;
            break;
        }
        if (way.empty()) break;
        // Head for the farthest place of the way (ten units on at most) that can be walked to straight, else
        // for the next one.
        if (along + 1 < way.size() && flatDistance(body.position(), way[along]) < GroundWay::Cell) ++along;
        for (std::size_t ahead = std::min(way.size() - 1, along + 40); ahead > along; --ahead)
            if (GroundWay::Clear(obstacles, body.position(), way[ahead])) {
                along = ahead;
                break;
            }
        face(way.size() == 1 ? point : way[along], false);
        if (!walking) engine::Input::queueKey("W", true);
        walking = true;
        driver.runFrames(1);
        if (!toggle->IsFPPActive()) break;
    }
    if (walking) engine::Input::queueKey("W", false);
    driver.runFrames(2);  // the body stops
    if (!keep.get()) return path + " went away on the way";
    if (!arrived) return "did not reach " + path;
    aimPoint(target, point, stand);
    face(point, true);
    driver.runFrames(1);
    if (hand->HitObjectName != target->name())
        return "reached " + path + " but the crosshair rests on " +
               (hand->HitObjectName.empty() ? std::string("nothing") : hand->HitObjectName);
    return "";
}

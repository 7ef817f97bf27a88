#include "app/FirstPersonWalker.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "game/shelter/FPPInteractions.h"
#include "game/shelter/FPPMobility.h"
#include "game/shelter/FPPToggle.h"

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
    const auto face = [&](bool pitch) {
        const Vector3 to = point - body.position();
        const float flat = std::sqrt(to.x * to.x + to.z * to.z);
        const float yaw = std::atan2(to.x, to.z) * kDegrees;
        body.setRotation(engine::Quaternion::fromEuler(0.f, yaw, 0.f));
        camera.setRotation(engine::Quaternion::fromEuler(pitch ? -std::atan2(to.y, flat) * kDegrees : 0.f, yaw, 0.f));
        return flat;
    };
    const int maxFrames = static_cast<int>(MaxSeconds * driver.framesPerSecond());
    bool walking = false;
    bool arrived = false;
    for (int frame = 0; frame < maxFrames && keep.get(); ++frame) {
        aimPoint(target, point, stand);
        if (face(false) <= stand) {
            arrived = true;
            break;
        }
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
    face(true);
    driver.runFrames(1);
    if (hand->HitObjectName != target->name())
        return "reached " + path + " but the crosshair rests on " +
               (hand->HitObjectName.empty() ? std::string("nothing") : hand->HitObjectName);
    return "";
}

/*
 * Keeps the scene registry, the loaded scenes and the queued asynchronous operations in one shared
 * state, and turns requests into scenes that are built or torn down. Synchronous loads go straight
 * to activate; asynchronous loads and unloads queue an operation, which advanceOperations carries
 * forward on each call until it reaches activate or unloadNow. Objects are destroyed through the
 * Runtime before the scene that owns them is freed. Nothing here locks the state, so calls must
 * come from one thread at a time.
 */
#include "engine/scene/scene.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

struct Registered {
    int buildIndex;
    std::string name;
    SceneManager::Builder builder;
};

struct SceneState {
    std::vector<Registered> registry;
    // Held by pointer so that a Scene keeps its address when the vector grows or an entry is
    // erased.
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> operations;
};

// A function-local static is built on first use, so a registration made during static
// initialisation finds it ready.
SceneState& state() {
    static SceneState s;
    return s;
}

// The result points into the registry vector and holds only until the registry next changes.
const Registered* lookup(int buildIndex) {
    for (const auto& r : state().registry)
        if (r.buildIndex == buildIndex) return &r;
    return nullptr;
}

const Registered* lookup(const std::string& name) {
    for (const auto& r : state().registry)
        if (r.name == name) return &r;
    return nullptr;
}

// Frames a load spends preparing: progress climbs 0.3 a frame to 0.9.
constexpr float kPrepareStep = 0.3f;

}  // namespace

Scene::~Scene() {
    // Whatever is still here was never torn down: its callbacks run now, before
    // it is freed, so that no destroy queued for it outlives it.
    unloading_ = true;
    std::vector<GameObject*> left;
    for (const auto& r : roots_) left.push_back(r.get());
    if (!left.empty()) Runtime::instance().destroyNow(left);
}

// Skips roots that are already marked dead but still owned here, which is why tearDown can call
// this again to see only what is newly made.
std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_)
        if (r->lifeToken()->alive) out.push_back(r.get());
    return out;
}

// For "a/b/c" the head is "a" and "b/c" is handed to that root's own find. The first living root
// with the head's name decides: if the rest is not under it, a later root of the same name is not
// tried.
GameObject* Scene::find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& r : roots_)
        if (r->name() == head && r->lifeToken()->alive)
            return slash == std::string::npos ? r.get() : r->find(path.substr(slash + 1));
    return nullptr;
}

void AsyncOperation::onCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

// The done flag is set before the callbacks run, so one that calls onCompleted again is served at
// once. The list is moved out first, so the loop walks a vector nobody else can change.
void AsyncOperation::complete() {
    progress_ = 1.0f;
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb(*this);
}

void SceneManager::registerScene(int buildIndex, const std::string& name, Builder builder) {
    auto& reg = state().registry;
    for (auto& r : reg)
        if (r.buildIndex == buildIndex || r.name == name) {
            r = {buildIndex, name, std::move(builder)};
            return;
        }
    reg.push_back({buildIndex, name, std::move(builder)});
}

void SceneManager::clearRegistry() { state().registry.clear(); }

bool SceneManager::isRegistered(const std::string& name) { return lookup(name) != nullptr; }

std::string SceneManager::nameOf(int buildIndex) {
    const Registered* r = lookup(buildIndex);
    return r ? r->name : std::string();
}

Scene* SceneManager::createScene(const std::string& name) {
    auto scene = std::unique_ptr<Scene>(new Scene(name, -1));
    scene->loaded_ = true;
    Scene* raw = scene.get();
    state().loaded.push_back(std::move(scene));
    // Becomes active only when no other scene is; otherwise the caller has to use setActiveScene.
    if (!state().active) state().active = raw;
    return raw;
}

// An index of 0 or more decides the lookup and the name is ignored; loading by name passes -1 to
// get the other branch.
Scene* SceneManager::activate(int buildIndex, const std::string& name, LoadSceneMode mode) {
    const Registered* reg = buildIndex >= 0 ? lookup(buildIndex) : lookup(name);
    if (!reg) {
        Log::error("Scene '" + (buildIndex >= 0 ? std::to_string(buildIndex) : name) +
                   "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    Builder builder = reg->builder;  // the registry may change while building
    auto& s = state();
    if (mode == LoadSceneMode::Single) {
        // The old scenes leave the shared list before their teardown, so callbacks run by it no
        // longer find them by name or as the active scene. They are freed at the end of this
        // block, before the new scene exists.
        auto scenes = std::move(s.loaded);
        s.loaded.clear();
        s.active = nullptr;
        std::vector<Scene*> old;
        for (auto& scene : scenes) old.push_back(scene.get());
        tearDown(old);
    }
    auto scene = std::unique_ptr<Scene>(new Scene(reg->name, reg->buildIndex));
    Scene* raw = scene.get();
    s.loaded.push_back(std::move(scene));
    Scene* previousActive = s.active;
    // Saved and restored because a builder may itself load a scene; the outer build then goes on
    // as the building scene.
    Scene* previousBuilding = s.building;
    s.building = raw;
    raw->building_ = true;
    if (builder) builder(*raw);
    raw->building_ = false;
    s.building = previousBuilding;
    raw->loaded_ = true;
    s.active = (mode == LoadSceneMode::Single || !previousActive) ? raw : previousActive;
    // Comes after the loaded flag and the active scene are set, so calls made from here already
    // see the finished state.
    Runtime::instance().finishSceneBuild(*raw);
    return raw;
}

Scene* SceneManager::loadScene(int buildIndex, LoadSceneMode mode) { return activate(buildIndex, "", mode); }

Scene* SceneManager::loadScene(const std::string& name, LoadSceneMode mode) { return activate(-1, name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const Registered* reg = lookup(buildIndex);
    if (!reg) {
        Log::error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Only the index and name are kept, not the builder: activation looks the scene up again and
    // uses what is registered by then.
    op->buildIndex_ = reg->buildIndex;
    op->sceneName_ = reg->name;
    op->mode_ = mode;
    state().operations.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
    const Registered* reg = lookup(name);
    if (!reg) {
        Log::error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    return loadSceneAsync(reg->buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(const std::string& name) {
    Scene* scene = getSceneByName(name);
    if (!scene) {
        Log::error("Scene '" + name + "' is not loaded and can't be unloaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->unload_ = true;
    op->sceneName_ = name;
    op->scene_ = scene;
    state().operations.push_back(op);
    return op;
}

void SceneManager::tearDown(const std::vector<Scene*>& scenes) {
    for (Scene* scene : scenes) scene->unloading_ = true;
    // A disabled call may still make an object (a ball put back in its basket);
    // it goes with the rest. Rounds are bounded so that a component that makes
    // one on every teardown cannot hold the unload.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<GameObject*> roots;
        for (Scene* scene : scenes)
            for (GameObject* root : scene->rootObjects()) roots.push_back(root);
        if (roots.empty()) return;
        if (round > 0)
            Log::warning("An object was created in the scene '" + roots.front()->scene()->name() +
                         "' while it was being unloaded: '" + roots.front()->name() + "'");
        // Roots of all the scenes go in one call, since objects may refer to each other across
        // scenes. Anything left after the last round is handled by the Scene destructor.
        Runtime::instance().destroyNow(roots);
    }
}

void SceneManager::unloadNow(Scene* scene) {
    auto& s = state();
    tearDown({scene});
    for (auto it = s.loaded.begin(); it != s.loaded.end(); ++it)
        if (it->get() == scene) {
            // Ownership moves out before the erase, so the destructor, which may run callbacks,
            // starts only once the list is consistent again.
            auto owned = std::move(*it);
            s.loaded.erase(it);
            break;
        }
    // Compares the address only, as the scene may already be freed here.
    if (s.active == scene) s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
}

void SceneManager::advanceOperations() {
    auto& s = state();
    if (s.operations.empty()) return;
    auto ops = s.operations;  // callbacks may start new operations
    for (auto& op : ops) {
        if (op->done_) continue;
        if (op->unload_) {
            // Looked up again by name because the scene may have gone since the request, for
            // example through a single load; the operation then still completes.
            if (Scene* scene = getSceneByName(op->sceneName_)) unloadNow(scene);
            op->scene_ = nullptr;
            op->complete();
            continue;
        }
        if (op->progress_ < 0.9f) {
            // Progress goes 0, 0.3, 0.6, 0.9 over three calls, and the fourth activates. The min
            // makes the last step land exactly on 0.9f, the value tested above.
            op->progress_ = std::min(0.9f, op->progress_ + kPrepareStep);
            continue;
        }
        if (!op->allowActivation_) continue;
        op->scene_ = activate(op->buildIndex_, op->sceneName_, op->mode_);
        op->complete();
    }
    auto& list = s.operations;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& op) { return op->done_; }), list.end());
}

Scene* SceneManager::activeScene() {
    auto& s = state();
    // The scene being built wins, so objects created by a builder land in it even during an
    // additive load.
    return s.building ? s.building : s.active;
}

void SceneManager::setActiveScene(Scene* scene) {
    if (scene) state().active = scene;
}

int SceneManager::sceneCount() { return static_cast<int>(state().loaded.size()); }

Scene* SceneManager::getSceneAt(int index) {
    auto& loaded = state().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) return nullptr;
    return loaded[static_cast<std::size_t>(index)].get();
}

Scene* SceneManager::getSceneByName(const std::string& name) {
    for (auto& scene : state().loaded)
        if (scene->name() == name) return scene.get();
    return nullptr;
}

void SceneManager::unloadAll() {
    auto& s = state();
    // Cleared first so that no queued load stays behind to bring a scene back on a later frame.
    s.operations.clear();
    while (!s.loaded.empty()) unloadNow(s.loaded.back().get());
    s.active = nullptr;
    s.building = nullptr;
}

}  // namespace engine

#pragma once
// Scenes: registered by build index and name, each with a builder that creates
// its objects and sets their references. Loaded singly or additively,
// synchronously or over several frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A loaded scene: the objects it owns.
class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene's name.
    const std::string& name() const { return name_; }
    /// Its build index (-1 for a scene not from the registry).
    int buildIndex() const { return buildIndex_; }
    /// True once its builder has run and its objects were created.
    bool isLoaded() const { return loaded_; }
    /// True while its builder is running.
    bool isBuilding() const { return building_; }
    /// True while it is being torn down (unloaded, or replaced by a single load):
    /// nothing should create objects in it or publish events for it any more.
    bool isUnloading() const { return unloading_; }
    /// The objects at its root, in hierarchy order.
    std::vector<GameObject*> rootObjects() const;
    /// Calls `f` with each object at its root, in hierarchy order, without collecting them.
    template <class F>
    void forEachRoot(F&& f) const {
        for (const auto& root : roots_) f(root.get());
    }
    /// The root object with that name, or a descendant by "a/b/c" path; nullptr when missing.
    GameObject* find(const std::string& path) const;
    /// Every component of type T in the scene, in hierarchy order.
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& root : roots_) {
            auto part = root->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    /// The first component of type T in the scene, or nullptr.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& root : roots_)
            if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneManager;
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    bool building_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

/// How a load treats the scenes already loaded.
enum class LoadSceneMode { Single, Additive };

/// Progress of an asynchronous scene load or unload.
class AsyncOperation {
public:
    /// 0 to 0.9 while preparing, 1 when done.
    float progress() const { return progress_; }
    /// True once the load or unload has completed.
    bool isDone() const { return done_; }
    /// Whether a prepared load may activate (default true); held at 0.9 while false.
    bool allowSceneActivation() const { return allowActivation_; }
    /// Allows or holds the activation.
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    /// Adds a callback run once when the operation completes (at once if already done).
    void onCompleted(std::function<void(AsyncOperation&)> callback);
    /// The scene loaded (after activation) or being unloaded.
    Scene* scene() const { return scene_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    bool unload_ = false;
    int buildIndex_ = -1;
    std::string sceneName_;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    Scene* scene_ = nullptr;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
    void complete();
};

/// The scene registry and the loaded scenes (all static).
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    /// Registers a scene under a build index and a name.
    static void registerScene(int buildIndex, const std::string& name, Builder builder);
    /// Forgets every registered scene (tests).
    static void clearRegistry();
    /// True when a scene of that name is registered.
    static bool isRegistered(const std::string& name);
    /// The name registered for a build index, or "".
    static std::string nameOf(int buildIndex);

    /// Loads at once (builder, created and enabled calls); nullptr when unknown.
    static Scene* loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads at once by name; nullptr when unknown.
    static Scene* loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts a load that prepares over a few frames, then activates; nullptr when unknown.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts a load by name; nullptr when unknown.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts unloading a loaded scene by name; nullptr when not loaded.
    static std::shared_ptr<AsyncOperation> unloadSceneAsync(const std::string& name);
    /// Creates an empty scene with that name (added to the loaded scenes).
    static Scene* createScene(const std::string& name);

    /// The scene new objects go to (the scene being built during a build).
    static Scene* activeScene();
    /// Makes a loaded scene the active one.
    static void setActiveScene(Scene* scene);
    /// Number of loaded scenes.
    static int sceneCount();
    /// The loaded scene at `index`.
    static Scene* getSceneAt(int index);
    /// A loaded scene by name, or nullptr.
    static Scene* getSceneByName(const std::string& name);
    /// Every component of type T in every loaded scene.
    template <class T>
    static std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (int i = 0; i < sceneCount(); ++i) {
            auto part = getSceneAt(i)->findObjectsOfType<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    /// The first component of type T in the loaded scenes, or nullptr.
    template <class T>
    static T* findObjectOfType(bool includeInactive = false) {
        for (int i = 0; i < sceneCount(); ++i)
            if (T* t = getSceneAt(i)->findObjectOfType<T>(includeInactive)) return t;
        return nullptr;
    }

    /// Advances pending loads and unloads (called by the frame loop).
    static void advanceOperations();
    /// Unloads every scene at once and drops pending operations (tests, shutdown).
    static void unloadAll();

private:
    static Scene* activate(int buildIndex, const std::string& name, LoadSceneMode mode);
    static void unloadNow(Scene* scene);
    // Destroys every object of scenes being torn down, also those their
    // disabled and destroyed calls create meanwhile.
    static void tearDown(const std::vector<Scene*>& scenes);
};

}  // namespace engine

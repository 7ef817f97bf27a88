#pragma once
// Scene objects and their components. A scene owns its objects, an object owns
// its children and components. Destruction is deferred to the end of the frame;
// `Ref<T>` reads as empty afterwards.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class GameObject;
class Scene;

/// Counters that move on every change that cached look-ups depend on; a cache
/// is good while the counter it was built at has not moved.
struct SceneVersion {
    /// Objects and components created or destroyed, parents, sibling order,
    /// active and enabled flags, canvas sorting.
    static inline std::uint64_t structure = 1;
    /// What interface layout reads: the structure, rectangles, local scales
    /// and rotations, canvas scaling.
    static inline std::uint64_t layout = 1;
    /// Changes of transforms, counted; each transform keeps the count at its last change.
    static inline std::uint64_t moves = 0;
    /// Something of the structure changed (the layout with it).
    static void structureChanged() {
        ++structure;
        ++layout;
    }
    /// Something the layout reads changed.
    static void layoutChanged() { ++layout; }
};

/// Position, rotation and scale of an object, local to its parent.
class Transform {
public:
    /// Position relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    /// Sets the position relative to the parent.
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        moved();
    }
    /// Rotation relative to the parent.
    Quaternion localRotation() const { return localRotation_; }
    /// Sets the rotation relative to the parent.
    void setLocalRotation(Quaternion q) {
        localRotation_ = q;
        moved();
        SceneVersion::layoutChanged();
    }
    /// Rotation relative to the parent as Euler angles in degrees.
    Vector3 localEulerAngles() const { return localRotation_.toEuler(); }
    /// Sets the local rotation from Euler angles in degrees.
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::fromEuler(degrees)); }
    /// Scale relative to the parent.
    Vector3 localScale() const { return localScale_; }
    /// Sets the scale relative to the parent.
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        moved();
        SceneVersion::layoutChanged();
    }

    /// Position in the world.
    Vector3 position() const;
    /// Moves the object so that its world position is `p`.
    void setPosition(Vector3 p);
    /// Rotation in the world.
    Quaternion rotation() const;
    /// Rotates the object so that its world rotation is `q`.
    void setRotation(Quaternion q);
    /// World rotation as Euler angles in degrees.
    Vector3 eulerAngles() const { return rotation().toEuler(); }
    /// Sets the world rotation from Euler angles in degrees.
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::fromEuler(degrees)); }
    /// Scale in the world, ignoring rotation skew.
    Vector3 lossyScale() const;
    /// The object's forward direction (+z) in the world.
    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    /// The object's right direction (+x) in the world.
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    /// The object's up direction (+y) in the world.
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    /// Turns a local point into a world point.
    Vector3 transformPoint(Vector3 local) const;
    /// Turns a world point into a local point.
    Vector3 inverseTransformPoint(Vector3 world) const;
    /// The object this transform belongs to.
    GameObject& gameObject() const { return *owner_; }
    /// `SceneVersion::moves` at its last change of position, rotation or scale (0 when never changed).
    std::uint64_t changedAt() const { return changedAt_; }

private:
    friend class GameObject;
    explicit Transform(GameObject* owner) : owner_(owner) {}
    void moved() { changedAt_ = ++SceneVersion::moves; }
    GameObject* owner_;
    std::uint64_t changedAt_ = 0;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_{1, 1, 1};
};

/// A node of a scene: name, tag, layer, active flag, parent and children, a
/// transform and components.
class GameObject {
public:
    /// Creates an object at the root of the active scene (the scene being
    /// built during a scene load), or under `parent` in its scene.
    static GameObject* create(const std::string& name, GameObject* parent = nullptr);
    /// Creates an object at the root of `scene`.
    static GameObject* createIn(Scene& scene, const std::string& name);
    /// Destroys the object, its children and components at the end of the frame.
    static void destroy(GameObject* object);
    /// Destroys the object at once (scene unload, tests).
    static void destroyImmediate(GameObject* object);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    /// The object's name.
    const std::string& name() const { return name_; }
    /// Renames the object.
    void setName(const std::string& name) { name_ = name; }
    /// The object's tag ("Untagged" by default).
    const std::string& tag() const { return tag_; }
    /// Sets the tag.
    void setTag(const std::string& tag) { tag_ = tag; }
    /// True when the tag equals `tag`.
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    /// Physics and rendering layer, 0 to 31.
    int layer() const { return layer_; }
    /// Sets the layer.
    void setLayer(int layer) { layer_ = layer; }

    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// True when it and all its parents are active.
    bool activeInHierarchy() const;
    /// Switches the object on or off; components follow with their enabled and disabled calls.
    void setActive(bool active);

    /// The parent, or nullptr at the root of the scene.
    GameObject* parent() const { return parent_; }
    /// Moves the object under `parent` (nullptr: the root of its scene).
    void setParent(GameObject* parent, bool worldPositionStays = true);
    /// Number of children.
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The child at `index` in hierarchy order.
    GameObject* child(int index) const { return children_.at(static_cast<std::size_t>(index)).get(); }
    /// The children in hierarchy order.
    std::vector<GameObject*> children() const;
    /// Position among its siblings.
    int siblingIndex() const;
    /// Moves the object among its siblings (clamped to the valid range).
    void setSiblingIndex(int index);
    /// Moves the object to the end of its siblings.
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    /// Moves the object to the front of its siblings.
    void setAsFirstSibling() { setSiblingIndex(0); }
    /// The descendant named by a "/"-separated path of child names, or nullptr.
    GameObject* find(const std::string& path) const;
    /// The path of names from the scene root, joined by "/".
    std::string path() const;
    /// The scene that owns the object.
    Scene* scene() const { return scene_; }
    /// The object's transform.
    Transform& transform() { return transform_; }
    /// The object's transform.
    const Transform& transform() const { return transform_; }

    /// Adds a component; on an active object it is created and enabled at once
    /// (during a scene build, once the build has finished).
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    /// The first component of type T on this object, or nullptr.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(c.get())) return t;
        return nullptr;
    }
    /// Every component of type T on this object.
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(c.get())) out.push_back(t);
        return out;
    }
    /// Calls `f` with every component of type T on this object, in order, without
    /// collecting them (for what runs every frame).
    template <class T, class F>
    void forEachComponent(F&& f) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(c.get())) f(t);
    }
    /// The first component of type T on this object or its descendants, depth
    /// first; inactive objects are skipped unless `includeInactive`.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every component of type T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// The first component of type T on this object or its ancestors; inactive
    /// objects are skipped unless `includeInactive`.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (includeInactive || o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    /// All components, in the order they were added.
    std::vector<Component*> components() const;

    /// Liveness flag shared with `Ref`.
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    /// True once Destroy was called (it still answers until the frame ends).
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Component;
    friend class Scene;
    friend class Runtime;
    GameObject(std::string name, Scene* scene);

    void attach(std::unique_ptr<Component> component);
    static bool isGone(const Component* c);
    void propagateActive();
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        auto own = getComponents<T>();
        out.insert(out.end(), own.begin(), own.end());
        for (const auto& child : children_) child->collectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<GameObject> detachChild(GameObject* child);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    // activeInHierarchy as of SceneVersion::structure == activeVersion_.
    mutable std::uint64_t activeVersion_ = 0;
    mutable bool activeInHierarchy_ = false;
};

/// Behaviour attached to an object. Override the lifecycle calls you need.
/// Lifecycle: created (`awake`), enabled (`onEnable`), first frame (`start`),
/// per frame (`update`), after frame (`lateUpdate`), fixed step
/// (`fixedUpdate`), disabled (`onDisable`), destroyed (`onDestroy`).
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object it belongs to.
    GameObject& gameObject() const { return *object_; }
    /// The object's transform.
    Transform& transform() const { return object_->transform(); }
    /// The component's own enabled flag.
    bool enabled() const { return enabled_; }
    /// Sets the enabled flag; enabled and disabled calls follow.
    void setEnabled(bool enabled);
    /// True when enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// Execution-order group: lower groups run first in every step (default 0).
    int executionOrder() const { return executionOrder_; }
    /// Sets the group; takes effect from the next time it is enabled.
    void setExecutionOrder(int order) { executionOrder_ = order; }

    /// Starts a routine owned by this component; it runs at once to its first wait.
    RoutineHandle startRoutine(Routine routine);
    /// Stops one of its routines.
    void stopRoutine(RoutineHandle handle);
    /// Stops all of its routines.
    void stopAllRoutines();

    /// Shorthands for the object's component look-ups.
    template <class T> T* getComponent() const { return object_->getComponent<T>(); }
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        return object_->getComponentInChildren<T>(includeInactive);
    }
    template <class T> T* getComponentInParent(bool includeInactive = false) const {
        return object_->getComponentInParent<T>(includeInactive);
    }

    /// Destroys the component at the end of the frame.
    static void destroy(Component* component);
    /// Liveness flag shared with `Ref`.
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    /// True once Destroy was called on it or its object.
    bool destroyPending() const { return destroyPending_; }
    /// True once it has received its created call.
    bool created() const { return awoken_; }
    /// True once it has received its first-frame call.
    bool started() const { return started_; }

protected:
    /// Created: once, the first time its object is active in the hierarchy.
    virtual void awake() {}
    /// Each time it becomes enabled and its object active.
    virtual void onEnable() {}
    /// Once, before its first per-frame call.
    virtual void start() {}
    // The frame calls of a component whose class leaves them as they are here mark it, and the frame
    // skips it in those calls from then on: an override never calls these (there is nothing to run).
    /// Every frame while enabled and active.
    virtual void update() { markSkipped(SkipsUpdate); }
    /// Every frame after all per-frame calls, routines, scene loads and tweens.
    virtual void lateUpdate() { markSkipped(SkipsLateUpdate); }
    /// Every fixed step while enabled and active.
    virtual void fixedUpdate() { markSkipped(SkipsFixedUpdate); }
    /// Each time it stops being enabled and active, and before it is destroyed.
    virtual void onDisable() {}
    /// Once, at the end of the frame in which it was destroyed.
    virtual void onDestroy() {}
    /// When the application quits, for every enabled and active component.
    virtual void onApplicationQuit() {}
    /// When the application is paused (`paused` true: its window lost focus or was minimised) or comes back
    /// (false), for every enabled and active component; see `Application::setPaused`.
    virtual void onApplicationPause(bool paused) { (void)paused; }

private:
    friend class GameObject;
    friend class Runtime;
    enum : unsigned { SkipsFixedUpdate = 1u, SkipsUpdate = 2u, SkipsLateUpdate = 4u };
    void markSkipped(unsigned call) {
        skips_ |= call;
        ++skipMarks_;
    }
    /// Counts the marks above, so that the runtime knows when its lists of calls are out of date.
    static inline std::uint64_t skipMarks_ = 0;
    unsigned skips_ = 0;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    int executionOrder_ = 0;
    int liveOrder_ = 0;  // the group it was placed in among the live components
    std::uint64_t enableSequence_ = 0;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

/// Destroys an object (end of frame).
inline void Destroy(GameObject* object) { GameObject::destroy(object); }
/// Destroys a component (end of frame).
inline void Destroy(Component* component) { Component::destroy(component); }
/// True when `c` is set and not destroyed.
inline bool alive(const Component* c) { return c && c->lifeToken()->alive; }
/// True when `o` is set and not destroyed.
inline bool alive(const GameObject* o) { return o && o->lifeToken()->alive; }

}  // namespace engine

/*
 * Implements the object tree: transforms relative to a parent, ownership and activation of
 * objects, and the life of their components. Each parent owns its children and each scene its
 * roots, while the links upwards are plain pointers. World values are computed by recursing to the
 * root. Changes to the tree or to active and enabled flags bump a shared structure version that
 * outdates cached activity, and Runtime is then told what to awaken, activate or deactivate. While
 * a scene is being built those notifications are held back.
 */
#include "engine/scene/object.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace engine {

// ---- Transform ----

Vector3 Transform::position() const {
    const GameObject* p = owner_->parent();
    return p ? p->transform().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 p) {
    const GameObject* parent = owner_->parent();
    // Stored relative to the parent, so the same world position gives different local values under
    // different parents.
    localPosition_ = parent ? parent->transform().inverseTransformPoint(p) : p;
    moved();
}

Quaternion Transform::rotation() const {
    const GameObject* p = owner_->parent();
    return p ? p->transform().rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quaternion q) {
    const GameObject* p = owner_->parent();
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    localRotation_ = p ? p->transform().rotation().inverse() * q : q;
    moved();
    SceneVersion::layoutChanged();
}

Vector3 Transform::lossyScale() const {
    const GameObject* p = owner_->parent();
    if (!p) return localScale_;
    Vector3 ps = p->transform().lossyScale();
    // A product per axis that ignores rotation, so it is only approximate when a rotated child
    // sits under an unevenly scaled parent.
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Vector3 Transform::transformPoint(Vector3 local) const {
    // Scale, then rotate, then translate, then hand over to the parent. Unrotated, with scale 2
    // and position (5, 0, 0), the local point (1, 0, 0) becomes (7, 0, 0).
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    Vector3 inParent = localRotation_ * scaled + localPosition_;
    const GameObject* p = owner_->parent();
    return p ? p->transform().transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const GameObject* p = owner_->parent();
    // The exact reverse of transformPoint: ancestors are undone first, then translation, rotation
    // and scale. In the example there, 7 goes to 2 and then to 1.
    Vector3 inParent = p ? p->transform().inverseTransformPoint(world) : world;
    Vector3 unrotated = localRotation_.inverse() * (inParent - localPosition_);
    // An axis scaled to zero has no inverse; it yields 0 rather than infinity.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(unrotated.x, localScale_.x), div(unrotated.y, localScale_.y), div(unrotated.z, localScale_.z)};
}

// ---- GameObject ----

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(this) {}

GameObject::~GameObject() {
    life_->alive = false;
    SceneVersion::structureChanged();
    // All components are marked dead before the first of them is destroyed, since the members go
    // only after this body. A component's destructor thus already finds its siblings gone.
    for (auto& c : components_) c->life_->alive = false;
}

GameObject* GameObject::create(const std::string& name, GameObject* parent) {
    if (parent) {
        // The child takes its parent's scene; only objects without a parent go to the active
        // scene, which is created when there is none.
        auto owned = std::unique_ptr<GameObject>(new GameObject(name, parent->scene_));
        GameObject* raw = owned.get();
        raw->parent_ = parent;
        parent->children_.push_back(std::move(owned));
        SceneVersion::structureChanged();
        return raw;
    }
    Scene* scene = SceneManager::activeScene();
    if (!scene) scene = SceneManager::createScene("Untitled");
    return createIn(*scene, name);
}

GameObject* GameObject::createIn(Scene& scene, const std::string& name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, &scene));
    GameObject* raw = owned.get();
    scene.roots_.push_back(std::move(owned));
    SceneVersion::structureChanged();
    return raw;
}

void GameObject::destroy(GameObject* object) {
    // The pending flag makes repeated calls harmless: the object is queued once.
    if (!object || !object->life_->alive || object->destroyPending_) return;
    object->destroyPending_ = true;
    Runtime::instance().queueDestroy(object);
}

void GameObject::destroyImmediate(GameObject* object) {
    if (!object || !object->life_->alive) return;
    Runtime::instance().destroyNow(object);
}

bool GameObject::activeInHierarchy() const {
    // The answer is cached per structure version. Any code that changes activeSelf_ or parent_
    // must bump that version, or this keeps returning the old answer.
    if (activeVersion_ != SceneVersion::structure) {
        activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
        activeVersion_ = SceneVersion::structure;
    }
    return activeInHierarchy_;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    SceneVersion::structureChanged();
    // Under an inactive parent the object stays inactive either way; the new flag takes effect
    // when the parent is activated.
    if (!parentActive) return;  // nothing changes in the hierarchy
    if (scene_ && scene_->building_) return;
    if (active)
        Runtime::instance().activateSubtree(this);
    else
        Runtime::instance().deactivateSubtree(this);
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int current = siblingIndex();
    if (current < 0) return;
    auto owned = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    // Clamped after the removal, so the index counts in the shortened list: with 4 siblings, 9
    // becomes 3 and puts the object last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
    SceneVersion::structureChanged();
}

// Hands ownership to the caller, or returns null when the object is not a direct child. The
// child's parent_ is left for the caller to update.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject* child) {
    auto& list = children_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == child) {
            auto owned = std::move(*it);
            list.erase(it);
            SceneVersion::structureChanged();
            return owned;
        }
    return nullptr;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Walks up from the new parent; meeting this object on the way would close a loop in which the
    // subtree owns itself.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::error("Cannot make an object a child of itself or of its descendant");
            return;
        }
    // World pose and activity depend on parent_, so they must be read before the object is moved.
    const Vector3 worldPos = transform_.position();
    const Quaternion worldRot = transform_.rotation();
    const bool wasActive = activeInHierarchy();

    std::unique_ptr<GameObject> owned;
    if (parent_) {
        owned = parent_->detachChild(this);
    } else {
        auto& roots = scene_->roots_;
        for (auto it = roots.begin(); it != roots.end(); ++it)
            if (it->get() == this) {
                owned = std::move(*it);
                roots.erase(it);
                break;
            }
    }
    SceneVersion::structureChanged();
    if (!owned) return;
    parent_ = parent;
    // Must follow the assignment to parent_: the activity check at the end would otherwise reuse
    // an answer cached for the old parent.
    SceneVersion::structureChanged();
    if (parent) {
        parent->children_.push_back(std::move(owned));
        if (parent->scene_ != scene_) {
            // Moving across scenes moves the whole subtree.
            std::vector<GameObject*> stack{this};
            // Visits the subtree with an explicit stack, because each object holds its own scene
            // pointer.
            while (!stack.empty()) {
                GameObject* o = stack.back();
                stack.pop_back();
                o->scene_ = parent->scene_;
                for (auto& c : o->children_) stack.push_back(c.get());
            }
        }
    } else {
        // Without a new parent the object becomes a root of the scene it already belongs to.
        scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // Both setters convert through the new parent. The local scale is not adjusted, so the
        // world scale can change.
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    }
    const bool nowActive = activeInHierarchy();
    // Runtime hears of the move only if it changed the activity, so moving between two active
    // parents does not activate anything again.
    if (wasActive != nowActive && !(scene_ && scene_->building_)) {
        if (nowActive)
            Runtime::instance().activateSubtree(this);
        else
            Runtime::instance().deactivateSubtree(this);
    }
}

GameObject* GameObject::find(const std::string& path) const {
    const GameObject* current = this;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        // Empty parts are skipped, so "/a//b" means "a/b" and an empty path returns this object.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        // Each part is matched against direct children only; the first living one with that name
        // wins, even if another of the same name leads to the rest of the path.
        for (const auto& c : current->children_)
            if (c->name_ == part && c->life_->alive) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::path() const {
    // Starts with the root's name and has no leading slash. As find() looks below its own object,
    // resolving this path from the root means leaving out the root's name.
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    for (const auto& c : components_)
        if (!isGone(c.get())) out.push_back(c.get());
    return out;
}

bool GameObject::isGone(const Component* c) { return !c->life_->alive; }

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before awaken(), so the component can already reach its object when it
    // wakes.
    raw->object_ = this;
    components_.push_back(std::move(component));
    SceneVersion::structureChanged();
    if (scene_ && scene_->building_) return;  // created when the build finishes
    // On an inactive object the component is only stored here, without being awoken.
    if (activeInHierarchy()) {
        Runtime::instance().awaken(raw);
        Runtime::instance().refreshLive(raw);
    }
}

// ---- Component ----

Component::~Component() {
    life_->alive = false;
    // Ends the component's message subscriptions, which would otherwise outlive it.
    Messenger::global().unsubscribeAll(this);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneVersion::structureChanged();
    // Before the component has been awoken only the flag is recorded, and Runtime is not called.
    if (awoken_) Runtime::instance().refreshLive(this);
}

bool Component::isActiveAndEnabled() const {
    // The owner is tested before it is used, so a component not yet attached counts as inactive.
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::error("Routine couldn't be started because the component '" + object_->name() +
                   "' is inactive or disabled");
        // The caller gets an empty handle, and the routine is dropped without running.
        return {};
    }
    return RoutineScheduler::instance().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { RoutineScheduler::instance().stop(handle); }

void Component::stopAllRoutines() { RoutineScheduler::instance().stopAll(this); }

void Component::destroy(Component* component) {
    if (!component || !component->life_->alive || component->destroyPending_) return;
    // Set before queueing, so a second call returns early and the component is queued once.
    component->destroyPending_ = true;
    Runtime::instance().queueDestroy(component);
}

}  // namespace engine

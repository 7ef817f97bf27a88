#pragma once
// Id-keyed dependency-injection container. Objects are bound under an integer
// id (or an enum value) together with their type; a look-up that misses falls
// back to the parent container. The project container is built once, on first
// use, by the registered installers; a scene container has it as parent.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// Objects bound by id and type, with an optional parent to fall back to.
/// Main thread only. A copy shares the owned objects and the parent.
class DiContainer {
public:
    /// An empty container whose look-ups fall back to `parent` (may be null).
    explicit DiContainer(const DiContainer* parent = nullptr) : parent_(parent) {}

    /// The container look-ups fall back to, or null.
    const DiContainer* parent() const { return parent_; }
    /// Changes the parent; refused (returns false) when it would make a cycle.
    bool setParent(const DiContainer* parent);

    /// Binds `instance` (not owned) as a T under `id`, replacing what the id held.
    template <class T>
    void bind(int id, T* instance) {
        put(id, Binding{toVoid(instance), key<T>(), nullptr});
    }
    /// Binds `instance` (shared ownership) as a T under `id`, replacing what the id held.
    template <class T>
    void bind(int id, std::shared_ptr<T> instance) {
        void* object = toVoid(instance.get());
        put(id, Binding{object, key<T>(), std::shared_ptr<const void>(std::move(instance))});
    }
    /// `bind` with an enum value as id.
    template <class T, class E>
        requires std::is_enum_v<E>
    void bind(E id, T* instance) {
        bind<T>(static_cast<int>(id), instance);
    }
    /// `bind` with an enum value as id (shared ownership).
    template <class T, class E>
        requires std::is_enum_v<E>
    void bind(E id, std::shared_ptr<T> instance) {
        bind<T>(static_cast<int>(id), std::move(instance));
    }

    /// The object bound under `id` as exactly the type T, here or else in the
    /// parents; null when the id is unbound or the nearest binding has another type.
    template <class T>
    T* resolve(int id) const {
        const Binding* b = find(id);
        if (!b || b->type != key<T>()) return nullptr;
        return static_cast<T*>(b->object);
    }
    /// `resolve` with an enum value as id.
    template <class T, class E>
        requires std::is_enum_v<E>
    T* resolve(E id) const {
        return resolve<T>(static_cast<int>(id));
    }

    /// Whether `id` is bound here or in a parent.
    bool has(int id) const { return find(id) != nullptr; }
    /// `has` with an enum value as id.
    template <class E>
        requires std::is_enum_v<E>
    bool has(E id) const {
        return has(static_cast<int>(id));
    }
    /// Whether `id` is bound in this container itself.
    bool hasLocal(int id) const { return bindings_.count(id) != 0; }
    /// `hasLocal` with an enum value as id.
    template <class E>
        requires std::is_enum_v<E>
    bool hasLocal(E id) const {
        return hasLocal(static_cast<int>(id));
    }

    /// Removes the binding of `id` from this container (parents are untouched).
    void unbind(int id) { bindings_.erase(id); }
    /// `unbind` with an enum value as id.
    template <class E>
        requires std::is_enum_v<E>
    void unbind(E id) {
        unbind(static_cast<int>(id));
    }

    /// Number of bindings in this container itself.
    std::size_t size() const { return bindings_.size(); }
    /// Removes every binding of this container.
    void clear() { bindings_.clear(); }

private:
    struct Binding {
        void* object;
        std::type_index type;
        std::shared_ptr<const void> owner;  // empty for non-owning bindings
    };

    template <class T>
    static std::type_index key() {
        return std::type_index(typeid(std::remove_cv_t<T>));
    }
    template <class T>
    static void* toVoid(T* p) {
        return const_cast<void*>(static_cast<const volatile void*>(p));
    }

    const Binding* find(int id) const;
    void put(int id, Binding binding);

    std::unordered_map<int, Binding> bindings_;
    const DiContainer* parent_ = nullptr;
};

/// Adds bindings to a container (the project installers).
class DiInstaller {
public:
    virtual ~DiInstaller() = default;
    /// Binds this installer's objects into `container`.
    virtual void installBindings(DiContainer& container) = 0;
};

/// The project-wide container (all static).
class ProjectContext {
public:
    /// Adds an installer; installers run in registration order when the
    /// container is built. Once it is built, a new installer runs at once.
    static void registerInstaller(std::shared_ptr<DiInstaller> installer);
    /// Adds an installer given as a function.
    static void registerInstaller(std::function<void(DiContainer&)> install);
    /// Number of registered installers.
    static std::size_t installerCount();
    /// Whether the project container has been built (true from the start of the build).
    static bool exists();
    /// The project container; the first call builds it by running every
    /// registered installer once, in order.
    static DiContainer& container();
    /// A new container whose parent is the project container (built if needed).
    static DiContainer makeSceneContainer();
    /// Drops the container and the installers (tests). Scene containers made
    /// before must not be used afterwards.
    static void reset();
};

}  // namespace engine

#pragma once
// Non-owning references to engine objects that read as empty once the target
// has been destroyed.
#include <memory>
#include <type_traits>

namespace engine {

/// Shared liveness flag of one engine object. The object clears it when it is
/// destroyed; references keep the flag alive after the object is gone.
struct LifeToken {
    bool alive = true;  ///< false once the owning object has been destroyed
};

/// A reference to an object that may be destroyed while referenced. `get()`
/// returns nullptr once the target has been destroyed (end of the frame in
/// which Destroy was called).
template <class T>
class Ref {
public:
    /// An empty reference.
    Ref() = default;
    /// An empty reference.
    Ref(std::nullptr_t) {}
    /// Refers to `target` (may be null); T must expose `lifeToken()`.
    Ref(T* target) : ptr_(target), token_(target ? target->lifeToken() : nullptr) {}
    /// Converts from a reference to a derived type.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

    /// The target while it is alive, else nullptr.
    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    /// The target while it is alive, else nullptr, where a plain pointer is
    /// asked for (a call's argument); keep the handle, not the pointer.
    operator T*() const { return get(); }
    /// The target; must be alive.
    T* operator->() const { return get(); }
    /// The target; must be alive.
    T& operator*() const { return *get(); }
    /// True while the target is alive.
    explicit operator bool() const { return get() != nullptr; }
    /// True while the target is alive.
    bool alive() const { return get() != nullptr; }
    /// True when the reference was never set (a destroyed target is not "unset").
    bool unset() const { return ptr_ == nullptr; }
    /// Forgets the target.
    void reset() { ptr_ = nullptr; token_.reset(); }
    /// Same target (or both empty).
    bool operator==(const Ref& other) const { return get() == other.get(); }
    /// Compares with a plain pointer (both forms, so that neither loses to the
    /// built-in pointer comparison through the conversion above).
    bool operator==(T* other) const { return get() == other; }
    /// Compares with a plain pointer to const (for a handle of a non-const type).
    template <class U = T, class = std::enable_if_t<!std::is_const_v<U>>>
    bool operator==(const U* other) const { return get() == other; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine

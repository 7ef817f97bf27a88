#pragma once
#include <utility>

// A value read and written by a static name that belongs to the live owner: `Owner::Live()` gives the owner (or
// nullptr), a read gives its member (the type's zero while there is none), a write sets it there and is dropped
// while there is none. It holds nothing itself, so a new owner (a new game) starts from its own initial value.
template <class Owner, class T, T Owner::*Member>
class LiveValue {
public:
    operator T() const {
        const Owner* owner = Owner::Live();
        return owner ? owner->*Member : T{};
    }
    const LiveValue& operator=(T value) const {
        if (Owner* owner = Owner::Live()) owner->*Member = std::move(value);
        return *this;
    }
    T get() const { return *this; }
};

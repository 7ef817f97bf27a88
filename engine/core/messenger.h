#pragma once
// Typed publish/subscribe messenger. An event is delivered by its exact type to
// every subscriber of that type, in the order they subscribed. Used on the main
// thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

namespace detail {
struct MessengerState;
}

/// Handle of one messenger subscription; ends it when destroyed or reset.
/// Move-only. Outliving its messenger is safe (it then does nothing).
class Subscription {
public:
    /// An empty handle that holds no subscription.
    Subscription() = default;
    /// Ends the subscription.
    ~Subscription();
    /// Takes over the other handle's subscription; the other becomes empty.
    Subscription(Subscription&& other) noexcept;
    /// Ends the current subscription, then takes over the other's.
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    /// Ends the subscription now; the handle becomes empty.
    void reset();
    /// Whether the subscription is still live (not reset, messenger not cleared or gone).
    bool active() const;

private:
    friend class Messenger;
    Subscription(std::weak_ptr<detail::MessengerState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}

    std::weak_ptr<detail::MessengerState> state_;
    std::uint64_t id_ = 0;
};

/// Delivers events to their subscribers by event type.
///
/// During a publish it is safe to subscribe, unsubscribe (any handler, the
/// running one included) and publish again: a handler ended during a publish
/// does not run afterwards, and one added during a publish only receives later
/// events.
class Messenger {
public:
    /// An empty messenger.
    Messenger();
    /// Ends every subscription.
    ~Messenger();
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    /// The process-wide messenger.
    static Messenger& global();

    /// Subscribes `handler` to events of type E; the subscription lasts as long
    /// as the returned handle. An empty handler gives an empty handle.
    template <class E>
    [[nodiscard]] Subscription subscribe(std::function<void(const E&)> handler) {
        if (!handler) return {};
        std::uint64_t id = add(typeid(E), nullptr, false, wrap<E>(std::move(handler)));
        return Subscription(state_, id);
    }

    /// Subscribes `handler` to events of type E on behalf of `owner`; it lasts
    /// until `unsubscribeAll(owner)` (or `unsubscribe<E>(owner)`). An empty handler is ignored.
    template <class E>
    void subscribe(const void* owner, std::function<void(const E&)> handler) {
        if (!handler) return;
        add(typeid(E), owner, true, wrap<E>(std::move(handler)));
    }

    /// Ends every subscription made on behalf of `owner`, of every event type.
    void unsubscribeAll(const void* owner);

    /// Ends the subscriptions to events of type E made on behalf of `owner`.
    template <class E>
    void unsubscribe(const void* owner) {
        removeOwner(owner, typeid(E), true);
    }

    /// Runs every live subscriber of type E with `event`, in subscription order.
    template <class E>
    void publish(const E& event) {
        dispatch(typeid(E), &event);
    }

    /// Number of live subscriptions to events of type E.
    template <class E>
    std::size_t subscriberCount() const {
        return count(typeid(E));
    }

    /// Number of live subscriptions of every type.
    std::size_t totalSubscriberCount() const;

    /// Ends every subscription (tests).
    void clear();

private:
    using Erased = std::function<void(const void*)>;

    template <class E>
    static Erased wrap(std::function<void(const E&)> handler) {
        return [h = std::move(handler)](const void* event) { h(*static_cast<const E*>(event)); };
    }

    std::uint64_t add(std::type_index type, const void* owner, bool owned, Erased handler);
    void dispatch(std::type_index type, const void* event);
    std::size_t count(std::type_index type) const;
    void removeOwner(const void* owner, std::type_index type, bool onlyType);

    std::shared_ptr<detail::MessengerState> state_;
};

}  // namespace engine

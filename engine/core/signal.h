#pragma once
// Typed multicast callbacks owned by the object that raises them. A handler
// joins with connect() and stays until its connection is ended; subscribers
// keep a ScopedConnection so that they are never called once they are gone.
// Used on the main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

/// The part of a connected handler that its connection handles can reach.
struct SignalSlotLink {
    virtual ~SignalSlotLink() = default;
    /// Ends the connection: the handler is taken out of its signal and never runs again.
    virtual void disconnect() = 0;
    /// False once the connection was ended or its signal is gone.
    bool connected = true;
};

}  // namespace detail

/// Handle of one signal connection. Copyable; dropping it leaves the
/// connection in place. Ending it after its signal is gone is safe.
class Connection {
public:
    /// An empty handle that holds no connection.
    Connection() = default;
    /// Ends the connection (the running handler finishes; it is not called again).
    void disconnect();
    /// Whether the connection is still live (not ended, signal not gone).
    bool connected() const;

private:
    template <class... Args>
    friend class Signal;
    explicit Connection(std::weak_ptr<detail::SignalSlotLink> link) : link_(std::move(link)) {}

    std::weak_ptr<detail::SignalSlotLink> link_;
};

/// A connection that ends when this handle is destroyed, reassigned or reset.
/// Move-only. Outliving its signal is safe (it then does nothing).
class ScopedConnection {
public:
    /// An empty handle.
    ScopedConnection() = default;
    /// Takes charge of `connection`: it ends with this handle.
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    /// Ends the connection.
    ~ScopedConnection() { connection_.disconnect(); }
    /// Takes over the other handle's connection; the other becomes empty.
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    /// Ends the current connection, then takes over the other's.
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;

    /// Ends the connection now; the handle becomes empty.
    void reset();
    /// Whether the connection is still live.
    bool connected() const { return connection_.connected(); }

private:
    Connection connection_;
};

/// A list of handlers raised together, in the order they were connected.
///
/// While a raise runs it is safe to connect, disconnect (any handler, the
/// running one included), raise again and destroy the signal: a handler ended
/// during a raise does not run afterwards, one connected during a raise runs
/// from the next raise, and once the signal is destroyed no further handler
/// runs. Not copyable: the handlers belong to the object that owns the signal.
template <class... Args>
class Signal {
public:
    /// The callable a handler is.
    using Handler = std::function<void(Args...)>;

    /// A signal without handlers.
    Signal() = default;
    /// Ends every connection.
    ~Signal() { disconnectAll(); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Adds `handler` at the end; it runs on every raise until the returned
    /// connection is ended. An empty handler gives an empty connection.
    Connection connect(Handler handler) {
        if (!handler) return {};
        auto slot = std::make_shared<Slot>(state_, std::move(handler));
        state_->slots.push_back(slot);
        return Connection(slot);
    }

    /// Runs every connected handler with `args`, in connection order.
    void emit(Args... args) const {
        const std::shared_ptr<State> keep = state_;  // the signal may die in a handler
        const std::vector<std::shared_ptr<Slot>> snapshot = keep->slots;
        for (const std::shared_ptr<Slot>& slot : snapshot)
            if (slot->connected) slot->handler(args...);
    }

    /// Ends every connection.
    void disconnectAll() {
        std::vector<std::shared_ptr<Slot>> slots = std::move(state_->slots);
        state_->slots.clear();
        for (const std::shared_ptr<Slot>& slot : slots) slot->connected = false;
    }

    /// Number of connected handlers.
    std::size_t size() const { return state_->slots.size(); }
    /// True when no handler is connected.
    bool empty() const { return state_->slots.empty(); }

private:
    struct Slot;
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };
    struct Slot final : detail::SignalSlotLink {
        Slot(const std::shared_ptr<State>& owner, Handler fn) : state(owner), handler(std::move(fn)) {}
        void disconnect() override {
            if (!connected) return;
            connected = false;
            const std::shared_ptr<State> owner = state.lock();
            if (!owner) return;
            auto& slots = owner->slots;
            for (auto it = slots.begin(); it != slots.end(); ++it)
                if (it->get() == this) {
                    slots.erase(it);  // a raise in progress keeps this slot alive in its snapshot
                    return;
                }
        }
        std::weak_ptr<State> state;
        Handler handler;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine

/*
 * Keeps type-erased event handlers in one shared state block and runs them by exact event type.
 * Every handler entry sits in two indexes that change together: a list per type, which fixes the
 * delivery order, and a map by id, through which a handle ends its own subscription. The messenger
 * holds the state by shared_ptr, while a Subscription has only a weak_ptr and an id, so a handle
 * that outlives the messenger finds no state and does nothing.
 */
#include "engine/core/messenger.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {

struct MessengerHandler {
    std::uint64_t id = 0;
    std::type_index type = typeid(void);
    const void* owner = nullptr;
    bool owned = false;  // made with an owner pointer rather than a handle
    // Cleared on removal, because a running dispatch may still hold the entry after both indexes
    // have dropped it.
    bool live = true;
    std::function<void(const void*)> call;
};

using HandlerPtr = std::shared_ptr<MessengerHandler>;

struct MessengerState {
    std::unordered_map<std::type_index, std::vector<HandlerPtr>> byType;
    std::unordered_map<std::uint64_t, HandlerPtr> byId;
    // Starts at 1, so the id 0 of an empty handle matches no entry.
    std::uint64_t nextId = 1;

    void remove(std::uint64_t id) {
        auto it = byId.find(id);
        if (it == byId.end()) return;
        // This copy keeps the entry alive once byId lets go of it; its type is still needed to
        // find the list.
        HandlerPtr handler = it->second;
        byId.erase(it);
        handler->live = false;
        auto list = byType.find(handler->type);
        if (list == byType.end()) return;
        auto& v = list->second;
        v.erase(std::remove(v.begin(), v.end(), handler), v.end());
        if (v.empty()) byType.erase(list);
    }

    void removeAll() {
        for (auto& [id, handler] : byId) handler->live = false;
        byId.clear();
        byType.clear();
    }
};

}  // namespace detail

// --- Subscription ---

Subscription::~Subscription() { reset(); }

Subscription::Subscription(Subscription&& other) noexcept
    : state_(std::move(other.state_)), id_(other.id_) {
    other.state_.reset();
    other.id_ = 0;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // Without this test a self-move would reset the handle and end the very subscription it should
    // keep.
    if (this != &other) {
        reset();
        state_ = std::move(other.state_);
        id_ = other.id_;
        other.state_.reset();
        other.id_ = 0;
    }
    return *this;
}

void Subscription::reset() {
    if (auto state = state_.lock()) state->remove(id_);
    state_.reset();
    id_ = 0;
}

bool Subscription::active() const {
    auto state = state_.lock();
    return state && state->byId.count(id_) != 0;
}

// --- Messenger ---

Messenger::Messenger() : state_(std::make_shared<detail::MessengerState>()) {}

Messenger::~Messenger() { state_->removeAll(); }

Messenger& Messenger::global() {
    static Messenger instance;
    return instance;
}

std::uint64_t Messenger::add(std::type_index type, const void* owner, bool owned, Erased handler) {
    auto entry = std::make_shared<detail::MessengerHandler>();
    entry->id = state_->nextId++;
    entry->type = type;
    entry->owner = owner;
    entry->owned = owned;
    entry->call = std::move(handler);
    state_->byType[type].push_back(entry);
    state_->byId.emplace(entry->id, entry);
    return entry->id;
}

void Messenger::dispatch(std::type_index type, const void* event) {
    auto list = state_->byType.find(type);
    if (list == state_->byType.end()) return;
    // A snapshot: handlers added meanwhile wait for the next event, and the
    // entries (with their callables) stay alive while they run.
    std::vector<detail::HandlerPtr> snapshot = list->second;
    for (const auto& handler : snapshot) {
        // The flag is read just before each call: if the first handler ends the second, the second
        // is skipped although the snapshot still lists it.
        if (handler->live) handler->call(event);
    }
}

std::size_t Messenger::count(std::type_index type) const {
    auto list = state_->byType.find(type);
    return list == state_->byType.end() ? 0 : list->second.size();
}

std::size_t Messenger::totalSubscriberCount() const { return state_->byId.size(); }

void Messenger::removeOwner(const void* owner, std::type_index type, bool onlyType) {
    // Ids are gathered first because remove() erases from byId, which would invalidate the
    // iterator of a loop over it. Testing owned keeps handle-based entries, whose owner is null,
    // from matching a null owner.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, handler] : state_->byId) {
        if (handler->owned && handler->owner == owner && (!onlyType || handler->type == type)) ids.push_back(id);
    }
    for (std::uint64_t id : ids) state_->remove(id);
}

// typeid(void) is only a filler here; with onlyType false the type is not compared.
void Messenger::unsubscribeAll(const void* owner) { removeOwner(owner, typeid(void), false); }

void Messenger::clear() { state_->removeAll(); }

}  // namespace engine

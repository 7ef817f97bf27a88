#include "game/core/GameDataboxes.h"

#include <memory>

namespace {
// The save is written behind: a write asked for is carried out by the save
// controller after the frame, never before the save has loaded.
std::unique_ptr<engine::DataStore> newRuntime() {
    auto store = std::make_unique<engine::DataStore>();
    store->setWriteBehind(true);
    return store;
}
std::unique_ptr<engine::DataStore>& runtimeSlot() {
    static std::unique_ptr<engine::DataStore> store = newRuntime();
    return store;
}
std::unique_ptr<engine::DataStore>& initialSlot() {
    static std::unique_ptr<engine::DataStore> store = std::make_unique<engine::DataStore>();
    return store;
}
}  // namespace

engine::DataStore& GameDataboxes::Runtime() { return *runtimeSlot(); }
engine::DataStore& GameDataboxes::Initial() { return *initialSlot(); }

void GameDataboxes::Reset() {
    runtimeSlot() = newRuntime();
    initialSlot() = std::make_unique<engine::DataStore>();
}

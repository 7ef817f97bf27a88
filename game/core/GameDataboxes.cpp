#include "game/core/GameDataboxes.h"

#include <memory>

namespace {
std::unique_ptr<engine::DataStore>& runtimeSlot() {
    static std::unique_ptr<engine::DataStore> store = std::make_unique<engine::DataStore>();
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
    runtimeSlot() = std::make_unique<engine::DataStore>();
    initialSlot() = std::make_unique<engine::DataStore>();
}

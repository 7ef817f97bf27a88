#pragma once
#include "engine/core/data_store.h"

// The two database assets of the game: the player's save (written behind, see
// DataStore::setWriteBehind) and the shipped defaults. They outlive scenes, like
// assets do.
class GameDataboxes {
public:
    static engine::DataStore& Runtime();
    static engine::DataStore& Initial();
    // Replaces both with fresh, empty databases (tests, a new run of the game).
    static void Reset();
};

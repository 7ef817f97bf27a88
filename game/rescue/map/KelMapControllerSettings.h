#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Species.h"

/// The authored rules of the rescue map (resource "map").
struct KelMapControllerSettings {
    /// An inclusive range of player levels.
    struct LevelRange {
        std::int32_t Min = 0;
        std::int32_t Max = 0;
        bool Contains(std::int32_t level) const { return Min <= level && level <= Max; }
    };
    /// How many of the four slots the map shows and saves (at most 4).
    std::int32_t LocationsLimit = 4;
    /// The cooldown of an emptied slot, in ticks.
    std::int64_t CooldownTicks = 0;
    /// Per slot, the deadline given to a location made without one, in ticks.
    std::vector<std::int64_t> DefaultTimesOfAvailability;
    /// The species a location may hold per range of player levels, in authored order.
    std::vector<std::pair<LevelRange, std::vector<Species>>> SpeciesByLevelRange;

    /// Reads the resource; the built-in values (logged) when it is missing or broken.
    static KelMapControllerSettings Load(const std::string& resource = "map");
};

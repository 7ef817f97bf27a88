#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "game/animals/SourceType.h"
#include "game/core/StatType.h"

// Lengthens (positive) or shortens (negative) the decay interval of one stat
// by modifierValue percent of the base interval.
struct KelAnimalStatModifier {
    SourceType sourceType;
    // A decoration category name, an equipment item name or a pen-upgrade slot name.
    std::string source;
    StatType statType;
    std::int32_t modifierValue;

    KelAnimalStatModifier(SourceType sourceType, std::string source, StatType statType, std::int32_t modifierValue)
        : sourceType(sourceType), source(std::move(source)), statType(statType), modifierValue(modifierValue) {}
};

/*
 * Converts species to names and back through one table, whose order has to match the enum's
 * numbers because the value is the index.
 */
#include "game/animals/SpeciesNames.h"

namespace {
const char* const kNames[] = {"Cat",     "Dog",      "Rabbit",   "Other", "Unknown",     "Australian",
                              "WildCat", "Kangaroo", "Atypical", "Lion",  "SpecialOther"};
constexpr int kCount = static_cast<int>(sizeof kNames / sizeof kNames[0]);
}  // namespace

std::string SpeciesName(::Species species) {
    const int i = static_cast<int>(species);
    // A value outside the table becomes its number as text, such as "11", which SpeciesFromName
    // does not read back.
    return i >= 0 && i < kCount ? kNames[i] : std::to_string(i);
}

std::optional<::Species> SpeciesFromName(const std::string& name) {
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) return static_cast<::Species>(i);
    return std::nullopt;
}

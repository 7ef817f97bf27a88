#pragma once
#include <optional>
#include <string>

#include "game/core/Species.h"

// The value's name, for example "Dog".
std::string SpeciesName(::Species species);
// The species of a name; none for an unknown text.
std::optional<::Species> SpeciesFromName(const std::string& name);

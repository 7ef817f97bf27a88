#pragma once
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace vantor::Utils {

// List helpers shared by the game's random picks.
struct ListExtensions {
    // An element chosen uniformly, or none for an empty list.
    template <class T>
    static std::optional<T> RandomItem(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        const int index = engine::Random::global().range(0, static_cast<int>(list.size()));
        return list[static_cast<std::size_t>(index)];
    }
    // The same for a list that may be missing.
    template <class T>
    static std::optional<T> RandomItem(const std::vector<T>* list) {
        if (!list) return std::nullopt;
        return RandomItem(*list);
    }
};

}  // namespace vantor::Utils

#pragma once
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace vantor::Utils {

// Draws items in proportion to their weights (T has a `Weight` field or member
// function read by `weightOf`).
template <class T>
class RandomWeightedPicker {
public:
    explicit RandomWeightedPicker(std::vector<T> items) : _items(std::move(items)) {
        for (const T& item : _items) _totalWeight += weightOf(item);
    }

    // An item drawn by weight; none when no item takes the draw (the draw is the
    // total itself, or every weight is 0).
    std::optional<T> Next() const {
        double r = engine::Random::global().range(0.f, static_cast<float>(_totalWeight));
        for (const T& item : _items) {
            r -= weightOf(item);
            if (r < 0) return item;
        }
        return std::nullopt;
    }

    double TotalWeight() const { return _totalWeight; }

private:
    static double weightOf(const T& item) { return item.Weight; }

    std::vector<T> _items;
    double _totalWeight = 0;
};

}  // namespace vantor::Utils

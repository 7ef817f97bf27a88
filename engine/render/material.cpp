/*
 * Looks up a material's named values with `find`, which, unlike the map's `[]`, adds no entry for
 * a missing name and works on a const material.
 */
#include "engine/render/material.h"

namespace engine {

float Material::getFloat(const std::string& property, float fallback) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

Color Material::getColor(const std::string& property, Color fallback) const {
    const auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

}  // namespace engine

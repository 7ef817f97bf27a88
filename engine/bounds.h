#pragma once
// An axis-aligned box in the world.
#include <algorithm>

#include "engine/math.h"

namespace engine {

/// An axis-aligned box given by its centre and half size.
struct Bounds {
    Vector3 center;   ///< middle of the box
    Vector3 extents;  ///< half the size on each axis (never negative)

    /// The box spanning `min` to `max`.
    static Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    /// Lowest corner.
    Vector3 min() const { return center - extents; }
    /// Highest corner.
    Vector3 max() const { return center + extents; }
    /// Full size on each axis.
    Vector3 size() const { return extents * 2.f; }
    /// Grows the box so that it holds `point`.
    void encapsulate(Vector3 point) {
        const Vector3 lo = min(), hi = max();
        *this = fromMinMax({std::min(lo.x, point.x), std::min(lo.y, point.y), std::min(lo.z, point.z)},
                           {std::max(hi.x, point.x), std::max(hi.y, point.y), std::max(hi.z, point.z)});
    }
    /// True when `point` is inside or on the surface.
    bool contains(Vector3 point) const {
        const Vector3 lo = min(), hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    /// True when the two boxes overlap or touch.
    bool intersects(const Bounds& other) const {
        const Vector3 a = min(), b = max(), c = other.min(), d = other.max();
        return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y && a.z <= d.z && c.z <= b.z;
    }
    /// The point of the box nearest to `point`.
    Vector3 closestPoint(Vector3 point) const {
        const Vector3 lo = min(), hi = max();
        return {std::clamp(point.x, lo.x, hi.x), std::clamp(point.y, lo.y, hi.y), std::clamp(point.z, lo.z, hi.z)};
    }
};

}  // namespace engine

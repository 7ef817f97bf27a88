#pragma once
// A smooth path through control points (a uniform Catmull-Rom curve
// that passes through every point), walked by the share of its length.
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One point of a path: where it is and which way the path runs there.
struct SplineSample {
    Vector3 position;      ///< the point on the path
    Vector3 direction;     ///< unit vector along the path (zero for a path of one point)
    Quaternion rotation;   ///< the rotation whose forward (+z) is `direction`, without roll
};

/// A path through its control points, in order. The curve between two points
/// bends toward their neighbours; the first and last points are its ends.
class Spline {
public:
    /// Pieces each span between two control points is measured and walked in.
    static constexpr int SamplesPerSpan = 16;

    /// An empty path: every sample is the origin.
    Spline() = default;
    /// The path through `points`.
    explicit Spline(std::vector<Vector3> points);

    /// The control points.
    const std::vector<Vector3>& points() const { return points_; }
    /// The length of the whole path (0 for fewer than two points).
    float length() const { return length_; }
    /// The point at `percent` of the length (clamped to [0, 1]): 0 is the first
    /// control point, 1 the last.
    SplineSample sample(float percent) const;

private:
    std::vector<Vector3> points_;
    std::vector<Vector3> polyline_;
    std::vector<float> distances_;
    float length_ = 0.f;
};

}  // namespace engine

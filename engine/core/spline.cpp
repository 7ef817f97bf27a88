/*
 * Flattens a curve into a polyline once, in the constructor, and afterwards samples only that.
 * `distances_[i]` holds the length walked up to `polyline_[i]`, so the two arrays must stay the
 * same size and order. Sampling turns a share of the length into a distance, finds the piece
 * holding it and interpolates, which makes equal shares cover equal lengths.
 */
#include "engine/core/spline.h"

#include <algorithm>

#include "engine/core/smooth_damp.h"

namespace engine {

namespace {
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}
}  // namespace

Spline::Spline(std::vector<Vector3> points) : points_(std::move(points)) {
    const int n = static_cast<int>(points_.size());
    if (n == 0) return;
    polyline_.push_back(points_[0]);
    for (int i = 0; i + 1 < n; ++i) {
        // The end spans lack an outer neighbour, so the end point stands in for it.
        const Vector3 p0 = points_[std::max(i - 1, 0)], p1 = points_[i], p2 = points_[i + 1];
        const Vector3 p3 = points_[std::min(i + 2, n - 1)];
        // Starts at 1 because the span's start is already stored; three points give 1 + 2 * 16 =
        // 33 entries.
        for (int s = 1; s <= SamplesPerSpan; ++s)
            polyline_.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(s) / SamplesPerSpan));
    }
    distances_.push_back(0.f);
    for (std::size_t i = 1; i < polyline_.size(); ++i)
        distances_.push_back(distances_.back() + Vector3::distance(polyline_[i - 1], polyline_[i]));
    length_ = distances_.back();
}

SplineSample Spline::sample(float percent) const {
    SplineSample out;
    if (polyline_.empty()) return out;
    if (polyline_.size() == 1 || length_ <= 0.f) {
        out.position = polyline_.front();
        return out;
    }
    const float at = std::clamp(percent, 0.f, 1.f) * length_;
    const auto upper = std::upper_bound(distances_.begin(), distances_.end(), at);
    std::size_t i = static_cast<std::size_t>(std::distance(distances_.begin(), upper));
    // At the full length upper_bound returns the end, so the index is pulled back to the last
    // piece.
    i = std::clamp<std::size_t>(i, 1, polyline_.size() - 1);
    const float span = distances_[i] - distances_[i - 1];
    const float t = span > 0.f ? (at - distances_[i - 1]) / span : 0.f;
    out.position = Vector3::lerp(polyline_[i - 1], polyline_[i], t);
    out.direction = (polyline_[i] - polyline_[i - 1]).normalized();
    out.rotation = lookRotation(out.direction);
    return out;
}

}  // namespace engine

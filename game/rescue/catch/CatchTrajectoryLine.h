#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

// The dotted line that shows where a snack in hand will fly: one small dot per point,
// coloured along the gradient from its first to its last colour.
class CatchTrajectoryLine : public engine::Component {
public:
    /// Colours at the start and at the end of the line.
    struct Gradient {
        engine::Color start{1, 1, 1, 1};
        engine::Color end{1, 1, 1, 0.3f};
    };
    /// Whether the line is drawn.
    bool Enabled() const { return enabled; }
    /// Shows or hides the line.
    void SetEnabled(bool on);
    /// The points, in world space.
    const std::vector<engine::Vector3>& Points() const { return points; }
    /// Replaces the points and the colours and redraws.
    void SetPoints(const std::vector<engine::Vector3>& world, const Gradient& gradient);

private:
    void Redraw();
    bool enabled = false;
    std::vector<engine::Vector3> points;
    Gradient gradient;
    std::vector<engine::GameObject*> dots;
};

// The streak behind a flying snack (or one of its parts): emitting or not.
class CatchSnackTrail : public engine::Component {
public:
    /// Whether the streak is drawn.
    bool emitting = false;
};

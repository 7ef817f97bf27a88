#pragma once
// Touch gestures for cameras: a two-finger pinch that zooms (field of view)
// and a one-finger drag that pans over the ground plane.
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;

/// Zooms the camera on its object or its children with two-finger pinches.
/// While enabled it writes `zoom` into that camera's field of view every frame.
class PinchZoom : public Component {
public:
    /// The field of view, in degrees, applied every frame (default 60).
    float zoom = 60.f;
    /// Smallest field of view a pinch reaches (default 20).
    float minZoom = 20.f;
    /// Largest field of view a pinch reaches (default 80).
    float maxZoom = 80.f;
    /// Degrees of field of view per pixel the fingers move apart or together (default 0.1).
    float speed = 0.1f;

    /// The camera it drives: on its object, else the first among its children; nullptr when none.
    Camera* targetCamera() const;

protected:
    void update() override;
};

/// Moves its object over the ground plane (x and z) with one-finger drags: the
/// ground follows the finger, along the object's own heading.
class DragPan : public Component {
public:
    /// World units per pixel of drag (default 0.02).
    float speed = 0.02f;
    /// Keeps the position inside [boundsMin, boundsMax] on x and z when set (default false).
    bool clampToBounds = false;
    /// Lowest x (as x) and z (as y) when clamping.
    Vector2 boundsMin{-50.f, -50.f};
    /// Highest x (as x) and z (as y) when clamping.
    Vector2 boundsMax{50.f, 50.f};

protected:
    void update() override;
};

}  // namespace engine

#pragma once
#include "engine/scene/object.h"

// An authoring helper: rescales the capsule collision shapes of its object, or of
// its object and every object below it.
class MultiplyColliders : public engine::Component {
public:
    // Multiplies each capsule's centre, radius and height by `value`.
    void Multiply(float value, bool alsoChildren);
};

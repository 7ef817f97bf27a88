#pragma once
#include "engine/core/math.h"
#include "engine/scene/object.h"

// Spins its object about an axis.
class KelRotator : public engine::Component {
public:
    enum class RotationSpace { Self, World };

    engine::Vector3 Direction{0, 0, 1};  // the axis
    float Speed = 90;                    // degrees per second
    RotationSpace Space = RotationSpace::Self;

protected:
    void update() override;
};

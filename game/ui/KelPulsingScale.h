#pragma once
#include "engine/core/math.h"
#include "engine/scene/object.h"

// Scales its object along a sine wave of the game time.
class KelPulsingScale : public engine::Component {
public:
    engine::Vector3 DefaultScale{1, 1, 1};
    engine::Vector3 OffsetScale{0.1f, 0.1f, 0.1f};
    float Speed = 1;
    float Offset = 0;      // phase, in radians
    bool Clamp01 = false;  // use |sin|, so the scale never drops below DefaultScale

protected:
    void update() override;
};

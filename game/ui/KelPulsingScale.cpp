/*
 * Sets the local scale anew at each update; the default fields swing it between 0.9 and 1.1.
 */
#include "game/ui/KelPulsingScale.h"

#include <cmath>

#include "engine/core/time.h"

void KelPulsingScale::update() {
    float s = std::sin(engine::Time::time() * Speed + Offset);
    if (Clamp01) s = std::fabs(s);
    transform().setLocalScale(DefaultScale + OffsetScale * s);
}

/*
 * Advances the shared clocks once per frame; a 0.02 s frame at scale 0.5 adds 0.01 to `time_` and
 * 0.02 to the unscaled clocks.
 */
#include "engine/core/time.h"

namespace engine {

void Time::beginFrame(double unscaledSeconds) {
    // A negative duration still counts as a frame.
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledSeconds;
    realtime_ += unscaledSeconds;
}

void Time::reset() {
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = realtime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1;
    fixedDeltaTime_ = 0.02;
    fixedSteps_ = 0;
}

}  // namespace engine

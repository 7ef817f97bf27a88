#pragma once
// The frame clocks. The frame loop advances them at the start of every frame;
// everything else only reads them.
#include <cstdint>

namespace engine {

/// Clocks of the frame loop (all static).
class Time {
public:
    /// Scaled duration of the current frame, in seconds.
    static float deltaTime() { return static_cast<float>(deltaTime_); }
    /// Unscaled duration of the current frame, in seconds.
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    /// Scaled game clock: the sum of the scaled frame times, in seconds.
    static float time() { return static_cast<float>(time_); }
    /// The scaled game clock in double precision.
    static double timeAsDouble() { return time_; }
    /// Unscaled clock: the sum of the unscaled frame times, in seconds.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    /// The unscaled clock in double precision.
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    /// Real time since the application started, in seconds (the headless driver's simulated time).
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    /// Number of frames begun so far (the first frame is frame 1).
    static std::int64_t frameCount() { return frameCount_; }
    /// Factor applied to the unscaled frame time; 0 pauses the game clock.
    static float timeScale() { return static_cast<float>(timeScale_); }
    /// Sets the time scale (negative values are taken as 0).
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0.0 : scale; }
    /// Length of a fixed step, in seconds (default 0.02).
    static float fixedDeltaTime() { return static_cast<float>(fixedDeltaTime_); }
    /// Sets the length of a fixed step (must be above 0).
    static void setFixedDeltaTime(float seconds) { if (seconds > 0) fixedDeltaTime_ = seconds; }
    /// Number of fixed steps run so far.
    static std::int64_t fixedStepCount() { return fixedSteps_; }

    /// Begins a frame that lasted `unscaledSeconds` (called by the frame loop).
    static void beginFrame(double unscaledSeconds);
    /// Counts one fixed step (called by the frame loop).
    static void countFixedStep() { ++fixedSteps_; }
    /// Back to the state before the first frame (tests).
    static void reset();

private:
    static inline double deltaTime_ = 0;
    static inline double unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline std::int64_t frameCount_ = 0;
    static inline double timeScale_ = 1;
    static inline double fixedDeltaTime_ = 0.02;
    static inline std::int64_t fixedSteps_ = 0;
};

}  // namespace engine

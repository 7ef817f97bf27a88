#pragma once
// Easing curves: map a tween's progress in [0, 1] to its eased progress.
namespace engine {

/// Shape of a tween's progress over time.
enum class Ease {
    Linear,        ///< constant speed
    InSine,        ///< starts slow, quarter sine wave
    OutSine,       ///< ends slow, quarter sine wave
    InOutSine,     ///< slow at both ends, half sine wave
    InQuad,        ///< starts slow, t^2
    OutQuad,       ///< ends slow, mirrored t^2
    InOutQuad,     ///< t^2 in, mirrored t^2 out
    InCubic,       ///< starts slow, t^3
    OutCubic,      ///< ends slow, mirrored t^3
    InOutCubic,    ///< t^3 in, mirrored t^3 out
    InBack,        ///< pulls back below 0 before moving
    OutBack,       ///< overshoots past 1 before settling
    InOutBack,     ///< pulls back at the start and overshoots at the end
    InElastic,     ///< growing spring oscillation before arriving
    OutElastic,    ///< decaying spring oscillation around the end
    InOutElastic,  ///< spring oscillation at both ends
    InBounce,      ///< bounces off the start
    OutBounce,     ///< bounces on the end like a dropped ball
    InOutBounce,   ///< bounces at both ends
};

/// Eased progress for progress `t` (clamped to [0, 1]); 0 gives exactly 0 and
/// 1 exactly 1. Back and elastic curves leave [0, 1] in between.
float evaluateEase(Ease ease, float t);

/// Name of an ease ("OutQuad"), for logs and tools.
const char* easeName(Ease ease);

}  // namespace engine

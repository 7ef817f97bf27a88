/*
 * Maps progress in 0..1 to an eased value. evaluateEase settles the ends and NaN, then evaluate
 * picks a curve; most "out" and "in-out" forms are derived from an "in" curve by mirror and inOut.
 * The work is done in double and narrowed to float at the end.
 */
#include "engine/core/easing.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Overshoot of the back curves (about 10%).
constexpr double kBack = 1.70158;
// inOut halves the dip of its curve, so this larger constant makes the in curve dip about 20%,
// leaving about 10%.
constexpr double kBackInOut = kBack * 1.525;

// Each branch shifts t to its arc's lowest point and adds that arc's floor. For t = 0.5 the second
// arc applies: 0.5 - 1.5 / 2.75 is about -0.04545, giving 0.015625 + 0.75 = 0.765625.
double outBounce(double t) {
    // Four parabolic arcs, each lower than the one before.
    constexpr double k = 7.5625;
    constexpr double w = 2.75;
    if (t < 1 / w) return k * t * t;
    if (t < 2 / w) {
        t -= 1.5 / w;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / w) {
        t -= 2.25 / w;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / w;
    return k * t * t + 0.984375;
}

double inBack(double t) { return (kBack + 1) * t * t * t - kBack * t * t; }

// The phase makes the sine -1 at t = 1, so the curve ends on 1. At t = 0 it is about -0.0005, not
// 0, which evaluateEase hides by answering the ends itself.
double inElastic(double t) {
    constexpr double period = 2 * kPi / 3;
    return -std::pow(2.0, 10 * t - 10) * std::sin((10 * t - 10.75) * period);
}

// Builds the "out" form of a curve from its "in" form.
template <class F>
double mirror(F in, double t) {
    return 1 - in(1 - t);
}

// Builds the "in-out" form: the in curve on the first half, mirrored on the second.
template <class F>
double inOut(F in, double t) {
    // Both halves give in(1) / 2 = 0.5 at the middle, so they join without a jump. Cubic at 0.75
    // is 1 - 0.125 / 2 = 0.9375.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double evaluate(Ease ease, double t) {
    auto quad = [](double x) { return x * x; };
    auto cubic = [](double x) { return x * x * x; };
    auto sine = [](double x) { return 1 - std::cos(x * kPi / 2); };
    // Bounce is defined by its out form, so here the in form is the derived one.
    auto inBounce = [](double x) { return 1 - outBounce(1 - x); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return mirror(quad, t);
        case Ease::InOutQuad: return inOut(quad, t);
        case Ease::InCubic: return cubic(t);
        case Ease::OutCubic: return mirror(cubic, t);
        case Ease::InOutCubic: return inOut(cubic, t);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return mirror(inBack, t);
        case Ease::InOutBack:
            return inOut([](double x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; }, t);
        case Ease::InElastic: return inElastic(t);
        case Ease::OutElastic: return mirror(inElastic, t);
        case Ease::InOutElastic:
            return inOut(
                [](double x) {
                    // Has its own period, with the phase matched to it so that x = 1 still gives
                    // 1; changing one without the other breaks the join at the middle.
                    constexpr double period = 2 * kPi / 4.5;
                    return -std::pow(2.0, 10 * x - 10) * std::sin((10 * x - 11.125) * period);
                },
                t);
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return inOut(inBounce, t);
    }
    // Reached only by a value that is no listed enumerator, which then eases linearly.
    return t;
}

}  // namespace

// Only the input is limited to 0..1: back and elastic curves leave that range on the way, such as
// InBack at 0.5, about -0.088.
float evaluateEase(Ease ease, float t) {
    if (!(t > 0.f)) return 0.f;  // also NaN
    if (t >= 1.f) return 1.f;
    return static_cast<float>(evaluate(ease, t));
}

// Returns string literals, so the pointer stays valid and must not be freed; an unlisted value
// gives "?", not null.
const char* easeName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
    }
    return "?";
}

}  // namespace engine

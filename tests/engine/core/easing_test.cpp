/*
 * Checks the easing curves, which map a progress from 0 to 1 onto an eased value. Some tests hold
 * for the whole list of curves, others for families whose in, out and in-out forms mirror each
 * other, and a table pins single points. The sampling helpers find the extremes of a curve, to
 * tell those that overshoot from those that stay in range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/easing.h"

using namespace engine;

namespace {

// Kept by hand: a curve missing here is skipped by the end-point test without any failure.
const std::vector<Ease> kAll = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// In, out and in-out forms of one curve family.
struct Family {
    Ease in, out, inOut;
};
const std::vector<Family> kFamilies = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

// Lowest of 1001 samples, both ends included. Starting from 1 can't hide a result, since the
// curves end at 1 anyway; sampleMax starts from 0 for the same reason.
float sampleMin(Ease e) {
    float m = 1;
    for (int i = 0; i <= 1000; ++i) m = std::min(m, evaluateEase(e, i / 1000.f));
    return m;
}

float sampleMax(Ease e) {
    float m = 0;
    for (int i = 0; i <= 1000; ++i) m = std::max(m, evaluateEase(e, i / 1000.f));
    return m;
}

TEST(EasingTest, EveryEaseStartsAtZeroAndEndsAtOneExactlyAndClampsItsInput) {
    for (Ease e : kAll) {
        SCOPED_TRACE(easeName(e));
        // Compared exactly, not within a tolerance, so a rounding remainder at either end counts
        // as a failure.
        EXPECT_EQ(evaluateEase(e, 0.f), 0.f);
        EXPECT_EQ(evaluateEase(e, 1.f), 1.f);
        EXPECT_EQ(evaluateEase(e, -0.5f), 0.f);
        EXPECT_EQ(evaluateEase(e, 1.5f), 1.f);
        // NaN fails every ordered comparison, so a clamp written with plain < and > could let it
        // through. It has to give 0.
        EXPECT_EQ(evaluateEase(e, std::nanf("")), 0.f);
    }
}

TEST(EasingTest, PolynomialAndSineCurvesRiseSteadilyWithinRange) {
    // Back, elastic and bounce curves are left out because they move backwards in places.
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                   Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}) {
        SCOPED_TRACE(easeName(e));
        float previous = 0;
        for (int i = 1; i <= 1000; ++i) {
            const float v = evaluateEase(e, i / 1000.f);
            // Equal neighbours are allowed, since close samples can round to the same float.
            // ASSERT stops at the first drop.
            ASSERT_GE(v, previous) << "at " << i / 1000.f;
            ASSERT_LE(v, 1.f);
            previous = v;
        }
    }
}

// For the quadratic at t = 0.25, in(0.75) is 0.5625, so out(0.25) must be 0.4375. In-out gives
// 0.125 at 0.25 and therefore 0.875 at 0.75.
TEST(EasingTest, OutIsInMirroredAndInOutIsPointSymmetric) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(easeName(f.in));
        for (int i = 0; i <= 100; ++i) {
            const float t = i / 100.f;
            EXPECT_NEAR(evaluateEase(f.out, t), 1.f - evaluateEase(f.in, 1.f - t), 1e-5f) << t;
            EXPECT_NEAR(evaluateEase(f.inOut, 1.f - t), 1.f - evaluateEase(f.inOut, t), 1e-5f) << t;
        }
        // Point symmetry forces the middle to 0.5, which also catches a jump where the two halves
        // meet.
        EXPECT_NEAR(evaluateEase(f.inOut, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(EasingTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The in-out rows are half-size copies of the in curve: InOutQuad at 0.25 is half of InQuad at
    // 0.5, 0.25 / 2 = 0.125, and the cubic gives 0.125 / 2 = 0.0625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1.f - std::cos(3.14159265f / 4)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        {Ease::OutBounce, 1 / 2.75f, 1.f},   // first touch down
        {Ease::OutBounce, 2 / 2.75f, 1.f},   // second touch down
        {Ease::OutElastic, 0.1f, 1.25f},     // first swing past the end
    };
    for (const Case& c : cases)
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-4f) << easeName(c.ease) << " at " << c.t;
}

TEST(EasingTest, BackAndElasticOvershootWhileBounceStaysInRange) {
    // The two bounds bracket the dip between 9% and 11%, so a changed overshoot strength fails in
    // either direction. The in-out and elastic checks have one bound and only require some
    // overshoot.
    EXPECT_LT(sampleMin(Ease::InBack), -0.09f);  // about 10% pull-back
    EXPECT_GT(sampleMin(Ease::InBack), -0.11f);
    EXPECT_GT(sampleMax(Ease::OutBack), 1.09f);
    EXPECT_LT(sampleMax(Ease::OutBack), 1.11f);
    EXPECT_LT(sampleMin(Ease::InOutBack), -0.05f);
    EXPECT_GT(sampleMax(Ease::InOutBack), 1.05f);
    EXPECT_LT(sampleMin(Ease::InElastic), -0.1f);
    EXPECT_GT(sampleMax(Ease::OutElastic), 1.1f);
    EXPECT_GT(sampleMax(Ease::InOutElastic), 1.05f);
    // Bounce may touch 0 and 1 but not cross them, hence the inclusive bounds.
    for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
        EXPECT_GE(sampleMin(e), 0.f) << easeName(e);
        EXPECT_LE(sampleMax(e), 1.f) << easeName(e);
    }
}

}  // namespace

// The rescue draw's roulette: the pulse's cycle shortens over the first fifth of the duration, stays short until
// three fifths, lengthens again over the next fifth, and the pulse stops on the drawn animal once the duration
// is over, growing it to the highlighted scale.
#include "game/rescue/map/KelLocationRoulette.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct CycleEnd {
    float t;       // time when the cycle ended
    float length;  // the cycle length chosen for the next cycle
};
constexpr float Frame = 1.f / 60.f;
}  // namespace

TEST(LocationRoulette, ThePulseSpeedsUpHoldsAndSlowsDownOverTheDuration) {
    KelLocationRoulette r;
    r.Start(1, 4.f, 1.2f);
    std::vector<CycleEnd> ends;
    int current = r.Current();
    while (r.Step(Frame)) {
        if (r.Current() != current) ends.push_back({r.Time(), r.CycleLength()});
        current = r.Current();
        ASSERT_LT(r.Time(), 6.f) << "the roulette never stopped";
    }
    ASSERT_GT(ends.size(), 10u);
    float previous = KelLocationRoulette::StartCycle;
    for (const CycleEnd& e : ends) {
        SCOPED_TRACE(e.t);
        if (e.t < 0.8f) {
            EXPECT_LE(e.length, previous + 1e-6f) << "the cycles shorten over the first 0.8 s";
            EXPECT_NEAR(e.length, 0.3f - 0.15f * e.t / 0.8f, 1e-4f);
        } else if (e.t >= 0.85f && e.t < 2.4f) {
            EXPECT_FLOAT_EQ(e.length, 0.15f);
        } else if (e.t >= 2.45f && e.t < 3.2f) {
            EXPECT_GE(e.length, previous - 1e-6f) << "the cycles lengthen again until 3.2 s";
        } else if (e.t >= 3.25f) {
            EXPECT_NEAR(e.length, 0.3f, 1e-4f);
        }
        previous = e.length;
    }
    // It stops at the first cycle end after 4 s that brings the drawn animal, within three long cycles.
    EXPECT_GE(ends.back().t, 4.f);
    EXPECT_LT(ends.back().t, 4.f + 3 * 0.3f + Frame);
    EXPECT_EQ(r.CurrentPhase(), KelLocationRoulette::Phase::Done);
    EXPECT_TRUE(r.JustFound());
}

TEST(LocationRoulette, EachDrawnAnimalEndsHighlightedWithThePopsOfItsPulses) {
    for (int drawn = 0; drawn < 3; ++drawn) {
        SCOPED_TRACE(drawn);
        KelLocationRoulette r;
        r.Start(drawn, 4.f, 1.2f);
        int steps = 0;
        while (r.Step(Frame)) ++steps;
        EXPECT_EQ(r.Current(), drawn);
        EXPECT_EQ(r.Final(), drawn);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(r.Scales()[i], i == drawn ? 1.2f : 1.f);
        // One pop for each pulse whose growing half ended, about one a cycle.
        EXPECT_GT(r.Pops(), 15);
        EXPECT_LT(r.Pops(), 40);
        EXPECT_FALSE(r.Step(Frame)) << "a finished roulette stays finished";
    }
}

TEST(LocationRoulette, AShorterDurationKeepsTheShapeOfTheDraw) {
    KelLocationRoulette r;
    r.Start(2, 1.f, 1.2f);
    float firstFast = -1.f;
    while (r.Step(Frame)) {
        if (firstFast < 0.f && r.CurrentPhase() == KelLocationRoulette::Phase::Fast) firstFast = r.Time();
    }
    EXPECT_NEAR(firstFast, 0.2f, 2 * Frame) << "the fast phase starts at a fifth of the duration";
    EXPECT_EQ(r.Current(), 2);
}

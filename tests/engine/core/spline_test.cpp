// The path the shelter's car drives: its length, its ends, and walking it by the share of its length.
#include "engine/core/spline.h"

#include <gtest/gtest.h>

using engine::Spline;
using engine::Vector3;

TEST(Spline, AStraightPathIsWalkedEvenlyFromItsFirstPointToItsLast) {
    const Spline path({{0, 0, 0}, {10, 0, 0}, {30, 0, 0}});
    EXPECT_NEAR(path.length(), 30.f, 1e-3f);
    const struct {
        float percent;
        float x;
    } cases[] = {{-1.f, 0.f}, {0.f, 0.f}, {0.25f, 7.5f}, {0.5f, 15.f}, {1.f, 30.f}, {2.f, 30.f}};
    for (const auto& c : cases) {
        const auto s = path.sample(c.percent);
        EXPECT_NEAR(s.position.x, c.x, 0.05f) << c.percent;
        EXPECT_NEAR(s.direction.x, 1.f, 1e-3f) << c.percent;
    }
}

TEST(Spline, ACurvedPathPassesThroughItsPointsAndFacesAlongItself) {
    const Spline path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    EXPECT_GT(path.length(), 19.f);
    EXPECT_LT(path.length(), 22.f);
    const Vector3 end = path.sample(1.f).position;
    EXPECT_NEAR(end.x, 10.f, 1e-4f);
    EXPECT_NEAR(end.z, 10.f, 1e-4f);
    // At the end the path runs along +z: the rotation's forward is +z.
    const auto last = path.sample(1.f);
    EXPECT_NEAR(last.direction.z, 1.f, 0.05f);
}

TEST(Spline, FewerThanTwoPointsMakeAPathWithoutLength) {
    EXPECT_EQ(Spline().length(), 0.f);
    EXPECT_EQ(Spline().sample(0.5f).position, Vector3{});
    const Spline one({{1, 2, 3}});
    EXPECT_EQ(one.length(), 0.f);
    EXPECT_EQ(one.sample(0.7f).position, (Vector3{1, 2, 3}));
}

#include "engine/physics/ballistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

// Height of a flight from `from` at `speed` along `direction` when it is over the target's ground distance.
float heightAtTarget(Vector3 from, Vector3 to, Vector3 direction, float speed, float g) {
    const float ground = std::hypot(to.x - from.x, to.z - from.z);
    const float horizontal = std::hypot(direction.x, direction.z) * speed;
    const float t = ground / horizontal;
    return from.y + direction.y * speed * t - 0.5f * g * t * t;
}

class BallisticsTest : public enginetest::EngineTest {};

TEST_F(BallisticsTest, BothElevationsCarryTheProjectileThroughTheTarget) {
    struct Case {
        Vector3 from, to;
        float speed;
    };
    const Case cases[] = {
        {{0, 0, 0}, {3, 0, 0}, 8.f},           // level ground
        {{0, 1, 0}, {0, 0.2f, 1.5f}, 4.2f},    // down onto an animal
        {{1, 0, 1}, {-1, 0.8f, 3}, 7.f},       // up and sideways
    };
    for (const Case& c : cases) {
        const auto angles = ballisticAngles(c.from, c.to, c.speed, {0, -9.81f, 0});
        ASSERT_TRUE(angles.has_value());
        EXPECT_GT(angles->first, angles->second) << "the steeper answer comes first";
        for (float elevation : {angles->first, angles->second}) {
            const Vector3 d = ballisticDirection(c.from, c.to, elevation);
            EXPECT_NEAR(d.magnitude(), 1.f, 1e-5f);
            EXPECT_NEAR(heightAtTarget(c.from, c.to, d, c.speed, 9.81f), c.to.y, 1e-3f) << elevation;
        }
    }
}

TEST_F(BallisticsTest, ATargetOutOfReachOrWithoutSpeedHasNoElevation) {
    // The farthest a speed of 4 reaches on level ground is v^2 / g = 1.63.
    EXPECT_TRUE(ballisticAngles({0, 0, 0}, {1.6f, 0, 0}, 4.f, {0, -9.81f, 0}).has_value());
    EXPECT_FALSE(ballisticAngles({0, 0, 0}, {1.7f, 0, 0}, 4.f, {0, -9.81f, 0}).has_value());
    EXPECT_FALSE(ballisticAngles({0, 0, 0}, {0, 3, 0}, 4.f, {0, -9.81f, 0}).has_value());
    EXPECT_FALSE(ballisticAngles({0, 0, 0}, {1, 0, 0}, 0.f, {0, -9.81f, 0}).has_value());
}

TEST_F(BallisticsTest, ThePredictedFlightStopsAtTheFirstColliderItMeets) {
    GameObject* wall = GameObject::create("Wall");
    wall->transform().setPosition({2, 0, 0});
    wall->addComponent<BoxCollider>()->setSize({0.2f, 4, 4});
    GameObject* behind = GameObject::create("Behind");
    behind->transform().setPosition({4, 0, 0});
    behind->addComponent<BoxCollider>()->setSize({0.2f, 4, 4});

    const auto hit = predictTrajectory({0, 0, 0}, {6, 0, 0}, 0.02f, 150, Physics::AllLayers, {0, -9.81f, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->gameObject(), wall);
    EXPECT_NEAR(hit->point.x, 1.9f, 1e-3f);
    EXPECT_LT(hit->point.y, 0.f) << "gravity bends the flight";
    // Too few steps to get there, or a mask without the walls' layer.
    EXPECT_FALSE(predictTrajectory({0, 0, 0}, {6, 0, 0}, 0.02f, 10).has_value());
    EXPECT_FALSE(predictTrajectory({0, 0, 0}, {6, 0, 0}, 0.02f, 150, 1 << 5).has_value());
}

}  // namespace

TEST(ParabolaTest, RunsStraightWithABumpOfTheGivenHeight) {
    const Vector3 start{0, 1, 0}, end{2, 0, 4};
    struct Case {
        float t;
        Vector3 expected;
    };
    const Case cases[] = {
        {0.f, {0, 1, 0}},          // the hand
        {1.f, {2, 0, 4}},          // the landing spot
        {0.5f, {1, 0.5f + 2, 2}},  // the top: `height` above the straight line
        {0.25f, {0.5f, 0.75f + 4 * 2 * 0.1875f, 1}},
        // Past the end the ground position stays at the end while the bump goes on below.
        {1.5f, {2, 0 + 4 * 2 * (1.5f - 2.25f), 4}},
        {-0.5f, {0, 1 + 4 * 2 * (-0.5f - 0.25f), 0}},
    };
    for (const Case& c : cases) {
        const Vector3 p = parabola(start, end, 2.f, c.t);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.t;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.t;
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f) << c.t;
    }
}

/*
 * Walks navigation agents through simulated frames at 60 per second and compares where they stand,
 * how long they took and what they report. An agent gets a destination or a target to follow,
 * moves while frames run, and drops its path on arrival, so most tests set it up, run frames and
 * then read its position. The later tests put box obstacles in the way and look at the corners of
 * the planned route as well as at the steps walked.
 */
#include "engine/physics/navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

// Compares each axis separately, so a failure names the coordinate that is off.
void expectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

float yawOf(const Transform& t) {
    Vector3 f = t.forward();
    return std::atan2(f.x, f.z) * 57.2957795f;
}

class NavigationTest : public enginetest::EngineTest {
protected:
    NavMeshAgent* agentAt(Vector3 position) {
        GameObject* o = GameObject::create("Walker");
        o->transform().setPosition(position);
        return o->addComponent<NavMeshAgent>();
    }
    // Frames until the agent has no path, at most `limit`.
    int framesToArrive(NavMeshAgent* agent, int limit = 1000) {
        int n = 0;
        // An agent loses its path on arrival, which makes this the arrival test; a stopped agent
        // keeps its path and would run into the limit.
        while (agent->hasPath() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(NavigationTest, ReachesTheDestinationAtItsSpeedInTheExpectedTime) {
    // Times come from the ground distance. Speeding up at 7 to 3.5 adds 3.5 / 14 = 0.25 seconds,
    // which makes 135 frames. In the last case the ground distance is 5 for the offsets 3 and 4,
    // so 5 / 3 seconds make 100 frames, and the destination's height of 9 plays no part.
    struct Case {
        float speed;
        float acceleration;
        float stoppingDistance;
        Vector3 start;
        Vector3 destination;
        float seconds;     // expected travel time
        Vector3 stopsAt;   // where it stands afterwards
    } cases[] = {
        {3.5f, 0, 0, {0, 0, 0}, {7, 0, 0}, 2.f, {7, 0, 0}},
        {2.f, 0, 0, {1, 0, 1}, {1, 0, -5}, 3.f, {1, 0, -5}},
        {3.5f, 0, 1, {0, 0, 0}, {7, 0, 0}, 6.f / 3.5f, {6, 0, 0}},   // stops one unit short
        {3.5f, 7, 0, {0, 0, 0}, {7, 0, 0}, 2.f + 0.25f, {7, 0, 0}},  // speeding up costs v / 2a
        {3.f, 0, 0, {0, 2, 0}, {3, 9, 4}, 5.f / 3.f, {3, 2, 4}},      // the height stays
    };
    for (const auto& c : cases) {
        std::string label = "speed " + std::to_string(c.speed) + " accel " + std::to_string(c.acceleration) +
                            " stop " + std::to_string(c.stoppingDistance);
        // Removes the previous case's agent, so each case runs alone.
        Runtime::instance().reset();
        NavMeshAgent* agent = agentAt(c.start);
        agent->setSpeed(c.speed);
        agent->setAcceleration(c.acceleration);
        agent->setStoppingDistance(c.stoppingDistance);
        ASSERT_TRUE(agent->setDestination(c.destination));
        EXPECT_TRUE(agent->hasPath());
        frames(1);  // the agent's first frame
        // The first frame was run by hand above, so it is added to the count.
        int n = 1 + framesToArrive(agent);
        EXPECT_NEAR(n, c.seconds * 60, 1.5) << label;
        expectNear(agent->transform().position(), c.stopsAt, 1e-3f, label);
        // On arrival the distance still left is the stopping distance: 1 for the agent that halts
        // at x = 6 on its way to 7.
        EXPECT_NEAR(agent->remainingDistance(), c.stoppingDistance, 1e-3f) << label;
        EXPECT_EQ(agent->velocity(), Vector3::zero) << label;
        frames(10);
        expectNear(agent->transform().position(), c.stopsAt, 1e-3f, label + ": stays");
    }
}

TEST_F(NavigationTest, MovesAtItsSpeedAndReportsVelocityAndRemainingDistance) {
    NavMeshAgent* agent = agentAt({0, 0, 0});
    agent->setAcceleration(0);
    agent->setDestination({0, 0, 10});
    // 60 frames at 3.5 per second cover 3.5 of the 10 units and leave 6.5.
    driver.runSeconds(1.0);
    expectNear(agent->transform().position(), {0, 0, 3.5f}, 1e-3f, "one second at 3.5");
    expectNear(agent->velocity(), {0, 0, 3.5f}, 1e-4f, "velocity");
    EXPECT_NEAR(agent->remainingDistance(), 6.5f, 1e-3f);
    expectNear(agent->destination(), {0, 0, 10}, 0, "destination");

    // Frames go on running, but each one lasts no game time, so the agent must not move.
    Time::setTimeScale(0);
    frames(30);
    expectNear(agent->transform().position(), {0, 0, 3.5f}, 1e-3f, "paused clock");
    Time::setTimeScale(1);
}

TEST_F(NavigationTest, TurnsToFaceTheWayItGoes) {
    NavMeshAgent* agent = agentAt({0, 0, 0});
    agent->setAcceleration(0);
    // So slow that the agent covers just 0.15 of the 10 units during the whole turn and cannot
    // arrive before it is finished.
    agent->setSpeed(0.1f);
    agent->setAngularSpeed(90);
    agent->setDestination({10, 0, 0});  // 90 degrees to the right
    driver.runSeconds(0.5);
    EXPECT_NEAR(yawOf(agent->transform()), 45, 1.0) << "half way at 90 degrees per second";
    // The 1.5 seconds in all would allow 135 degrees, so the turn has to end exactly at the 90
    // needed.
    driver.runSeconds(1.0);
    EXPECT_NEAR(yawOf(agent->transform()), 90, 1e-3);

    agent->setAngularSpeed(0);  // at once
    agent->warp({0, 0, 0});
    agent->setDestination({0, 0, -10});
    frames(1);
    // Facing -z can come out as 180 or -180, as rounding decides the sign of x; the absolute value
    // accepts both.
    EXPECT_NEAR(std::fabs(yawOf(agent->transform())), 180, 1e-2);

    agent->setUpdateRotation(false);
    agent->setDestination({10, 0, 0});
    frames(5);
    EXPECT_NEAR(std::fabs(yawOf(agent->transform())), 180, 1e-2) << "turning switched off";
}

TEST_F(NavigationTest, StoppedAgentHoldsItsPathUntilReleased) {
    NavMeshAgent* agent = agentAt({0, 0, 0});
    agent->setAcceleration(0);
    agent->setDestination({7, 0, 0});
    frames(30);
    Vector3 held = agent->transform().position();
    agent->setStopped(true);
    frames(30);
    EXPECT_EQ(agent->transform().position(), held);
    EXPECT_TRUE(agent->isStopped());
    EXPECT_TRUE(agent->hasPath());
    // The path is kept, but the reported velocity is that of the actual movement, which is none.
    EXPECT_EQ(agent->velocity(), Vector3::zero);

    agent->setStopped(false);
    // A count above zero shows that the old path was still there to walk, with no new destination
    // given.
    EXPECT_GT(framesToArrive(agent), 0);
    expectNear(agent->transform().position(), {7, 0, 0}, 1e-3f, "resumed and arrived");
}

TEST_F(NavigationTest, WarpAndResetPathLeaveTheAgentStanding) {
    NavMeshAgent* agent = agentAt({0, 0, 0});
    agent->setDestination({7, 0, 0});
    frames(10);
    ASSERT_TRUE(agent->warp({-4, 1, 2}));
    EXPECT_EQ(agent->transform().position(), (Vector3{-4, 1, 2}));
    EXPECT_FALSE(agent->hasPath());
    frames(20);
    EXPECT_EQ(agent->transform().position(), (Vector3{-4, 1, 2})) << "no walking after a warp";

    agent->setDestination({0, 1, 2});
    frames(10);
    // Unlike a warp, this leaves the agent where it happens to be along the way.
    agent->resetPath();
    Vector3 at = agent->transform().position();
    frames(20);
    EXPECT_EQ(agent->transform().position(), at);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.f);

    // Comparisons with NaN are false, so arrival at such a point could never be detected; the
    // destination is refused.
    EXPECT_FALSE(agent->setDestination({NAN, 0, 0}));
}

TEST_F(NavigationTest, DisabledAgentKeepsItsDestinationForLater) {
    NavMeshAgent* agent = agentAt({0, 0, 0});
    agent->setAcceleration(0);
    agent->setEnabled(false);
    EXPECT_TRUE(agent->setDestination({3.5f, 0, 0}));
    frames(60);
    EXPECT_EQ(agent->transform().position(), Vector3::zero);
    agent->setEnabled(true);
    framesToArrive(agent);
    expectNear(agent->transform().position(), {3.5f, 0, 0}, 1e-3f, "walks once enabled");
}

TEST_F(NavigationTest, FollowTargetRetargetsEveryFrame) {
    NavMeshAgent* agent = agentAt({0, 0, 0});
    agent->setAcceleration(0);
    agent->setStoppingDistance(1);
    GameObject* owner = GameObject::create("Owner");
    owner->transform().setPosition({5, 0, 0});
    agent->followTarget(owner);
    EXPECT_EQ(agent->followedTarget(), owner);

    // The 4 units to the stopping point take about 1.15 seconds, so the agent is already standing
    // when the owner moves on.
    driver.runSeconds(2.0);
    expectNear(agent->transform().position(), {4, 0, 0}, 1e-3f, "stops a metre short");
    owner->transform().setPosition({4, 0, 6});
    driver.runSeconds(2.0);
    expectNear(agent->transform().position(), {4, 0, 5}, 1e-3f, "followed the move");

    // Moved and destroyed with no frame in between. The agent must still read this last position
    // in the next frame: had it kept the earlier one at z = 6, it would stay at z = 5 instead of
    // reaching 8.
    owner->transform().setPosition({4, 0, 9});
    GameObject::destroy(owner);
    frames(1);  // heads for its last position, then forgets it
    EXPECT_EQ(agent->followedTarget(), nullptr);
    driver.runSeconds(2.0);
    expectNear(agent->transform().position(), {4, 0, 8}, 1e-3f, "walked to the last known position");
}

}  // namespace

namespace {

class NavigationObstacleTest : public NavigationTest {
protected:
    NavMeshObstacle* obstacleAt(Vector3 position, Vector3 size) {
        GameObject* o = GameObject::create("Obstacle");
        o->transform().setPosition(position);
        auto* obstacle = o->addComponent<NavMeshObstacle>();
        obstacle->size = size;
        return obstacle;
    }
    // Walks the agent to its destination; false when any step of it ends inside a footprint
    // grown by most of the agent's clearance.
    bool walkOutside(NavMeshAgent* agent, const std::vector<NavMeshObstacle*>& obstacles, int limit = 2000) {
        bool outside = true;
        // Slightly less than the full radius, so a step that just touches the clearance does not
        // count as a failure.
        const float margin = agent->radius() * 0.9f;
        for (int n = 0; agent->hasPath() && n < limit; ++n) {
            frames(1);
            const Vector3 p = agent->transform().position();
            for (const NavMeshObstacle* o : obstacles) {
                Vector2 low, high;
                o->footprint(low, high);
                // The footprint lies on the ground plane: its x is the world's x and its y is the
                // world's z.
                if (p.x > low.x - margin && p.x < high.x + margin && p.z > low.y - margin && p.z < high.y + margin)
                    outside = false;
            }
        }
        return outside;
    }
};

TEST_F(NavigationObstacleTest, GoesAroundWhatStandsInTheWayAndStraightWhereNothingDoes) {
    // A cage-sized box across the way, a wall of two boxes side by side, and the same way without them.
    struct Case {
        const char* name;
        // The two boxes in a row span z from -3.1 to -0.1 and from 0.1 to 3.1. The straight way at
        // z = 0 leads through the gap of 0.2 between them, which must count as closed. The box
        // beside the way begins at z = 4.5 and must not cause a detour.
        std::vector<std::pair<Vector3, Vector3>> boxes;  // position, size
        bool detour;
    } cases[] = {
        {"one box", {{{5, 0, 0}, {3, 1, 3}}}, true},
        {"two boxes in a row", {{{5, 0, -1.6f}, {3, 1, 3}}, {{5, 0, 1.6f}, {3, 1, 3}}}, true},
        {"a box beside the way", {{{5, 0, 6}, {3, 1, 3}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<NavMeshObstacle*> made;
        for (const auto& [at, size] : c.boxes) made.push_back(obstacleAt(at, size));
        NavMeshAgent* agent = agentAt({0, 0, 0});
        agent->setDestination({10, 0, 0});
        // The corners are read once a frame has run with the new destination; an empty list means
        // a straight way.
        frames(1);
        EXPECT_EQ(!agent->corners().empty(), c.detour);
        EXPECT_TRUE(walkOutside(agent, made));
        expectNear(agent->transform().position(), {10, 0, 0}, 1e-3f, "arrives");
        for (NavMeshObstacle* o : made) GameObject::destroy(&o->gameObject());
        GameObject::destroy(&agent->gameObject());
        // Runs a frame so the destroyed objects are gone before the next case; boxes left standing
        // would change its route.
        frames(1);
    }
}

TEST_F(NavigationObstacleTest, AnObstacleItStandsInOrGoesIntoDoesNotHoldIt) {
    // Covers x from 3.5 to 6.5 and z from -1.5 to 1.5, so one agent starts inside it and the other
    // has its destination inside. Neither can keep clear of it, and both go straight.
    NavMeshObstacle* cage = obstacleAt({5, 0, 0}, {3, 1, 3});
    NavMeshAgent* leaving = agentAt({5, 0, 0});
    leaving->setDestination({12, 0, 0});
    NavMeshAgent* entering = agentAt({0, 0, 0});
    entering->setDestination({5, 0, 0.5f});
    frames(1);
    EXPECT_TRUE(leaving->corners().empty());
    EXPECT_TRUE(entering->corners().empty());

    // Switched off, an obstacle no longer counts; switched on again, a new way goes around it.
    NavMeshAgent* passing = agentAt({0, 0, 0});
    cage->setEnabled(false);
    passing->setDestination({10, 0, 0});
    frames(1);
    EXPECT_TRUE(passing->corners().empty());
    cage->setEnabled(true);
    // No new destination is set: the obstacle coming back is enough to make the agent plan again.
    // After one frame it is still close to x = 0, well before the box.
    frames(1);
    EXPECT_FALSE(passing->corners().empty());
}

}  // namespace

/*
 * Drives an animal's movement components frame by frame and compares both the resulting motion and
 * the text log of the calls made. The locomotion component keeps states, modes, abilities and
 * turning; the AI component walks the same object through a navigation agent and writes to the
 * locomotion's log when there is one. The log order is part of the contract, so adding, removing
 * or reordering calls in a test changes the expected list at its end.
 */
#include "engine/physics/locomotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Gives 0 for +z, 90 for +x and -90 for -x, in degrees from -180 to 180.
float yawOf(const Transform& t) {
    Vector3 f = t.forward();
    return std::atan2(f.x, f.z) * 57.2957795f;
}

class LocomotionTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base reset comes first, as it clears the engine state the new object is to live in.
        EngineTest::SetUp();
        body = GameObject::create("Dog");
        loco = body->addComponent<AnimalLocomotion>();
    }
    GameObject* body = nullptr;
    AnimalLocomotion* loco = nullptr;
};

TEST_F(LocomotionTest, StatesAreBookkeptAndLogged) {
    // The resting states, then an exclusive switch to 11.
    loco->setState(11, false);
    loco->setState(12, false);
    loco->setState(0, true);
    loco->setState(1, false);
    loco->setState(3, false);
    loco->setActiveState(0);
    EXPECT_EQ(loco->statesOn(), std::vector<int>{0});
    EXPECT_EQ(loco->activeState(), 0);

    // States 1, 11, 12 and 13 are already off here, yet each call still adds a line: the log
    // records requests, not changes.
    for (int s : {0, 1, 11, 12, 13}) loco->setState(s, false);
    EXPECT_EQ(loco->activeState(), -1) << "switching the active state off leaves none";
    loco->setState(11, true);
    loco->setActiveState(11);
    // State 3 is switched on as a side effect, so the log shows just "state 3 active" and no
    // "state 3 on".
    loco->setActiveState(3);  // activating switches on too
    EXPECT_TRUE(loco->isStateOn(11));
    EXPECT_TRUE(loco->isStateOn(3));
    EXPECT_FALSE(loco->isStateOn(0));
    EXPECT_EQ(loco->activeState(), 3);
    EXPECT_EQ(loco->log(), (Log{"state 11 off", "state 12 off", "state 0 on", "state 1 off", "state 3 off",
                                "state 0 active", "state 0 off", "state 1 off", "state 11 off", "state 12 off",
                                "state 13 off", "state 11 on", "state 11 active", "state 3 active"}));
    loco->clearLog();
    EXPECT_TRUE(loco->log().empty());
}

TEST_F(LocomotionTest, ModesAndAbilities) {
    EXPECT_EQ(loco->activeMode(), -1);
    loco->setMode(4, true);
    loco->setAbility(4002, true);
    EXPECT_TRUE(loco->isModeOn(4));
    EXPECT_EQ(loco->activeMode(), 4);
    EXPECT_EQ(loco->activeAbility(), 4002);

    loco->setAbility(4003, false);  // not the running one
    EXPECT_EQ(loco->activeAbility(), 4002);
    loco->setAbility(4002, false);
    EXPECT_EQ(loco->activeAbility(), -1);
    EXPECT_EQ(loco->activeMode(), 4) << "the mode runs until interrupted";
    loco->interruptMode();
    EXPECT_EQ(loco->activeMode(), -1);
    EXPECT_TRUE(loco->isModeOn(4)) << "interrupting keeps the mode on";

    // Mode 4 was interrupted but stayed on, so switching an ability on is enough to start it
    // again.
    loco->setAbility(4003, true);
    EXPECT_EQ(loco->activeMode(), 4);
    loco->setMode(4, false);
    EXPECT_EQ(loco->activeMode(), -1) << "switching the running mode off ends it";
    EXPECT_EQ(loco->activeAbility(), -1);
    // With mode 4 off the ability has nothing to run in, but the request is logged all the same.
    loco->setAbility(4002, true);
    EXPECT_EQ(loco->activeMode(), -1) << "no mode is on";

    EXPECT_EQ(loco->log(), (Log{"mode 4 on", "ability 4002 on", "ability 4003 off", "ability 4002 off",
                                "interruptMode", "ability 4003 on", "mode 4 off", "ability 4002 on"}));
}

TEST_F(LocomotionTest, TurnsTowardADirectionAtItsTurnSpeed) {
    loco->turnToward({1, 0.5f, 0});  // to the right; the vertical part is ignored
    EXPECT_TRUE(loco->isTurning());
    frames(6);  // 0.1 s at 360 degrees per second
    EXPECT_NEAR(yawOf(body->transform()), 36, 1e-3);
    // 26 frames at 6 degrees would make 156; the turn has to end at 90 without overshooting.
    frames(20);
    EXPECT_NEAR(yawOf(body->transform()), 90, 1e-3);
    EXPECT_FALSE(loco->isTurning());

    loco->turnToward({0, 0, -1});
    // Five frames cover about 30 of the 90 degrees to go, so the stop falls in the middle of the
    // turn.
    frames(5);
    loco->stop();
    float held = yawOf(body->transform());
    frames(30);
    EXPECT_EQ(yawOf(body->transform()), held) << "stop ends the turn";

    loco->setTurnSpeed(0);
    loco->turnToward({-1, 0, 0});
    // No frame runs between the call and this check: at turn speed 0 the call itself sets the
    // rotation.
    EXPECT_NEAR(yawOf(body->transform()), -90, 1e-3) << "at once";
    loco->turnToward({0, 3, 0});
    EXPECT_FALSE(loco->isTurning()) << "no horizontal direction";
    EXPECT_EQ(loco->log(), (Log{"turnToward (1,0.5,0)", "turnToward (0,0,-1)", "stop", "turnToward (-1,0,0)",
                                "turnToward (0,3,0)"}));
}

TEST_F(LocomotionTest, VectorsAreWrittenCompactly) {
    // Numbers have at most six significant digits and no trailing zeros, and negative zero loses
    // its sign. So 1234567 becomes 1.23457e+06, and -0 is written as 0.
    struct Case {
        Vector3 v;
        const char* text;
    } cases[] = {
        {{1, 0, 2}, "(1,0,2)"},
        {{-0.f, 0.25f, -2.5f}, "(0,0.25,-2.5)"},
        {{91, 0, -65.5f}, "(91,0,-65.5)"},
        {{1.0f / 3, 1234567.f, 0}, "(0.333333,1.23457e+06,0)"},
    };
    for (const auto& c : cases) EXPECT_EQ(AnimalLocomotion::formatVector(c.v), c.text);
}

class AnimalAITest : public LocomotionTest {
protected:
    void SetUp() override {
        LocomotionTest::SetUp();
        ai = body->addComponent<AnimalAI>();
        // Zero means no speeding up and no gradual turning, so travel time is simply distance
        // divided by speed.
        ai->agent()->setAcceleration(0);
        ai->agent()->setAngularSpeed(0);
    }
    int framesToArrive(int limit = 1000) {
        int n = 0;
        // The limit turns an agent that never arrives into a failed expectation instead of an
        // endless loop.
        while (ai->isMoving() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
    AnimalAI* ai = nullptr;
};

TEST_F(AnimalAITest, DrivesAnAgentOnItsObjectAndSharesTheLocomotionLog) {
    EXPECT_EQ(body->getComponent<NavMeshAgent>(), ai->agent());
    EXPECT_EQ(ai->locomotion(), loco);
    loco->setState(1, true);
    ai->goTo({1, 0, 2});
    EXPECT_TRUE(ai->isMoving());
    framesToArrive();
    EXPECT_NEAR(Vector3::distance(body->transform().position(), {1, 0, 2}), 0, 1e-3);
    EXPECT_EQ(loco->log(), (Log{"state 1 on", "goTo (1,0,2)"}));
    // Comparing addresses proves that both components return the same log, not two logs with equal
    // content.
    EXPECT_EQ(&ai->log(), &loco->log());

    GameObject* other = GameObject::create("Plain");
    auto* lone = other->addComponent<AnimalAI>();
    lone->stopAI();
    EXPECT_EQ(lone->log(), Log{"stopAI"}) << "without a locomotion it keeps its own log";
}

TEST_F(AnimalAITest, SprintChangesTheWalkingSpeed) {
    ai->goTo({0, 0, 7});
    // 7 units at 3.5 per second take 2 seconds, or 120 frames; at the sprint speed of 7 they take
    // 60.
    EXPECT_NEAR(framesToArrive(), 120, 2) << "walking at 3.5";
    // Back to the start, so that the second walk covers the same distance.
    ai->agent()->warp({0, 0, 0});
    loco->setSprint(true);
    ai->goTo({0, 0, 7});
    EXPECT_NEAR(framesToArrive(), 60, 2) << "sprinting at 7";
    EXPECT_TRUE(loco->sprint());
}

TEST_F(AnimalAITest, TargetsStopsAndSwitching) {
    GameObject* ball = GameObject::create("Ball");
    ball->transform().setPosition({0, 0, 10});
    ai->follow(ball);
    EXPECT_EQ(ai->target(), ball);
    frames(30);
    // The ball moves after the last frame and the target is cleared before the next, so the agent
    // never sees the new place and still walks to (0,0,10).
    ball->transform().setPosition({10, 0, 0});
    ai->clearTarget();  // walks on to the ball's last position seen by the agent
    EXPECT_EQ(ai->target(), nullptr);
    framesToArrive();
    EXPECT_NEAR(Vector3::distance(body->transform().position(), {0, 0, 10}), 0, 1e-3);

    ai->goTo({0, 0, 0});
    frames(10);
    ai->stopAI();
    Vector3 held = body->transform().position();
    frames(20);
    EXPECT_EQ(body->transform().position(), held) << "held";
    EXPECT_FALSE(ai->isMoving());
    ai->goTo({0, 0, 0});
    EXPECT_TRUE(ai->isMoving()) << "goTo releases the hold";

    frames(10);
    ai->setAIEnabled(false);
    held = body->transform().position();
    frames(20);
    EXPECT_EQ(body->transform().position(), held) << "switched off";
    EXPECT_FALSE(ai->aiEnabled());
    // No new goTo is given: the destination set before switching off has to survive the pause.
    ai->setAIEnabled(true);
    framesToArrive();
    EXPECT_NEAR(Vector3::distance(body->transform().position(), {0, 0, 0}), 0, 1e-3) << "switched on again";

    ai->follow(ball);
    frames(10);
    // Unlike clearTarget, which lets the animal finish its way, this ends the walk as well.
    ai->dropTarget();
    held = body->transform().position();
    frames(20);
    EXPECT_EQ(body->transform().position(), held) << "dropped: stands";
    EXPECT_EQ(ai->target(), nullptr);
    // A null target is accepted and logged as "follow none".
    ai->follow(nullptr);

    EXPECT_EQ(loco->log(), (Log{"follow Ball", "clearTarget", "goTo (0,0,0)", "stopAI", "goTo (0,0,0)", "ai off",
                                "ai on", "follow Ball", "dropTarget", "follow none"}));
}

TEST_F(AnimalAITest, UsesAnAgentAlreadyOnTheObject) {
    GameObject* o = GameObject::create("Cat");
    // The agent is added before the AI, which must adopt it; a second one would leave two agents
    // steering the same object.
    auto* agent = o->addComponent<NavMeshAgent>();
    auto* catAi = o->addComponent<AnimalAI>();
    EXPECT_EQ(catAi->agent(), agent);
    EXPECT_EQ(o->getComponents<NavMeshAgent>().size(), 1u);
}

}  // namespace

/*
 * Checks the parts of a championship course on their own: obstacles with part triggers, rings,
 * knockable bars and jump triggers, and the crowd on its seats. The obstacle tests call the
 * trigger callbacks directly instead of moving bodies through volumes, and count what the obstacle
 * publishes on the global messenger. An attempt needs the obstacle to be marked as next and an
 * animal to enter; passing all parts checks it, and leaving earlier fails it. The crowd tests
 * build seats in the main scene, spawn spectators and read their states over simulated time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/messenger.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "game/agility/championship/KelChampionshipAudience.h"
#include "game/agility/championship/KelChampionshipAudienceController.h"
#include "game/agility/championship/KelChampionshipAudiencePlacement.h"
#include "game/agility/championship/KelChampionshipJumpTrigger.h"
#include "game/agility/championship/KelChampionshipKnockPipeTrigger.h"
#include "game/agility/championship/KelChampionshipObstacle.h"
#include "game/agility/championship/KelChampionshipObstaclePartTrigger.h"
#include "game/agility/championship/KelChampionshipRing.h"
#include "game/agility/championship/KelChampionshipSceneController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/GameScenes.h"
#include "tests/game/GameFixture.h"

using engine::GameObject;
using Scene = KelChampionshipSceneController;
using Strength = KelChampionshipAudienceController::ApplauseStrength;

namespace {

// An obstacle of three parts with a ring each (or one ring), a body that is an animal and one that is not,
// and the obstacle's events counted.
class ObstacleTest : public gametest::GameTest {
protected:
    // Set anew for each test by SetUp, which builds the obstacle and both bodies without loading
    // the main scene.
    KelChampionshipObstacle* obstacle = nullptr;
    engine::Collider* animal = nullptr;
    engine::Collider* stranger = nullptr;
    // How often each of the three events arrived. They start at zero in every test, as the
    // framework creates a new fixture object for each one.
    int checked = 0, partChecked = 0, exited = 0;
    // Ring count carried by the latest part-checked or exited event; the checked event leaves it
    // alone.
    std::size_t lastRings = 0;

    void SetUp() override {
        GameTest::SetUp();
        GameObject* o = GameObject::create("Obstacle");
        obstacle = o->addComponent<KelChampionshipObstacle>();
        for (int i = 0; i < 3; ++i) {
            // The order in which parts are added gives the index used by pass and reported by
            // Parts. Each part gets a ring at the same index.
            GameObject* part = GameObject::create("Part", o);
            auto* trigger = part->addComponent<KelChampionshipObstaclePartTrigger>();
            trigger->collider = part->addComponent<engine::BoxCollider>();
            trigger->collider->setIsTrigger(true);
            obstacle->partTriggers.push_back(trigger);
            obstacle->ringPositions.push_back({GameObject::create("Ring", o), 0.5f});
        }
        GameObject* body = GameObject::create("Dog");
        // Both bodies stand well away from the obstacle, so the trigger events in these tests are
        // the ones made by hand.
        body->transform().setPosition({5, 0, 5});
        // The ball below has a collider too but no animal model, which is what makes it the
        // stranger.
        body->addComponent<KelAnimalModel>();
        animal = body->addComponent<engine::BoxCollider>();
        GameObject* ball = GameObject::create("Ball");
        ball->transform().setPosition({-5, 0, 5});
        stranger = ball->addComponent<engine::SphereCollider>();
        // The subscriptions are registered under this fixture as their owner, so TearDown can
        // remove all of them with one call.
        auto& bus = engine::Messenger::global();
        bus.subscribe<Scene::ChampionshipObstacleCheckedEvent>(this, [this](const auto&) { ++checked; });
        bus.subscribe<Scene::ChampionshipObstaclePartCheckedEvent>(this, [this](const auto& e) {
            ++partChecked;
            lastRings = e.RingPositions.size();
        });
        bus.subscribe<Scene::ChampionshipObstacleExitedWithoutCheckEvent>(this, [this](const auto& e) {
            ++exited;
            lastRings = e.RingPositions.size();
        });
    }
    void TearDown() override {
        // The handlers capture this fixture. Left subscribed, they would write into a destroyed
        // object when a later test publishes the same events.
        engine::Messenger::global().unsubscribeAll(this);
        GameTest::TearDown();
    }
    // Calls the part's callback directly, so a switched-off collider does not block it. A repeated
    // pass must therefore be turned away by the code under test, not by physics.
    void pass(int part) { obstacle->partTriggers[static_cast<std::size_t>(part)]->onTriggerEnter(*animal); }
};

TEST_F(ObstacleTest, OnlyTheNextObstacleCountsItsPartsInOneAttempt) {
    // Not next: entering and passing the parts count nothing.
    obstacle->onTriggerEnter(*animal);
    pass(0);
    EXPECT_TRUE(obstacle->Parts().empty());
    // Next, but entered by a body that is not an animal: no attempt.
    obstacle->IsNextObstacle = true;
    // Entering with the stranger must not open an attempt, so the animal's pass of part 0 right
    // after it still counts nothing.
    obstacle->onTriggerEnter(*stranger);
    pass(0);
    EXPECT_TRUE(obstacle->Parts().empty());

    obstacle->onTriggerEnter(*animal);
    pass(1);
    pass(1);  // a passed part's volume is off for the rest of the attempt
    EXPECT_EQ(obstacle->Parts(), std::vector<int>{1});
    EXPECT_EQ(partChecked, 1);
    // Three rings less the one of part 1 leave two. The repeated pass published no second event,
    // so the count above stays at one.
    EXPECT_EQ(lastRings, 2u) << "the rings of the parts still to pass";
    EXPECT_FALSE(obstacle->partTriggers[1]->collider->enabled());
    // Parts may be passed in any order: here 1, 0, 2. The obstacle is checked once the last
    // missing one is in.
    pass(0);
    pass(2);
    EXPECT_TRUE(obstacle->IsChecked());
    EXPECT_EQ(checked, 1);
    // A checked obstacle ignores everything.
    obstacle->onTriggerExit(*animal);
    EXPECT_EQ(exited, 0);
}

TEST_F(ObstacleTest, LeavingBeforeTheLastPartFailsTheAttemptAndLightsEveryRingAgain) {
    obstacle->IsNextObstacle = true;
    obstacle->onTriggerEnter(*animal);
    pass(0);
    pass(1);
    obstacle->onTriggerExit(*animal);
    EXPECT_EQ(exited, 1);
    // Two parts were passed, yet the exit event carries all three rings, since the failed attempt
    // keeps no progress.
    EXPECT_EQ(lastRings, 3u);
    EXPECT_TRUE(obstacle->Parts().empty());
    EXPECT_FALSE(obstacle->IsChecked());
    // Entering again starts a new attempt with every part to pass.
    obstacle->onTriggerEnter(*animal);
    // Part 0 was switched off when it was passed in the failed attempt; the new entry must switch
    // it on again or the obstacle could not be finished.
    EXPECT_TRUE(obstacle->partTriggers[0]->collider->enabled());
    pass(2);
    pass(0);
    EXPECT_FALSE(obstacle->IsChecked());
    pass(1);
    EXPECT_TRUE(obstacle->IsChecked());
}

TEST_F(ObstacleTest, OneRingStaysForTheWholeObstacle) {
    // Three parts now share one ring, so the ring list no longer matches the parts index by index.
    obstacle->ringPositions.resize(1);
    obstacle->IsNextObstacle = true;
    obstacle->onTriggerEnter(*animal);
    pass(0);
    EXPECT_EQ(partChecked, 0) << "a single ring is not moved part by part";
    // The ring stays listed although a part was passed, because it stands for the obstacle as a
    // whole.
    EXPECT_EQ(obstacle->GetUncheckedRingPositions().size(), 1u);
}

TEST_F(ObstacleTest, AJumpWithEveryBarDownNoLongerForcesTheJumpAndAResetPutsItBack) {
    obstacle->obstacleType = KelChampionshipObstacle::ObstacleTypes::Jump;
    GameObject* ground = GameObject::create("Ground");
    // The box is 0.2 high and centred at -0.1, so its top lies at height 0, where the bars should
    // come to rest.
    ground->addComponent<engine::BoxCollider>()->setSize({20, 0.2f, 20});
    ground->transform().setPosition({0, -0.1f, 0});
    // Two bars at different heights, so the test can tell one bar down from all bars down.
    for (float y : {0.5f, 0.9f}) {
        GameObject* bar = GameObject::create("Bar", &obstacle->gameObject());
        bar->transform().setLocalPosition({0, y, 0});
        obstacle->knockPipeTriggers.push_back(bar->addComponent<KelChampionshipKnockPipeTrigger>());
    }
    obstacle->jumpTriggers.push_back(GameObject::create("Jump", &obstacle->gameObject())->addComponent<KelChampionshipJumpTrigger>());
    frames(1);
    obstacle->IsNextObstacle = true;
    obstacle->onTriggerEnter(*animal);
    // The first hit leaves a bar to clear, so the jump is still forced; only the second hit
    // releases it.
    obstacle->knockPipeTriggers[0]->onTriggerEnter(*animal);
    EXPECT_TRUE(obstacle->jumpTriggers[0]->CaptureTrigger) << "one bar is still up";
    obstacle->knockPipeTriggers[1]->onTriggerEnter(*animal);
    EXPECT_FALSE(obstacle->jumpTriggers[0]->CaptureTrigger);
    EXPECT_FALSE(obstacle->IsChecked());
    EXPECT_TRUE(obstacle->AttemptInProgress()) << "a knocked bar does not fail the obstacle";
    // 40 frames are about 0.67 s. A free fall from 0.9 under normal gravity takes about 0.43 s, so
    // the upper bar has time to land.
    frames(40);
    EXPECT_LT(obstacle->knockPipeTriggers[1]->transform().position().y, 0.05f) << "the bar lies on the ground";

    // The reset undoes the whole attempt: the bars return to their places and the jump is forced
    // again. It also clears the next mark, so the obstacle must be marked again before it counts.
    obstacle->CustomReset();
    EXPECT_TRUE(obstacle->jumpTriggers[0]->CaptureTrigger);
    EXPECT_FALSE(obstacle->knockPipeTriggers[1]->IsDropped());
    EXPECT_FLOAT_EQ(obstacle->knockPipeTriggers[1]->transform().localPosition().y, 0.9f);
    EXPECT_FALSE(obstacle->IsNextObstacle);
}

// Replays follow changes of scale. Setting 1 on a ring already at 1 does nothing; going to 0.5 and
// back to 1 gives two replays.
TEST(ChampionshipRing, AScaleIsAppliedOnceAndAnotherReplaysTheEffect) {
    GameObject* o = GameObject::create("Ring");
    auto* ring = o->addComponent<KelChampionshipRing>();
    ring->p = GameObject::create("Effect", o);
    ring->SetScale(1.f);
    EXPECT_EQ(ring->replays, 0);
    ring->SetScale(0.5f);
    EXPECT_FLOAT_EQ(ring->p->transform().localScale().x, 0.5f);
    ring->SetScale(1.f);
    EXPECT_FLOAT_EQ(ring->p->transform().localScale().x, 1.f) << "back to its full size";
    EXPECT_EQ(ring->replays, 2);
    // This test has no fixture to clean up after it, so it removes its object itself.
    engine::GameObject::destroyImmediate(o);
}

// A crowd over a number of seats.
class AudienceTest : public gametest::GameTest {
protected:
    // Null until a test calls build.
    KelChampionshipAudienceController* crowd = nullptr;

    // Builds a course with the given number of seats in the running main scene and fills the given
    // share of them, 1 meaning every seat.
    void build(int seats, float ratio) {
        startMainScene();
        GameObject* o = GameObject::create("Course");
        crowd = o->addComponent<KelChampionshipAudienceController>();
        crowd->audienceRatio = ratio;
        for (int i = 0; i < seats; ++i) {
            GameObject* seat = GameObject::create("Seat", o);
            // Seat i stands at x = i, so a spectator's x position tells which seat it took.
            seat->transform().setPosition({static_cast<float>(i), 0, 0});
            crowd->audiencePlacements.push_back(seat->addComponent<KelChampionshipAudiencePlacement>());
        }
        // Creates spectators switched off; those placed on a seat are expected to be active after
        // the spawn.
        crowd->audienceTemplate = [](GameObject* parent) {
            GameObject* s = GameObject::create("Spectator", parent);
            s->setActive(false);
            return s->addComponent<KelChampionshipAudience>();
        };
        // Comes last, since spawning needs the seats, the ratio and the template to be in place.
        crowd->SpawnAudiences();
    }
};

TEST_F(AudienceTest, AShareOfTheSeatsGetsOneSpectatorEach) {
    build(40, 0.5f);
    // Half of 40 seats gives 20 spectators.
    ASSERT_EQ(crowd->activeAudiences.size(), 20u);
    std::set<float> seats;
    for (const auto& a : crowd->activeAudiences) {
        EXPECT_TRUE(a->gameObject().activeSelf());
        // Seat positions are small whole numbers, which floats hold exactly, so two spectators
        // share an entry only if they share a seat.
        seats.insert(a->transform().position().x);
    }
    EXPECT_EQ(seats.size(), 20u) << "every spectator on a seat of its own";
}

TEST(ChampionshipAudienceShares, EachStrengthDrawsFromItsRange) {
    const struct {
        Strength strength;
        float low, high;
    } cases[] = {{Strength::Low, 0.2f, 0.35f}, {Strength::Medium, 0.35f, 0.65f}, {Strength::High, 0.65f, 95.f}};
    // The share is drawn at random, so each strength is tried 100 times. Low and Medium meet at
    // 0.35, and the comparisons accept the end points.
    for (const auto& c : cases)
        for (int i = 0; i < 100; ++i) {
            const float share = KelChampionshipAudienceController::GetAudienceRatio(c.strength);
            EXPECT_GE(share, c.low);
            EXPECT_LE(share, c.high);
        }
}

TEST_F(AudienceTest, ATimedApplauseEndsAfterTheLastOneAndTheFinalOneKeepsCheering) {
    build(30, 1.f);
    // Reacting states only: the idle pool also holds the two applause states, so read the celebrations.
    const auto celebrating = [this] {
        // States are compared as numbers: Celebration1 and everything after it counts as
        // celebrating.
        return std::count_if(crowd->activeAudiences.begin(), crowd->activeAudiences.end(), [](const auto& a) {
            return a->state >= static_cast<int>(KelChampionshipAudienceController::AudienceStates::Celebration1);
        });
    };
    crowd->ApplauseAudience(Strength::High, 3.f);
    EXPECT_GT(celebrating(), 0);
    frames(120);  // 2 s
    // The first applause would end at 3 s. This one starts at 2 s and moves the end to 5 s, so the
    // crowd must still cheer at 4 s.
    crowd->ApplauseAudience(Strength::High, 3.f);
    frames(120);  // 4 s after the first, 2 s after the second
    EXPECT_GT(celebrating(), 0) << "the second applause replaced the first one's return to idle";
    // 120 + 120 + 70 = 310 frames, about 5.17 s, just past the end of the second applause.
    frames(70);
    EXPECT_EQ(celebrating(), 0);
    // A duration of 0 means no end, not an immediate one: after 600 frames, or 10 s, some
    // spectators must still be celebrating.
    crowd->ApplauseAudience(Strength::High, 0.f);
    frames(600);
    EXPECT_GT(celebrating(), 0) << "no time limit";
}

}  // namespace

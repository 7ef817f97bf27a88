/*
 * Covers the dino training from its plain rules to whole runs in the loaded scene. The rule tests
 * call the track layout, the gain sums and the text formatting directly. The scene tests share a
 * fixture that writes a save, starts the main scene and then enters the training through
 * KelDinoTrainingController, taps to start, steps frames until a phase is reached and leaves
 * again. The gain collects in the run's record, which the controller and the scene share, and
 * reaches the animal's training level only on leaving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/core/messenger.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/agility/jumprunner/KelDinoTrainingAnimal.h"
#include "game/agility/jumprunner/KelDinoTrainingController.h"
#include "game/agility/jumprunner/KelDinoTrainingObstacle.h"
#include "game/agility/jumprunner/KelDinoTrainingObstaclesWay.h"
#include "game/agility/jumprunner/KelDinoTrainingSceneController.h"
#include "game/agility/jumprunner/KelDinoTrainingUIController.h"
#include "game/agility/jumprunner/KelDinoTrainingUIRunView.h"
#include "game/agility/jumprunner/KelDinoTrainingUISummaryView.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"
#include "game/core/SceneTransition.h"
#include "game/services/ads/KelAdsController.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIButton.h"

using Scene = KelDinoTrainingSceneController;
using Record = KelDinoTrainingPlayerAnimalData;

namespace {

// ---- rules that need no scene ----

TEST(DinoTrainingRules, TheTrackIsLaidOutFromItsObstaclesDistances) {
    // This is a plain test without the fixture, so it clears the game state itself, here and again
    // at the end, to keep its objects out of the tests that follow.
    gametest::resetGameState();
    engine::GameObject* root = engine::GameObject::create("Way");
    auto* way = root->addComponent<KelDinoTrainingObstaclesWay>();
    way->startPoint = engine::Ref<engine::GameObject>(engine::GameObject::create("Start", root));
    way->endPoint = engine::Ref<engine::GameObject>(engine::GameObject::create("End", root));
    way->startPoint->transform().setLocalPosition({3, 0, 0});
    way->firstObstaclePosition = 5;
    way->endPointDistanceFromLastObstacle = 6;
    const struct {
        float before, after;
        bool active;
    } rows[] = {{9, 1, true}, {4, 2, true}, {100, 100, false}, {3, 0.5f, true}};
    for (const auto& r : rows) {
        engine::GameObject* o = engine::GameObject::create("Obstacle", root);
        auto* obstacle = o->addComponent<KelDinoTrainingObstacle>();
        obstacle->distanceBeforeThisObstacle = r.before;
        obstacle->distanceAfterThisObstacle = r.after;
        o->setActive(r.active);
    }
    // GetObstacles has to come first: it fills the list that OrderObstacles then walks to set the
    // positions. The start point was put at x = 3 on purpose, to show that the layout moves it
    // back to zero.
    way->GetObstacles();
    ASSERT_EQ(way->obstacles.size(), 3u) << "an inactive obstacle is no part of the track";
    way->OrderObstacles();
    // The first obstacle's distance before it is not read; each next one follows the previous one's distance after.
    const float expected[] = {5, 5 + 1 + 4, 5 + 1 + 4 + 2 + 3};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(way->obstacles[i]->transform().localPosition().x, expected[i]) << i;
    EXPECT_EQ(way->startPoint->transform().localPosition(), (engine::Vector3{0, 0, 0}));
    // The last active obstacle stands at 15; its distance after (0.5) and the end point's own
    // distance (6) are added, which makes 21.5. As the start is at zero, this is also the length
    // of the run.
    EXPECT_FLOAT_EQ(way->endPoint->transform().localPosition().x, 15 + 0.5f + 6);
    EXPECT_FLOAT_EQ(way->TotalRunDistance(), 21.5f);
    gametest::resetGameState();
}

// A failed run earns the default gain times the progress, rounded down: 10 * 0.55 = 5.5 gives 5,
// and 0.999 gives 9. Even at full progress a failed run gets 10 without the extra. A won run gets
// 10 + 5 = 15 whatever progress is passed.
TEST(DinoTrainingRules, ARunEarnsTheFullGainWhenWonAndItsShareOfTheDefaultWhenFailed) {
    KelDinoTrainingControllerSettings s;
    s.TrainingLevelDefaultGain = 10;
    s.TrainingLevelExtraGain = 5;
    const struct {
        bool won;
        float progress;
        int gain;
    } cases[] = {{false, 0.55f, 5}, {false, 0.f, 0}, {false, 0.999f, 9}, {false, 1.f, 10}, {true, 0.3f, 15}, {true, 1.f, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(Scene::RunGain(s, c.won, c.progress), c.gain) << (c.won ? "won at " : "failed at ") << c.progress;
}

// The total is clamped after adding: with a maximum of 20, two runs of 15 end at 20, and 5
// followed by -20 ends at 0. The last case adds 5 to the largest int, so the sum must not wrap,
// and neither may the level, 40 plus the gain. The expected level is worked out in long long for
// the same reason.
TEST(DinoTrainingRules, TheGainOfAllRunsStaysWithinZeroAndWhatTheLevelCanStillRise) {
    const struct {
        int maxGain;
        std::vector<int> runs;
        int total;
    } cases[] = {
        {100, {5, 15, 9}, 29}, {20, {15, 15}, 20}, {0, {15}, 0}, {100, {5, -20}, 0}, {2147483647, {2147483647, 5}, 2147483647},
    };
    for (const auto& c : cases) {
        Record r("DogBeagle", 0, 40);
        r.MaxPossibleTrainLevelGain = c.maxGain;
        for (int g : c.runs) r.AddRunGain(g);
        EXPECT_EQ(r.TrainingLevelGain, c.total) << "max " << c.maxGain;
        EXPECT_EQ(r.CurrentTrainingLevel(), std::min<long long>(40LL + c.total, 2147483647LL));
    }
    EXPECT_EQ(Record("DogBeagle", 0, 40).MaxPossibleTrainLevelGain, 0) << "a record without an animal can gain nothing";
}

// Times are rounded to the nearest hundredth, with the carry passed on (9.999 s reads 00:10:00),
// and 3601.5 s stays at 60 minutes instead of turning into an hour. Distances are cut down to
// whole metres: 0.0999 * 500 = 49.95 reads 49M.
TEST(DinoTrainingRules, TimesAndDistancesReadAsTheRunViewShowsThem) {
    const struct {
        float seconds;
        const char* text;
    } times[] = {{75.37f, "01:15:37"}, {0.f, "00:00:00"}, {59.996f, "01:00:00"}, {9.999f, "00:10:00"}, {3601.5f, "60:01:50"}};
    for (const auto& t : times) EXPECT_EQ(KelDinoTrainingUIRunView::TimeText(t.seconds), t.text) << t.seconds;
    EXPECT_EQ(KelDinoTrainingUIRunView::DistanceText(0.4f, 500), "200M");
    EXPECT_EQ(KelDinoTrainingUIRunView::DistanceText(1.f, 500), "500M");
    EXPECT_EQ(KelDinoTrainingUIRunView::DistanceText(0.0999f, 500), "49M");
}

// ---- the scene ----

class DinoTrainingTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Preferences::setInt("saveVersion", 0);
        // The save has to be in place before startMainScene. The entry tests count on its
        // contents: 25 gold coins, and one animal with the id 7.
        writeSave(R"({"ProgressionData":{"GameManager":{"GoldCoins":{"int":25}}},"Animals":{"7":{"CageId":{"int":1},)"
                  R"("Name":{"string":"Biscuit"},"ModelName":{"string":"DogBeagle"},"TextureIndex":{"int":0},)"
                  R"("Health":{"int":100},"ActiveExamine":{"bool":false},"ActiveMedicine":{"bool":false},)"
                  R"("ActiveBandage":{"bool":false},"WoundLevel":{"int":0},"WoundLocation":{"int":0},)"
                  R"("WoundAngle":{"float":0.0},"HasBandage":{"bool":false},"Food":{"int":100},"ActiveFood":{"bool":false},)"
                  R"("ActiveWater":{"bool":false},"ActiveSnacke":{"bool":false},"Hygiene":{"int":100},"WashLevel":{"int":0},)"
                  R"("CleanLevel":{"int":0},"ActiveClean":{"bool":false},"ActiveWash":{"bool":false},"Fun":{"int":100},)"
                  R"("ActiveWalk":{"bool":false},"ActivePet":{"bool":false},"ActiveBall":{"bool":false}}}})");
        startMainScene();
        frames(2);
        transition = engine::SceneManager::findObjectOfType<SceneTransition>(true);
        ASSERT_NE(transition, nullptr);
    }
    KelDinoTrainingController& trainer() { return *gm().dinoTrainingController; }
    // Looked up on every call and not kept, because tests enter and leave the scene several times
    // and a stored pointer would outlive its controller.
    Scene* scene() { return trainer().SceneController(); }
    KelAnimal* animal() { return gm().animalController->GetAnimal("7"); }
    // Gives up silently after 1200 frames, so a transition that never ends does not hang the test;
    // it shows up in whatever the caller checks next.
    void runToIdle() {
        for (int i = 0; i < 1200 && transition->phase() != SceneTransition::Phase::Idle; ++i) frames(1);
    }
    // A test run of the developer page: a record without an animal.
    void enterDeveloperRun(bool tutorial = false) {
        // The two checks below return only from this helper when they fail; the test that called
        // it carries on. That is how gtest's ASSERT macros work, and they also require the helper
        // to return void.
        trainer().LoadDinoTraining(std::make_shared<Record>("DogBeagle", 0, 30), tutorial, nullptr);
        runToIdle();
        ASSERT_NE(scene(), nullptr);
        ASSERT_EQ(scene()->phase(), Scene::Phase::Prepared);
    }
    static void press() {
        engine::Input::queueTouch({960, 540}, engine::TouchPhase::Began);
    }
    // Press and release each get a frame of their own, so the press is handled before the touch
    // ends. A tap therefore always moves the run on by two frames.
    void tap() {
        press();
        frames(1);
        engine::Input::queueTouch({960, 540}, engine::TouchPhase::Ended);
        frames(1);
    }
    void start() {
        tap();
        ASSERT_EQ(scene()->phase(), Scene::Phase::Running);
    }
    // The condition is tested before each frame, so nothing runs if it already holds. The return
    // value tests it once more, which also counts a condition met by the very last frame.
    template <class F>
    bool framesUntil(F done, int limit = 6000) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }
    float endX() { return scene()->obstaclesWay->EndPoint()->transform().position().x; }
    void placeAnimalAt(float x) {
        engine::Transform& t = scene()->dinoTrainingAnimal->transform();
        t.setPosition({x, t.position().y, t.position().z});
    }
    void leave() {
        scene()->LeaveDinoTraining();
        runToIdle();
    }
    SceneTransition* transition = nullptr;
};

TEST_F(DinoTrainingTest, AFailedRunEarnsItsShareAndTheSummaryShowsTheDistanceCovered) {
    enterDeveloperRun();
    int ends = 0;
    bool lastWon = true;
    // The handler writes to the two locals above. Being declared after them, the connection is
    // destroyed first and cannot call into variables that are gone.
    engine::ScopedConnection heard = trainer().DinoTrainingEnd.connect([&](bool won) {
        ++ends;
        lastWon = won;
    });
    // A record without an animal starts with a maximum gain of 0, which would clamp every gain to
    // nothing.
    scene()->playerAnimalData->MaxPossibleTrainLevelGain = 100;
    start();
    ASSERT_TRUE(framesUntil([&] { return scene()->phase() != Scene::Phase::Running; })) << "the first obstacle stops the run";
    const float progress = scene()->runProgress;
    EXPECT_GT(progress, 0.f);
    EXPECT_LT(progress, 0.2f);
    // At a progress of 0.125, for example, the gain is floor(1.25) = 1, and the distance checked
    // further down is floor(62.5) = 62M. A run this short earns 0 or 1.
    const int gain = static_cast<int>(std::floor(10.f * progress));
    EXPECT_EQ(scene()->playerAnimalData->TrainingLevelGain, gain);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(lastWon);

    // A hit after the run has ended (the tumbling animal) changes nothing.
    engine::Messenger::global().publish(Scene::ObstacleCollisionEvent{});
    EXPECT_EQ(scene()->playerAnimalData->TrainingLevelGain, gain);
    EXPECT_EQ(ends, 1);

    ASSERT_TRUE(framesUntil([&] { return scene()->phase() == Scene::Phase::Summary; }));
    const KelDinoTrainingUISummaryView& summary = *scene()->uiController->summaryView;
    EXPECT_FALSE(summary.successRibbon->activeSelf());
    EXPECT_TRUE(summary.failRibbon->activeSelf());
    EXPECT_FALSE(summary.bonusGainTrainingLevelGroup->activeSelf());
    EXPECT_NE(summary.distanceText->text().find(std::to_string(static_cast<int>(std::floor(progress * 500))) + "M"),
              std::string::npos)
        << summary.distanceText->text();
    EXPECT_EQ(summary.gainTrainingLevelText->text(), "+" + std::to_string(gain) + "%");
    EXPECT_FALSE(scene()->dinoTrainingAnimal->gameObject().activeSelf()) << "the fallen animal is put away";
    engine::Messenger::global().publish(Scene::ObstacleCollisionEvent{});
    EXPECT_EQ(scene()->playerAnimalData->TrainingLevelGain, gain);
    EXPECT_EQ(scene()->phase(), Scene::Phase::Summary);
}

TEST_F(DinoTrainingTest, ReachingTheEndPointExactlyWinsTheDefaultAndTheExtraGain) {
    enterDeveloperRun();
    scene()->playerAnimalData->MaxPossibleTrainLevelGain = 100;
    start();
    // Half a unit has to be more than the animal covers in one frame, or this frame would already
    // finish the run.
    placeAnimalAt(endX() - 0.5f);
    frames(1);
    EXPECT_EQ(scene()->phase(), Scene::Phase::Running) << "short of the end the run goes on";
    scene()->isGameRunning = false;  // hold the animal where it is put
    placeAnimalAt(endX());
    scene()->isGameRunning = true;
    frames(1);
    ASSERT_EQ(scene()->phase(), Scene::Phase::Ended);
    EXPECT_FLOAT_EQ(scene()->runProgress, 1.f);
    EXPECT_EQ(scene()->playerAnimalData->TrainingLevelGain, 15);
    ASSERT_TRUE(framesUntil([&] { return scene()->phase() == Scene::Phase::Summary; }));
    const KelDinoTrainingUISummaryView& summary = *scene()->uiController->summaryView;
    EXPECT_TRUE(summary.successRibbon->activeSelf());
    // The bonus line shows only the extra part of the gain; the record holds both, 10 + 5 = 15.
    EXPECT_EQ(summary.bonusGainTrainingLevelGroupText->text(), "+5%");
    EXPECT_NE(summary.distanceText->text().find("500M"), std::string::npos);
    EXPECT_TRUE(summary.trainAgainButton->gameObject().activeSelf());
    // The try is paid with a video: the button shows the video mark, not a gold price that is never charged.
    EXPECT_TRUE(summary.trainAgainVideoMark->activeSelf());
    EXPECT_FALSE(summary.trainAgainCostText->gameObject().activeSelf());
    // The percentage climbs over time, so the frames let it reach 30 + 15 = 45 before it is read.
    frames(70);
    EXPECT_EQ(summary.trainingLevelPercentText->text(), "45%") << "the fill rises from 30 to the end level";
}

TEST_F(DinoTrainingTest, OneJumpFromTheGroundAndOneInTheAirWhereAllowed) {
    // The second jump needs both flags, as the last two cases show by turning one off at a time.
    // In the first case the third tap still has to be ignored, since two jumps are the limit.
    const struct {
        bool doubleJumpEnabled;
        bool canDoubleJump;
        int jumpsAfterThreeTaps;
    } cases[] = {{true, true, 2}, {false, true, 1}, {true, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("double jump ") + (c.doubleJumpEnabled ? "on" : "off") +
                     (c.canDoubleJump ? "" : ", not now"));
        enterDeveloperRun();
        scene()->doubleJumpEnabled = c.doubleJumpEnabled;
        scene()->canDoubleJump = c.canDoubleJump;
        start();
        ASSERT_TRUE(framesUntil([&] { return scene()->isAnimalGrounded; }));
        tap();
        engine::Rigidbody* body = scene()->dinoTrainingAnimal->Rigidbody();
        EXPECT_EQ(scene()->jumpsMade, 1);
        // The two taps below must come while the animal is in the air; on the ground they would
        // test the first jump again.
        ASSERT_TRUE(framesUntil([&] { return !scene()->isAnimalGrounded; }));
        EXPECT_GT(scene()->AnimalPosition().y, 1.f);
        tap();
        tap();
        EXPECT_EQ(scene()->jumpsMade, c.jumpsAfterThreeTaps);
        // Some frames of gravity have passed since the jump, so the check asks for more than 200
        // and not for the full 275.
        if (c.jumpsAfterThreeTaps == 2) EXPECT_GT(body->velocity().y, 200.f) << "the second jump starts again at 275 up";
        EXPECT_EQ(body->velocity().z, 0.f) << "the body stays on the track's line";
        leave();
    }
}

TEST_F(DinoTrainingTest, TheWorldGetsItsGravityTimeAndFloorBackHoweverTheSceneEnds) {
    // Taken before the first entry, since the scene replaces the gravity while it is loaded. Every
    // way of ending is compared with this value, and the next pass of the loop starts from the
    // restored world.
    const engine::Vector3 gravity = engine::Physics::gravity();
    const struct {
        const char* how;
        bool tutorial;
    } ways[] = {{"leave button", false}, {"gone while the lesson holds time", true}, {"left during the lesson", true}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        enterDeveloperRun(w.tutorial);
        EXPECT_FLOAT_EQ(engine::Physics::gravity().y, scene()->newGravityValue);
        EXPECT_TRUE(engine::Physics::groundPlane());
        if (w.tutorial) {
            start();
            // The lesson sets the time scale to 0 at its first prompt. Ending the scene at this
            // point is the hard case: a scale left at 0 would freeze the rest of the game.
            ASSERT_TRUE(framesUntil([&] { return engine::Time::timeScale() == 0.f; }));
        }
        if (std::string(w.how) == "gone while the lesson holds time") {
            // The scene's controller goes without the leave button (an unload, a reset).
            engine::GameObject::destroy(&scene()->gameObject());
            frames(1);
            EXPECT_EQ(engine::Physics::gravity(), gravity);
            EXPECT_EQ(engine::Time::timeScale(), 1.f);
            EXPECT_FALSE(engine::Physics::groundPlane());
            // The leave button was not used, so the exit event is published by hand. Both branches
            // then meet the same checks, including that the training no longer counts as active.
            engine::Messenger::global().publish(KelDinoTrainingController::DinoTrainingSceneExitEvent{});
            runToIdle();
        } else {
            leave();
        }
        EXPECT_EQ(engine::Physics::gravity(), gravity);
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_FALSE(engine::Physics::groundPlane());
        EXPECT_FALSE(trainer().IsDinoTrainingActive);
    }
}

TEST_F(DinoTrainingTest, TheLessonStopsTimeBeforeTheFirstSmallObstacleUntilThePlayerTaps) {
    enterDeveloperRun(true);
    start();
    ASSERT_TRUE(framesUntil([&] { return scene()->tutorialPhase() == Scene::TutorialPhase::TapToJump; }));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // The starting values, 0 and true, are the opposite of what is expected, so the checks cannot
    // pass on variables that NextObstacle left untouched.
    float distance = 0;
    bool big = true;
    ASSERT_TRUE(scene()->NextObstacle(distance, big));
    EXPECT_FALSE(big);
    EXPECT_GT(distance, 0.f) << "time stops in front of the obstacle";
    EXPECT_EQ(scene()->JumpsLeft(), 1) << "no jump in the air in the small obstacles' part";
    const float x = scene()->AnimalPosition().x;
    frames(30);
    EXPECT_FLOAT_EQ(scene()->AnimalPosition().x, x) << "nothing moves while the prompt waits";
    tap();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(scene()->jumpsMade, 1) << "the press that answers the prompt jumps";
    EXPECT_EQ(scene()->tutorialPhase(), Scene::TutorialPhase::SmallObstacles);
    leave();
}

TEST_F(DinoTrainingTest, AnEntryPaysTheShownPriceAndTheGainReachesTheAnimalOnceWhenItLeaves) {
    KelAnimal* a = animal();
    ASSERT_NE(a, nullptr);
    auto* agility = a->MyModel->gameObject().getComponent<KelAnimalChampionshipController>();
    // The model may come without this controller, so one is added if needed and linked to the
    // model. Its training level of 40 is the one the record must carry into the scene and the gain
    // must be added to.
    if (!agility) agility = a->MyModel->gameObject().addComponent<KelAnimalChampionshipController>();
    a->MyModel->MyChampionshipController = agility;
    agility->TrainingLevel = 40;

    trainer().settings.TrainGoldCoinsCost = 10;
    trainer().ShowGoToDinoTrainingView(a);
    // The price passed in is the one that counts, not the 10 in the settings: 30 is more than the
    // 25 coins owned and is turned down, while 10 is paid and leaves 15.
    trainer().GoToDinoTrainingViewConfirmClicked(30);
    frames(1);
    EXPECT_FALSE(trainer().IsDinoTrainingActive) << "too few gold coins: nothing loads";
    EXPECT_EQ(KelGameManager::GoldCoins, 25u);

    trainer().GoToDinoTrainingViewConfirmClicked(10);
    EXPECT_EQ(KelGameManager::GoldCoins, 15u);
    runToIdle();
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->playerAnimalData->AnimalId, "7");
    EXPECT_EQ(scene()->playerAnimalData->AnimalTrainingLevel, 40);
    EXPECT_FALSE(scene()->activeTutorial);
    // Two runs are recorded without being played. The animal's level changes only on leaving, from
    // 40 to 40 + 5 + 15 = 60.
    scene()->playerAnimalData->AddRunGain(5);
    scene()->playerAnimalData->AddRunGain(15);
    leave();
    EXPECT_EQ(agility->TrainingLevel, 60) << "every run's gain, applied once";
    EXPECT_TRUE(agility->FirstTrainingChecked);
    EXPECT_FALSE(trainer().IsDinoTrainingActive);
    EXPECT_EQ(trainer().currentDinoTrainingPlayerAnimalData, nullptr);

    // A developer run afterwards has no record: leaving it unloads the scene and changes no animal.
    enterDeveloperRun();
    scene()->playerAnimalData->AddRunGain(15);
    leave();
    EXPECT_EQ(engine::SceneManager::getSceneByName(KelDinoTrainingController::DinoTrainingSceneName), nullptr);
    EXPECT_EQ(agility->TrainingLevel, 60);
    EXPECT_FALSE(trainer().IsDinoTrainingActive);
    EXPECT_TRUE(gm().uiController->mainUIRaycaster->enabled());
}

TEST_F(DinoTrainingTest, TheAgilityTutorialsEntryIsFreeAndRunsTheLesson) {
    // The flag is set before the view is opened, and with no gold at all, so the entry can only
    // succeed because the price is 0. It also selects the lesson and the tutorial's own track.
    gm().tutorialController->IsAgilityTutorialActive = true;
    KelGameManager::GoldCoins = 0;
    trainer().ShowGoToDinoTrainingView(animal());
    trainer().GoToDinoTrainingViewConfirmClicked(0);
    runToIdle();
    ASSERT_NE(scene(), nullptr);
    EXPECT_TRUE(scene()->activeTutorial);
    EXPECT_EQ(scene()->obstaclesWay->gameObject().name(), "TutorialObstaclesWay");
    start();
    ASSERT_TRUE(framesUntil([&] { return scene()->tutorialPhase() == Scene::TutorialPhase::TapToJump; }));
    leave();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(DinoTrainingTest, TryingAgainAfterAVideoRunsTheSameTrackFromTheStart) {
    enterDeveloperRun();
    scene()->playerAnimalData->MaxPossibleTrainLevelGain = 100;
    // Kept only to compare addresses: the try must reuse this track and not pick another one.
    const KelDinoTrainingObstaclesWay* track = scene()->obstaclesWay.get();
    int tries = 0;
    engine::ScopedConnection heard = trainer().DinoTrainingTryAgain.connect([&] { ++tries; });
    start();
    ASSERT_TRUE(framesUntil([&] { return scene()->phase() == Scene::Phase::Summary; }));
    const int gain = scene()->playerAnimalData->TrainingLevelGain;

    // Fixes how the next video ends, so it has to be set before the try that plays it.
    KelAdsController::SetNextVideoResult(RewardedVideoResult::Refused);
    scene()->TryTrainAgain();
    frames(30);
    EXPECT_EQ(scene()->phase(), Scene::Phase::Summary) << "no reward, no try";
    EXPECT_EQ(tries, 0);

    KelAdsController::SetNextVideoResult(RewardedVideoResult::Completed);
    scene()->TryTrainAgain();
    ASSERT_TRUE(framesUntil([&] { return scene()->phase() == Scene::Phase::Prepared; }, 600));
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(scene()->obstaclesWay.get(), track);
    EXPECT_TRUE(scene()->dinoTrainingAnimal->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(scene()->AnimalPosition().x, 0.f);
    // These are the constraints of a normal run: the animal is held on the track's line and cannot
    // turn over, whatever the fall before did to it.
    EXPECT_EQ(scene()->dinoTrainingAnimal->Rigidbody()->constraints(),
              engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(scene()->uiController->tutorialView->ShownStage(), static_cast<int>(KelDinoTrainingUITutorialView::Stages::TapToStart));
    EXPECT_EQ(scene()->playerAnimalData->TrainingLevelGain, gain) << "the gain so far is kept";
    EXPECT_EQ(KelGameManager::GoldCoins, 25u) << "no gold is taken for the try";

    // With a gold price authored, the button shows it and the try charges it (and no video plays).
    scene()->settings.TrainAgainGoldCoinsCost = 20;
    start();
    ASSERT_TRUE(framesUntil([&] { return scene()->phase() == Scene::Phase::Summary; }));
    const KelDinoTrainingUISummaryView& summary = *scene()->uiController->summaryView;
    EXPECT_TRUE(summary.trainAgainCostText->gameObject().activeSelf());
    EXPECT_EQ(summary.trainAgainCostText->text(), "20");
    EXPECT_FALSE(summary.trainAgainVideoMark->activeSelf());
    // The video is set to be refused, yet the try goes ahead, which shows that the gold price was
    // used in its place: 25 - 20 = 5 coins remain.
    KelAdsController::SetNextVideoResult(RewardedVideoResult::Refused);
    scene()->TryTrainAgain();
    frames(2);
    EXPECT_EQ(scene()->phase(), Scene::Phase::Prepared);
    EXPECT_EQ(KelGameManager::GoldCoins, 5u);
    EXPECT_EQ(tries, 2);
    start();
    ASSERT_TRUE(framesUntil([&] { return scene()->phase() == Scene::Phase::Summary; }));
    // The 5 coins left do not cover the price of 20, so the summary stays open and nothing is
    // taken.
    scene()->TryTrainAgain();
    frames(2);
    EXPECT_EQ(scene()->phase(), Scene::Phase::Summary) << "too few gold coins: no try";
    EXPECT_EQ(KelGameManager::GoldCoins, 5u);
    leave();
}

}  // namespace

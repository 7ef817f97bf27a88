// The care minigames in the main scene: each one's progress rule and phases,
// started through the minigame controller as the screens start them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "app/MinigameInspector.h"
#include "engine/core/screen.h"
#include "engine/render/paint.h"
#include "engine/scene/audio.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/care/KelBallMinigame.h"
#include "game/care/KelBandageMinigame.h"
#include "game/care/KelCleanMinigame.h"
#include "game/care/KelExamineMinigame.h"
#include "game/care/KelFoodAndMedicineMinigame.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelParticleSystem.h"
#include "game/care/KelPetMinigame.h"
#include "game/care/KelUIBandageMinigameMenu.h"
#include "game/care/KelUIExamineMinigameMenu.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/care/KelWalkMinigame.h"
#include "game/care/KelWashMinigame.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelAudioSound.h"
#include "game/core/KelCameraController.h"
#include "game/core/Species.h"
#include "game/shelter/KelCage.h"
#include "game/ui/KelUIController.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Runs every minigame on the first animal of the main scene. A test gets its screen from the hub,
// starts the game with it through the minigame controller, feeds touches to the same controller
// and stops the game at the end.
class CareMinigamesTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(2);
        ASSERT_FALSE(gm().animalController->animals.empty());
        animal = gm().animalController->animals.front().get();
    }
    KelMinigameController& mc() { return *gm().minigameController; }
    KelUIMinigameMenu& hub() { return *gm().uiController->minigameMenu; }
    // The screen as the hub shows it for a start.
    KelUIStandartMinigameMenu* screen(MinigameType type, StatType stat) {
        hub().Prepare(nullptr, 0, stat);
        hub().ShowPrepared();
        // This only brings up the screen. The game itself begins when the caller passes the
        // returned screen to one of the Start methods of the minigame controller.
        return hub().StartMinigame(animal, type, stat, false);
    }
    // A screen without a Finish button counts as not showing one, so the helper works for all
    // screen types.
    static bool finishShown(KelUIStandartMinigameMenu* s) { return s->FinishButton && s->FinishButton->activeSelf(); }
    int count(const std::string& name) {
        int n = 0;
        // Looks only at the top level of the scene, where the tools and particles of the minigames
        // are placed. Destroyed objects leave at the end of a frame, so tests run at least one
        // frame before they expect a count of 0.
        for (GameObject* o : engine::SceneManager::activeScene()->rootObjects())
            if (o->name() == name) ++n;
        return n;
    }

    KelAnimal* animal = nullptr;
};

TEST_F(CareMinigamesTest, WalkProgressFollowsTheRoundedCounterOfTheTaps) {
    // One tap after a pause: the counter drains in 0.5 s and adds about 3 in all.
    auto* s = screen(MinigameType::Walk, StatType::Fun);
    mc().StartWalkMinigame(s, animal);
    mc().IncreaseWalk();
    frames(60);
    // The expected gain is about 3; one point either way allows for where the frames fall between
    // the progress steps.
    EXPECT_GE(mc().walkMinigame->Progress(), 2);
    EXPECT_LE(mc().walkMinigame->Progress(), 4);
    EXPECT_EQ(mc().walkMinigame->WalkCounter(), 0.f) << "never below zero";

    // Tapping fast holds the counter at the cap: the animal runs and 4 a step reach the goal in about 3 s.
    int framesToGoal = 0;
    // The frame limit, ten seconds of play, ends the loop even when the goal is never reached; the
    // time check below then fails instead of the test hanging.
    while (!finishShown(s) && framesToGoal < 600) {
        // The driver reports what the player sees: the end is offered only with the Finish button.
        EXPECT_EQ(MinigameInspector::Describe()["phase"], "InProgress") << "frame " << framesToGoal;
        // One tap in each frame refills the counter faster than it drains.
        mc().IncreaseWalk();
        frames(1);
        ++framesToGoal;
        EXPECT_LE(mc().walkMinigame->WalkCounter(), KelWalkMinigame::walkCap);
    }
    EXPECT_EQ(MinigameInspector::Describe()["phase"], "CanFinish");
    EXPECT_TRUE(mc().walkMinigame->Running());
    EXPECT_EQ(mc().walkMinigame->Progress(), 100);
    // At 4 points a step, 100 points take 25 steps. The tolerance accepts roughly 132 to 192
    // frames.
    EXPECT_NEAR(framesToGoal / 60.f, 2.7f, 0.5f);
    mc().StopCurrentMinigame();
}

TEST_F(CareMinigamesTest, TheDriverReportsTheBowlFinishedOnlyOnceItsFinishButtonShows) {
    auto* s = screen(MinigameType::Food, StatType::Food);
    mc().StartFoodMinigame(s, animal, false);
    frames(1);
    KelFoodAndMedicineMinigame& bowl = *mc().foodStatAndMedicineMinigames;
    // Full to the goal, but the game offers the end only with the step past it.
    bowl.IncreaseProgress(static_cast<std::uint8_t>(KelFoodAndMedicineMinigame::maxProgressValue - bowl.Progress()));
    // The step was computed from the current progress, so the bowl stands exactly at its maximum
    // whatever it started with.
    ASSERT_EQ(bowl.Progress(), KelFoodAndMedicineMinigame::maxProgressValue);
    ASSERT_FALSE(finishShown(s));
    EXPECT_EQ(MinigameInspector::Describe()["phase"], "InProgress");
    // Reaching the maximum and offering the end are two separate moments. A driver that compared
    // only the numbers would report the end one step too early.
    bowl.IncreaseProgress(1);
    ASSERT_TRUE(finishShown(s));
    EXPECT_EQ(MinigameInspector::Describe()["phase"], "CanFinish");
    mc().StopCurrentMinigame();
}

TEST_F(CareMinigamesTest, PettingTurnsHandTravelIntoOneStepAFrameAndTheHandGoesWithTheFinger) {
    auto* s = screen(MinigameType::Pet, StatType::Fun);
    mc().StartPetMinigame(s, animal);
    KelPetMinigame& pet = *mc().petMinigame;
    const Vector3 body = animal->MyModel->transform().position();
    // The first touch only makes the hand appear. Without it the jump below would have no earlier
    // position to measure its travel from.
    mc().MoveMinigameObject(body, {0, 1, 0}, {0, 0});
    ASSERT_NE(pet.Hand(), nullptr);
    frames(5);
    // A jump of 0.3 is six steps of travel, taken one a frame.
    mc().MoveMinigameObject(body + Vector3{0.3f, 0, 0}, {0, 1, 0}, {0, 0});
    float last = pet.Progress();
    int steppingFrames = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // However far the finger jumps, the travel is paid out at no more than one point a frame.
        EXPECT_LE(pet.Progress() - last, 1.f);
        if (pet.Progress() > last) ++steppingFrames;
        last = pet.Progress();
        // The buffer of unused travel is capped at 1.8, and the small addition allows for float
        // rounding.
        EXPECT_LE(pet.PettingBuffer(), 1.8f + 1e-4f);
    }
    // Six steps are expected from the jump; asking for four leaves room for travel lost while the
    // hand catches up.
    EXPECT_GE(steppingFrames, 4);
    EXPECT_GT(pet.PettingBuffer(), 0.f);

    // Lifting the finger removes the hand; touching again makes a new one.
    mc().StopPettingHand();
    frames(1);
    EXPECT_EQ(pet.Hand(), nullptr);
    mc().MoveMinigameObject(body, {0, 1, 0}, {0, 0});
    EXPECT_NE(pet.Hand(), nullptr);
    mc().StopCurrentMinigame();
    frames(1);
    EXPECT_EQ(count("PettingHand"), 0);
}

// Each throw raises the ceiling by about a third of the bar, and the progress then grows towards
// it with time. 34 points at 0.14 s each take 4.76 s, or 286 frames at 60 a second; a toy of speed
// 2 needs half of that, 143.
TEST_F(CareMinigamesTest, EachBallThrowLetsTheProgressGrowByAThirdAtTheToysSpeed) {
    struct Case {
        float speed;
        int framesForAThird;  // 34 points at 0.14 s each, divided by the speed
    };
    for (const Case c : {Case{1.f, 286}, Case{2.f, 143}}) {
        SCOPED_TRACE(c.speed);
        // Set before the start so that the new game runs at this speed. Toy 0 is the one chosen by
        // the last argument of StartBallMinigame.
        mc().BallToys[0]._minigameSpeed = c.speed;
        auto* s = screen(MinigameType::Ball, StatType::Fun);
        mc().StartBallMinigame(s, animal, 0);
        KelBallMinigame& ball = *mc().ballMinigame;
        frames(60);
        EXPECT_EQ(ball.Progress(), 0) << "nothing grows before a throw";
        ASSERT_TRUE(ball.BallReady());
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        // A release in the middle of the top edge throws straight ahead and with the greatest
        // force.
        mc().ExecuteBallToss({w / 2, h});
        EXPECT_FALSE(ball.BallReady());
        mc().ExecuteBallToss({w / 2, h});  // no ball in hand: ignored
        // Had the second toss counted, the ceiling would already be above 34.
        EXPECT_EQ(ball.CurrentMaxProgress(), 34);
        // Half of the time gives about 17 points. The wide bounds only require that progress is
        // under way and has not jumped to the ceiling.
        frames(c.framesForAThird / 2);
        EXPECT_GT(ball.Progress(), 5);
        EXPECT_LT(ball.Progress(), 34);
        // One and a half times the needed time has now passed, so only the ceiling can be holding
        // the value at 34.
        frames(c.framesForAThird);
        EXPECT_EQ(ball.Progress(), 34) << "held at the cap until the next throw";
        for (int throwNo = 2; throwNo <= 3; ++throwNo) {
            // A second is enough for the next ball to come into the hand; a toss before that would
            // be ignored and the ceiling would stay where it is.
            frames(60);
            ASSERT_TRUE(ball.BallReady()) << throwNo;
            mc().ExecuteBallToss({w / 2, h});
            frames(c.framesForAThird + 10);
        }
        EXPECT_EQ(ball.Progress(), 100);
        EXPECT_TRUE(finishShown(s));
        EXPECT_LE(ball.Balls().size(), 2u) << "the third ball is the first one again";
        mc().StopCurrentMinigame();
        frames(1);
        EXPECT_EQ(count("BallBasic"), 0);
    }
}

TEST_F(CareMinigamesTest, ATossIsAimedAcrossTheTopEdgeAndPushedByTheReleaseHeight) {
    struct Case {
        float x, y;
        float aimX, force;
    };
    // On a screen 1920 wide each pixel from the middle counts double: 960 stays 960, 480 goes to 0
    // and 1440 to 1920. The force grows with the height until 720 of 1080: 540 is three quarters
    // of that, and 4125 is three quarters of 5500. Near the bottom it does not fall below 2500.
    const Case cases[] = {
        {480, 100, 0, 2500},       // a quarter across aims at the left corner; low releases throw softest
        {1440, 1080, 1920, 5500},  // three quarters across aims at the right corner; high releases hardest
        {960, 720, 960, 5500},     // two thirds up is already the hardest
        {960, 540, 960, 4125},
        {-50, -50, 0, 2500},       // outside the screen counts as its edge
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(KelBallMinigame::TossAimX(c.x, 1920), c.aimX) << c.x;
        EXPECT_FLOAT_EQ(KelBallMinigame::TossForce(c.y, 1080), c.force) << c.y;
    }
}

TEST_F(CareMinigamesTest, TheSideWallsStandAtTheEdgesOfTheBallViewUntilACleanStarts) {
    GameObject* walls = nullptr;
    // The list of root objects includes inactive ones; the walls are still switched off when they
    // are found here.
    for (GameObject* o : engine::SceneManager::activeScene()->rootObjects())
        if (o->name() == "BallMinigameWalls") walls = o;
    ASSERT_NE(walls, nullptr);
    EXPECT_FALSE(walls->activeSelf());
    mc().StartBallMinigame(screen(MinigameType::Ball, StatType::Fun), animal, 0);
    ASSERT_TRUE(walls->activeSelf());
    engine::Camera* camera = gm().cameraController->GetAnimalDetailCamera();
    // Projects the centre of each wall onto the screen. They should lie at x = 0 and x = width,
    // give or take five pixels, so that the ball cannot leave the view sideways.
    const float left = camera->worldToScreenPoint(walls->find("LeftWall")->transform().position()).x;
    const float right = camera->worldToScreenPoint(walls->find("RightWall")->transform().position()).x;
    EXPECT_NEAR(left, 0.f, 5.f);
    EXPECT_NEAR(right, static_cast<float>(engine::Screen::width()), 5.f);
    mc().StopCurrentMinigame();
    EXPECT_TRUE(walls->activeSelf()) << "the end of the ball game leaves them";
    mc().StartCleanMinigame(screen(MinigameType::Clean, StatType::Hygiene), animal, 0);
    EXPECT_FALSE(walls->activeSelf());
    mc().StopCurrentMinigame();
}

TEST_F(CareMinigamesTest, TheWashNarrowsTheCameraToTheAnimalAndTheEndPutsTheDefaultBack) {
    engine::Camera* camera = gm().cameraController->GetAnimalDetailCamera();
    // The angle belongs to the animal's model and is set before the start, because the wash takes
    // it from there.
    animal->MyModel->washCameraFov = 40.f;
    mc().StartWashMinigame(screen(MinigameType::Wash, StatType::Hygiene), animal, 0);
    frames(2);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.f);
    // Checked without another frame: stopping puts the angle back at once.
    mc().StopCurrentMinigame();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), KelCameraController::animalDetailsCameraDefaultFov);
}

// The value is the swept share divided by 0.75, times 100, with the fraction cut off. 0.25 gives
// 33.3 and so 33, 0.74 gives 98.7 and so 98. It is not limited to 100: a fully swept floor gives
// 133, so code that draws the bar has to expect larger values.
TEST_F(CareMinigamesTest, CleanProgressIsTheSweptShareScaledSoThreeQuartersFillTheBar) {
    struct Case {
        float swept;
        int value;
    };
    // Off the exact boundaries, which hang on float rounding.
    for (const Case c : {Case{0.f, 0}, Case{0.25f, 33}, Case{0.74f, 98}, Case{0.7560f, 100}, Case{0.76f, 101},
                         Case{1.f, 133}})
        EXPECT_EQ(KelCleanMinigame::ProgressValueOf(c.swept), c.value) << c.swept;

    ASSERT_TRUE(animal->MyCage);
    KelCage* cage = animal->MyCage.get();
    // The dirt has to be there before the start, since the game measures how much of it is swept.
    cage->SetDirtLevel(3, true);
    auto* s = screen(MinigameType::Clean, StatType::Hygiene);
    mc().StartCleanMinigame(s, animal, 0);
    KelCleanMinigame& clean = *mc().cleanMinigame;
    EXPECT_TRUE(cage->cleaningInProgress);
    // The dirt is swept by painting its texture directly, without a broom. The test for each cell
    // gets a world position, so it can be compared with the centre of the dirt.
    auto* dirt = cage->GetDirt()->getComponent<engine::PaintableTexture>();
    // Sweep the left half: two thirds of the bar, not finished.
    dirt->paintCells([&](float x, float) { return x < cage->GetDirt()->transform().position().x; }, 1.f);
    // The game reads the painted cells in its own update, so one frame has to pass. Half of the
    // floor gives 0.5 / 0.75, or 66 points; the tolerance covers cells on the dividing line.
    frames(1);
    EXPECT_EQ(clean.Progress(), KelCleanMinigame::ProgressValueOf(clean.SweptShare()));
    EXPECT_NEAR(clean.Progress(), 66, 3);
    EXPECT_FALSE(clean.Finished());
    EXPECT_FALSE(finishShown(s));
    // A skip hides the dirt and finishes.
    mc().SkipMinigame();
    EXPECT_FALSE(cage->GetDirt()->activeSelf());
    EXPECT_TRUE(clean.Finished());
    EXPECT_TRUE(finishShown(s));
    mc().StopCurrentMinigame();
    // The flag marks the cage as busy while the game runs, and the stop has to clear it even after
    // a skip.
    EXPECT_FALSE(cage->cleaningInProgress);
}

TEST_F(CareMinigamesTest, TheBroomFollowsTheFloorAndSweepsTheDirtUnderIt) {
    KelCage* cage = animal->MyCage.get();
    ASSERT_NE(cage, nullptr);
    cage->SetDirtLevel(3, true);
    auto* s = screen(MinigameType::Clean, StatType::Hygiene);
    mc().StartCleanMinigame(s, animal, 0);
    KelCleanMinigame& clean = *mc().cleanMinigame;
    ASSERT_NE(clean.Broom(), nullptr) << "the broom waits at the cage's spawn position";
    const Vector3 middle = cage->GetDirt()->transform().position();
    // Moves the finger over a grid of about thirteen columns and three rows around the middle of
    // the dirt. Four frames at each point give the broom time to follow, because it sweeps where
    // it is and not where the finger is.
    for (float x = -1.2f; x <= 1.2f; x += 0.2f)
        for (float z : {-0.9f, 0.f, 0.9f}) {
            mc().MoveMinigameObject(middle + Vector3{x, 0, z}, {0, -1, 0}, {0, 0});
            frames(4);
        }
    // Three quarters is the share at which the game is finished, so the two checks belong
    // together.
    EXPECT_GT(clean.SweptShare(), 0.75f);
    EXPECT_TRUE(clean.Finished());
    mc().StopCurrentMinigame();
    frames(1);
    EXPECT_EQ(count("BroomBasic"), 0);
}

// The washed share is measured against a threshold for the species and limited to 1. A rabbit is
// done at half of its coat, so 0.25 counts as 0.5; a cat needs three quarters, so 0.375 counts as
// 0.5 as well.
TEST_F(CareMinigamesTest, WashProgressIsTheWashedShareOfTheCoatForItsSpecies) {
    struct Case {
        Species species;
        float ratio;
        float scaled;
    };
    const Case cases[] = {
        {Species::Rabbit, 0.5f, 1.f},  {Species::Rabbit, 0.25f, 0.5f}, {Species::Dog, 0.75f, 1.f},
        {Species::Cat, 0.375f, 0.5f},  {Species::WildCat, 0.9f, 1.f},
    };
    for (const Case& c : cases) {
        const auto v = KelWashMinigame::ValuesFor(static_cast<int>(c.species));
        EXPECT_NEAR(KelWashMinigame::ScaledShare(c.ratio, v.completedDirtRatioThreshold), c.scaled, 1e-5f);
    }
    // Compared exactly, because these are fixed table values and not results of a calculation.
    EXPECT_EQ(KelWashMinigame::ValuesFor(static_cast<int>(Species::Rabbit)).counterThreshold, 0.9f);
    EXPECT_EQ(KelWashMinigame::ValuesFor(static_cast<int>(Species::Dog)).counterThreshold, 0.6f);
    EXPECT_EQ(KelWashMinigame::ValuesFor(static_cast<int>(Species::WildCat)).counterThreshold, 0.5f);
}

TEST_F(CareMinigamesTest, AWashShowsNothingForTwoSecondsThenTheWashedShareAndTellsEachPhase) {
    std::vector<MinigamePhase> phases;
    std::vector<std::uint8_t> currents;
    mc().RegisterWashEvents([&](std::uint8_t, std::uint8_t current, MinigamePhase phase, KelAnimal*) {
        // Repeated InProgress reports are folded into one, since their number depends on the frame
        // count. Every other phase is kept each time, so a second CanFinish or Finished would make
        // the list differ from the expected one.
        if (phases.empty() || phases.back() != phase || phase != MinigamePhase::InProgress) phases.push_back(phase);
        currents.push_back(current);
    });
    auto* s = screen(MinigameType::Wash, StatType::Hygiene);
    mc().StartWashMinigame(s, animal, 0);
    KelWashMinigame& wash = *mc().washMinigame;
    engine::PaintableTexture* coat = animal->MyModel->WashPaintableTexture();
    ASSERT_NE(coat, nullptr);
    // The whole coat is washed in one go, so from here on only the initial delay can hold the
    // progress at 0.
    coat->paintCells([](float, float) { return true; }, 1.f);
    frames(60);
    EXPECT_EQ(wash.Progress(), 0) << "the first 2 s show no progress";
    EXPECT_FALSE(finishShown(s));
    // Together with the 60 frames before, 135 frames or 2.25 s have passed, just beyond the delay.
    frames(75);
    EXPECT_EQ(wash.Progress(), 100);
    EXPECT_TRUE(wash.Finished());
    EXPECT_TRUE(finishShown(s));
    mc().StopCurrentMinigame();
    // The final entry comes from StopCurrentMinigame; a full bar alone only reaches CanFinish.
    const std::vector<MinigamePhase> expected = {MinigamePhase::Start, MinigamePhase::InProgress,
                                                 MinigamePhase::CanFinish, MinigamePhase::Finished};
    EXPECT_EQ(phases, expected);
    EXPECT_EQ(currents.back(), 100);
}

TEST_F(CareMinigamesTest, TheHoseSpraysAnArcTowardTheFingerAndLiftingItStopsOnlyTheHoseSound) {
    KelAudioController& audio = *gm().audioController;
    audio.SetUpLoadedData(false, true);
    // As the wash route places them.
    gm().uiController->ShowStatsMenu(StatType::Hygiene, animal);
    gm().animalPositionController->MoveAnimalToWashPoint(animal, true);
    gm().cameraController->MoveAnimalDetailsCameraToAnimal(animal, 1);
    // A second and a half for the move of the camera, because the screen points below are worked
    // out from where it stands.
    frames(90);
    // Answers for the first sound of that name that has a source. A sound that was never played
    // has none and counts as silent.
    const auto playing = [&](const std::string& name) {
        for (auto& sound : audio.sfxs)
            if (sound.Name() == name && sound.Source()) return sound.Source()->isPlaying();
        return false;
    };
    auto* s = screen(MinigameType::Wash, StatType::Hygiene);
    mc().StartWashMinigame(s, animal, 0);
    KelWashMinigame& wash = *mc().washMinigame;
    audio.PlaySFX("Clean01");  // another sound of the game
    frames(1);
    engine::Camera* camera = gm().cameraController->GetAnimalDetailCamera();
    const Vector3 at = animal->MyModel->transform().position();
    const Vector3 screenPoint = camera->worldToScreenPoint(at);
    for (int i = 0; i < 20; ++i) {
        // The first argument is a world point 0.35 in front of the camera at the bottom edge of
        // the screen, where the hose is held; the last is a screen point a fifth of the height
        // below the animal, where it aims.
        mc().MoveMinigameObject(camera->screenToWorldPoint({screenPoint.x, 0, 0.35f}), {10, 0, 0},
                                {screenPoint.x, screenPoint.y - 0.2f * engine::Screen::height()});
        frames(1);
    }
    EXPECT_NE(wash.Hose(), nullptr);
    EXPECT_GE(wash.DropletsFired(), 2);
    EXPECT_NEAR(wash.WaterDirection().magnitude(), 1.f, 1e-4f);
    EXPECT_TRUE(playing("Wash01"));
    // The droplets are objects in flight and need time to reach the coat, so the washed share is
    // checked only after another second.
    frames(60);
    EXPECT_GT(wash.WashedShare(), 0.f) << "the droplets landed on the coat";

    mc().StopWashingHoseWater();
    frames(1);
    EXPECT_FALSE(playing("Wash01"));
    // The other sound still plays, which shows that lifting the finger stops one sound by name and
    // not all of them.
    EXPECT_TRUE(playing("Clean01"));
    mc().StopCurrentMinigame();
    // Droplets outlive the game that fired them; two and a half seconds let the last ones
    // disappear by themselves.
    frames(150);
    EXPECT_EQ(count("WaterDroplet"), 0) << "droplets that meet nothing are gone";
    EXPECT_EQ(count("HoseBasic"), 0);
}

TEST_F(CareMinigamesTest, ExamineScoresTenPointsASecondInsideTheReticleAndKeepsOneEmitter) {
    // The draw is random, so it is repeated to make a chance repetition of a location likely to
    // show up.
    for (int i = 0; i < 20; ++i) {
        const auto drawn = KelExamineMinigame::DrawLocations();
        EXPECT_NE(drawn[0], drawn[1]);
        EXPECT_NE(drawn[1], drawn[2]);
        EXPECT_NE(drawn[0], drawn[2]);
    }
    EXPECT_GT(KelExamineMinigame::TargetScaleFor(0.5f), KelExamineMinigame::TargetScaleFor(0.3f))
        << "a larger animal has a smaller scoring radius";

    gm().uiController->ShowStatsMenu(StatType::Health, animal);  // the animal at the health point
    frames(90);
    auto* s = screen(MinigameType::Examine, StatType::Health);
    mc().StartExamineMinigame(static_cast<KelUIExamineMinigameMenu*>(s), animal);
    KelExamineMinigame& examine = *mc().examineMinigame;
    // Sent on purpose before the camera has arrived: the touch has to be ignored, not stored for
    // later.
    mc().MoveMinigameObject(animal->MyModel->transform().position(), {0, 1, 0}, {0, 0});
    EXPECT_EQ(examine.Stethoscope(), nullptr) << "touches wait for the camera";
    frames(150);
    ASSERT_TRUE(examine.AllowInteractions());
    engine::Camera* camera = gm().cameraController->GetAnimalDetailCamera();
    const auto holdOnTarget = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // The target is read again for each frame because the reticle moves. The stethoscope
            // is placed at the touch point plus a fixed offset, so the offset is subtracted first
            // to bring it exactly onto the target.
            const Vector3 p = camera->screenToWorldPoint(
                {examine.TargetScreenPoint().x, examine.TargetScreenPoint().y, 0.4f});
            mc().MoveMinigameObject(p - KelExamineMinigame::stethoscopePositionOffset, {0, 0, 0}, {0, 0});
            frames(1);
        }
    };
    holdOnTarget(60);
    // A full second on target would give ten points; the stethoscope first has to travel there, so
    // somewhat fewer are expected.
    EXPECT_NEAR(examine.Progress(), 7, 3) << "about ten points a second once the stethoscope is there";
    // Goes frame by frame so that the loop stops right when the location changes, before the
    // second one can add points to the 34.
    for (int i = 0; i < 400 && examine.CurrentLocation() == 0; ++i) holdOnTarget(1);
    EXPECT_EQ(examine.CurrentLocation(), 1);
    EXPECT_EQ(examine.Progress(), 34) << "held at 34 while the reticle moves";
    EXPECT_EQ(count("HealthParticles"), 1) << "the first location's emitter went with it";
    // The remaining 66 points need about seven seconds on target plus the moves between locations;
    // the limit of twenty seconds only keeps a failure from running forever.
    for (int i = 0; i < 1200 && examine.Progress() < 100; ++i) holdOnTarget(1);
    EXPECT_EQ(examine.Progress(), 100);
    EXPECT_TRUE(finishShown(s));
    EXPECT_EQ(count("HealthParticles"), 1);
    mc().StopCurrentMinigame();
    frames(1);
    EXPECT_EQ(count("HealthParticles"), 0);
    EXPECT_EQ(count("Stethoscope"), 0);
}

TEST_F(CareMinigamesTest, TheBandageRinseNeedsFiftyOneDropletsOnTheWoundThenTheBandAidLands) {
    struct Edge {
        float a, c;
        Vector3 angles;
        engine::Vector2 move;
    };
    // Checks the two opposite corners of the input range, 0 and 1 on both axes. Between them the
    // pitch runs from 20 to -25, the yaw from -30 to 30, and the hose shifts by at most 0.02
    // sideways and 0.045 upwards.
    for (const Edge& e : {Edge{0, 0, {20, -30, 0}, {-0.02f, 0}}, Edge{1, 1, {-25, 30, 0}, {0.02f, 0.045f}}}) {
        const Vector3 a = KelBandageMinigame::HoseAngles(e.a, e.c);
        EXPECT_FLOAT_EQ(a.x, e.angles.x);
        EXPECT_FLOAT_EQ(a.y, e.angles.y);
        const auto m = KelBandageMinigame::HoseMove(e.a, e.c);
        EXPECT_FLOAT_EQ(m.x, e.move.x);
        EXPECT_FLOAT_EQ(m.y, e.move.y);
    }

    gm().uiController->ShowStatsMenu(StatType::Health, animal);
    frames(90);
    // The wound has to be on the model before the start, as the game asks the model for its place.
    // The slot is asserted because a wound that failed to load would leave nothing to rinse.
    animal->woundLevel = 2;
    animal->MyModel->LoadWound(2, 0, 0.f, animal->ModelName);
    frames(5);
    ASSERT_EQ(animal->MyModel->CurrentWoundSlot, 0);
    auto* s = screen(MinigameType::Bandage, StatType::Health);
    // The hub returns the general screen type. The cast is valid only because the Bandage type was
    // asked for, and nothing checks it at run time.
    auto* bandageScreen = static_cast<KelUIBandageMinigameMenu*>(s);
    mc().StartBandageMinigame(bandageScreen, animal);
    KelBandageMinigame& bandage = *mc().bandageMinigame;
    frames(200);
    ASSERT_TRUE(bandage.SetUpDone());
    const auto surface = bandage.WoundSurfacePoint();
    // There may be no surface point, so this is checked before the value is used.
    ASSERT_TRUE(surface.has_value());
    // Each call stands for one droplet that hits. Calling it directly keeps the count exact, which
    // a real spray could not.
    for (int i = 0; i < 50; ++i) bandage.CheckForProgress(*surface);
    EXPECT_EQ(bandage.Progress(), 50) << "the bar is full with the 50th";
    EXPECT_FALSE(bandageScreen->NextButton->activeSelf());
    EXPECT_FALSE(bandage.CheckForProgress(*surface + Vector3{0, 0, 0.5f})) << "far from the wound";
    // The miss before this did not count, so this is the 51st hit. As with the food bowl, the step
    // past the full bar is what offers the next stage.
    bandage.CheckForProgress(*surface);
    EXPECT_TRUE(bandageScreen->NextButton->activeSelf()) << "the 51st shows Next";

    hub().OnNextButtonClicked();
    EXPECT_TRUE(bandage.FirstStageCompleted());
    // The second stage reuses the same bar and fills it from 0 again.
    EXPECT_EQ(bandage.Progress(), 0);
    engine::Camera* camera = gm().cameraController->GetAnimalDetailCamera();
    const Vector3 w = camera->worldToScreenPoint(*surface);
    // Holds the finger over the wound, 0.35 in front of the camera, until the band-aid has flown
    // to its place. The limit is four seconds of frames.
    for (int i = 0; i < 240 && !bandageScreen->FinishButton->activeSelf(); ++i) {
        mc().MoveMinigameObject(camera->screenToWorldPoint({w.x, w.y, 0.35f}), {0, 0, 0}, {0, 0});
        frames(1);
    }
    EXPECT_TRUE(bandage.ApproachTriggered());
    EXPECT_TRUE(bandageScreen->FinishButton->activeSelf());
    EXPECT_EQ(bandage.Progress(), 50);
    EXPECT_GT(animal->MyModel->decalsDrawn(), 0) << "the bandage is painted on";
    mc().StopCurrentMinigame();
}

}  // namespace

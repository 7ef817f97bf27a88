// The bowl care actions: the bowl's glide to the animal, progress to the goal,
// what each bowl type does, the premium hearts and the stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/locomotion.h"
#include "engine/ui/rect_transform.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalBowlSettings.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalSo.h"
#include "game/care/KelBowl.h"
#include "game/care/KelFoodAndMedicineMinigame.h"
#include "game/care/KelHintHandAnimator.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelParticleSystem.h"
#include "game/care/KelTutorialAnimationController.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelAudioSoundSo.h"
#include "game/core/KelGameManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Local heights of the bowl's content when it is used up and when it is untouched. Progress moves
// the content from kFull down to kEmpty, so halfway it sits at 0.3.
constexpr float kEmpty = 0.1f;
constexpr float kFull = 0.5f;

// Builds a small scene with the game manager, the minigame screen and one animal. A test calls
// Start, lets the bowl come in with Arrive, drives progress with Poll and ends with StopMinigame.
// The driver advances routines and delays, while Poll advances only the progress, so the two
// clocks run apart.
class BowlMinigameTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetGameState();
        // A fixed seed makes random choices repeat from run to run, which the heart count further
        // down relies on.
        engine::Random::global().seed(7);
        gm = GameObject::create("GameManager")->addComponent<KelGameManager>();
        KelGameManager::instance = gm;
        gm->minigameController = GameObject::create("Minigames")->addComponent<KelMinigameController>();
        factory = gm->animalFactory = GameObject::create("Factory")->addComponent<KelAnimalFactory>();
        audio = gm->audioController = GameObject::create("Audio")->addComponent<KelAudioController>();
        // The fixture owns the sounds and the audio controller gets raw pointers. Growth of the
        // vector moves the unique_ptrs but not the objects they own, so pointers handed out
        // earlier stay valid.
        for (const char* name : {"Food01", "Food02", "Water01", "Water02", "MinigameCompleted"}) {
            sounds.push_back(std::make_unique<KelAudioSoundSo>());
            sounds.back()->Name = name;
            audio->sfxSo.push_back(sounds.back().get());
        }
        audio->SetUpLoadedData(false, true);

        GameObject* screenObject = GameObject::create("FoodMinigameScreen");
        screenObject->addComponent<engine::RectTransform>();
        screen = screenObject->addComponent<KelUIStandartMinigameMenu>();
        hint = screenObject->addComponent<KelTutorialAnimationController>();
        screen->FinishButton = GameObject::create("FinishButton", screenObject);
        screen->FinishButton->addComponent<engine::RectTransform>();
        // Counting the calls, rather than setting a flag, lets a test see that the goal is
        // reported more than once.
        screen->onMinigameFinishedAction = [this] { ++finishes; };

        GameObject* body = GameObject::create("Body");
        // Away from the origin, so that the bowl has a real way to go. The floor point ends up at
        // (4, 0.5, 7), about 8 units from the bowl's start.
        body->transform().setPosition({4, 0.5f, 6});
        model = body->addComponent<KelAnimalModel>();
        body->addComponent<engine::AnimalLocomotion>();
        model->defaultBowlPoint = GameObject::create("BowlPoint", body);
        model->defaultBowlPoint->transform().setLocalPosition({0, 0, 1});
        // The two hand points differ only in the sign of x and lie 0.6 apart, far more than the
        // arrival margin of the tests, so a bowl sent to the wrong hand is noticed.
        model->handRigTransform = GameObject::create("Hand", body);
        model->handRigTransform->transform().setLocalPosition({0.3f, 0.4f, 0.5f});
        model->drinkHandRigTransform = GameObject::create("DrinkHand", body);
        model->drinkHandRigTransform->transform().setLocalPosition({-0.3f, 0.4f, 0.5f});
        animal.ModelName = "Dog01";
        animal.MyModel = model;
        driver.runFrames(1);
    }
    void TearDown() override {
        // The minigame goes first, while the screen, the model and the bowl it works with still
        // exist.
        minigame.reset();
        gametest::resetGameState();
    }

    // A bowl with a content and a crumb effect; counts how often it was made.
    KelFoodAndMedicineMinigame::Template BowlTemplate() {
        // Captures the fixture, so the template must not be called after the fixture is gone.
        return [this](GameObject* parent) {
            ++bowlsMade;
            GameObject* o = GameObject::create("Bowl", parent);
            auto* b = o->addComponent<KelBowl>();
            b->_minBowlContentHeight = kEmpty;
            b->_maxBowlContentHeight = kFull;
            b->BowlContent = GameObject::create("Content", o);
            // x and z are not zero, so a height change that also disturbed them would show up.
            b->BowlContent->transform().setLocalPosition({0.2f, 0, -0.1f});
            GameObject::create("Crumbs", o)->addComponent<KelParticleSystem>();
            return o;
        };
    }
    KelFoodAndMedicineMinigame::Template HeartTemplate() {
        return [this](GameObject* parent) {
            GameObject* o = GameObject::create("Heart", parent);
            o->addComponent<KelParticleSystem>();
            // These are plain pointers to scene objects; a test that plays several rounds clears
            // the list before each one.
            hearts.push_back(o);
            return o;
        };
    }
    void Start(MinigameType type, bool premium = false) {
        // The new minigame is built before the old one is destroyed by the assignment. Tests that
        // start several in a row therefore stop or reset the previous one first.
        minigame = std::make_unique<KelFoodAndMedicineMinigame>(screen, &animal, BowlTemplate(), HeartTemplate(),
                                                                premium, type);
        // The routine already runs its first part inside this call, which is why tests can check
        // the animation, or even the arrival, without running a frame. The handle is kept so that
        // a test can break off the glide.
        glide = gm->minigameController->startRoutine(minigame->MoveBowlToAnimal());
    }
    // Frames until the bowl has arrived (at most 10 s).
    void Arrive() {
        // A timeout ends only this helper; the calling test carries on with its own checks.
        ASSERT_TRUE(driver.runUntil([this] { return !minigame->Running(); }, 600));
    }
    // One poll with the given frame time.
    void Poll(float dt) {
        // The frame time is set by hand, so a test chooses how much time each step sees, whatever
        // the driver's 60 frames per second. No engine frame runs here.
        KelGameManager::DeltaTime = dt;
        minigame->CheckForProgress();
    }
    float ContentHeight() const { return minigame->Bowl()->BowlContent->transform().localPosition().y; }
    engine::AnimalLocomotion* Locomotion() const { return model->MyAnimalController(); }
    std::vector<std::string> SoundsPlayed() const {
        std::vector<std::string> names;
        for (auto& s : audio->sfxs) names.push_back(s.Name());
        return names;
    }

    engine::HeadlessDriver driver{60};
    KelGameManager* gm = nullptr;
    KelAnimalFactory* factory = nullptr;
    KelAudioController* audio = nullptr;
    std::vector<std::unique_ptr<KelAudioSoundSo>> sounds;
    KelUIStandartMinigameMenu* screen = nullptr;
    KelTutorialAnimationController* hint = nullptr;
    KelAnimalModel* model = nullptr;
    // Not a scene object: the minigame gets its address, so it has to outlive the minigame.
    KelAnimal animal;
    std::unique_ptr<KelFoodAndMedicineMinigame> minigame;
    engine::RoutineHandle glide;
    int bowlsMade = 0;
    int finishes = 0;
    std::vector<GameObject*> hearts;
};

TEST_F(BowlMinigameTest, ProgressWaitsForTheBowlThenClimbsToTheGoalAndNoFurther) {
    Start(MinigameType::Food);
    EXPECT_EQ(bowlsMade, 1);
    EXPECT_FLOAT_EQ(ContentHeight(), kFull);
    EXPECT_TRUE(minigame->Running());
    // One second would be enough for a step many times over, so only the running glide can hold
    // progress at 0.
    Poll(1.f);
    EXPECT_EQ(minigame->Progress(), 0) << "no progress while the bowl glides";

    Arrive();
    // A step needs 0.05 s of frame time; below that nothing moves.
    Poll(0.03f);
    EXPECT_EQ(minigame->Progress(), 0);
    // Short frames add up: 0.03 + 0.03 = 0.06 passes 0.05, so the time of the first frame must
    // have been kept.
    Poll(0.03f);
    EXPECT_EQ(minigame->Progress(), 1);

    // A frame longer than the interval still gives only one step.
    for (int step = 2; step <= 100; ++step) {
        Poll(0.5f);
        ASSERT_EQ(minigame->Progress(), step);
        // Half of the way from 0.5 down to 0.1 gives 0.3, which shows that the content sinks
        // evenly with progress.
        if (step == 50) {
            EXPECT_NEAR(ContentHeight(), (kEmpty + kFull) / 2, 1e-5f);
        }
    }
    EXPECT_EQ(finishes, 0) << "the goal is reached on the step after 100";
    EXPECT_NEAR(ContentHeight(), kEmpty, 1e-5f);
    // Step 101 no longer raises the number; it reports the goal instead.
    Poll(0.5f);
    EXPECT_EQ(minigame->Progress(), 100);
    EXPECT_EQ(finishes, 1);
    Poll(0.5f);
    EXPECT_EQ(minigame->Progress(), 100);
    EXPECT_EQ(finishes, 2) << "every later step reports the goal again";
    EXPECT_FLOAT_EQ(minigame->Bowl()->BowlContent->transform().localPosition().x, 0.2f);
    ASSERT_NE(hint->TutorialHand(), nullptr) << "the hint hand points at the finish button";
    EXPECT_TRUE(hint->FinishedAnimationPlaying);
}

TEST_F(BowlMinigameTest, EachTypeGoesToItsTargetWithItsAnimationAndSounds) {
    struct Case {
        MinigameType type;
        bool eatsInHand, drinksInHand, canDrink;
        const char* target;  // "floor", "hand" or "drink"
        int ability;
        const char* sound;
    };
    // The flags count only for the matching type. Water ignores isEatingInHand and stays on the
    // floor, and medicine goes to the eating hand even with both drinking flags set. Only water
    // with both drinking flags set goes to the drinking hand, and only there does the ability
    // change to 4007.
    const Case cases[] = {
        {MinigameType::Food, false, false, false, "floor", 4002, "Food"},
        {MinigameType::Snack, true, false, false, "hand", 4002, "Food"},
        {MinigameType::Medicine, true, true, true, "hand", 4002, "Food"},
        {MinigameType::Water, true, false, false, "floor", 4002, "Water"},
        {MinigameType::Water, false, true, true, "drink", 4007, "Water"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        model->isEatingInHand = c.eatsInHand;
        model->isDrinkingInHand = c.drinksInHand;
        model->hasDrinkingAbility = c.canDrink;
        audio->sfxs.clear();
        Locomotion()->clearLog();
        Start(c.type);
        GameObject* expected = std::string(c.target) == "hand"    ? model->handRigTransform
                               : std::string(c.target) == "drink" ? model->drinkHandRigTransform
                                                                  : model->defaultBowlPoint;
        // Both hand targets count as a rig; the floor point does not.
        const bool rig = expected != model->defaultBowlPoint;
        EXPECT_EQ(minigame->MovesBowlToHandRig(), rig);
        // A paw holds the bowl from the start; a floor bowl is eaten once it is down.
        EXPECT_EQ(Locomotion()->activeAbility(), rig ? c.ability : -1);
        Arrive();
        EXPECT_LT((minigame->BowlInstance()->transform().position() - expected->transform().position()).magnitude(),
                  0.011f);
        // In a hand the bowl becomes a child of that hand; on the floor it has no parent at all.
        EXPECT_EQ(minigame->BowlInstance()->parent(), rig ? expected : nullptr);
        EXPECT_EQ(Locomotion()->activeAbility(), c.ability);
        EXPECT_EQ(Locomotion()->activeMode(), 4);
        EXPECT_TRUE(Locomotion()->isStateOn(0));
        // The sound starts a little after the arrival: none has played yet, and exactly one has
        // 0.7 s later.
        EXPECT_TRUE(SoundsPlayed().empty());
        driver.runSeconds(0.7);
        const auto played = SoundsPlayed();
        ASSERT_EQ(played.size(), 1u);
        // rfind with position 0 tests for a prefix, so either numbered clip matches, for example
        // Food01 or Food02 for "Food".
        EXPECT_EQ(played[0].rfind(c.sound, 0), 0u) << played[0];
        EXPECT_TRUE(minigame->BowlInstance()->getComponentInChildren<KelParticleSystem>()->isPlaying());
        minigame->StopMinigame();
        // Long enough for the delayed removal of this round's bowl, so that it is gone before the
        // next case starts.
        driver.runSeconds(1.1);
    }
}

TEST_F(BowlMinigameTest, BowlInAPawMovesWithTheAnimalUntilTheStop) {
    model->isEatingInHand = true;
    Start(MinigameType::Food);
    // The paw moves on during the glide; the bowl follows it.
    model->transform().setPosition({2, 0.5f, 3});
    Arrive();
    EXPECT_LT((minigame->BowlInstance()->transform().position() - model->handRigTransform->transform().position())
                  .magnitude(),
              0.011f);
    const Vector3 before = minigame->BowlInstance()->transform().position();
    // No frame runs between this move and the check, so the bowl must follow through its parent
    // and not through an update of its own.
    model->transform().setPosition(model->transform().position() + Vector3{1, 0, 0});
    EXPECT_NEAR(minigame->BowlInstance()->transform().position().x, before.x + 1, 1e-4f);
}

TEST_F(BowlMinigameTest, BowlNextToItsTargetArrivesAtOnce) {
    model->defaultBowlPoint->transform().setPosition({0.005f, 0.5f, 0});  // the bowl starts at (0, 0.5, 0)
    Start(MinigameType::Food);
    // Only 0.005 away, the bowl counts as arrived in the routine's first run: no frame has passed,
    // yet the glide is over and the eating animation is on.
    EXPECT_FALSE(minigame->Running());
    EXPECT_EQ(Locomotion()->activeAbility(), 4002);
}

TEST_F(BowlMinigameTest, CatalogueOverridesScaleAndTurnTheBowl) {
    KelAnimalSo entry;
    entry.Name = "Dog01";
    entry.BowlSettings = std::make_shared<KelAnimalBowlSettings>();
    entry.BowlSettings->OverrideBowlScaleForFoodMinigames = true;
    entry.BowlSettings->BowlScaleForFoodMinigames = {2, 2, 2};
    entry.BowlSettings->OverrideBowlScaleForMedicineMinigame = true;
    entry.BowlSettings->BowlScaleForMedicineMinigame = {0.5f, 0.5f, 0.5f};
    entry.BowlSettings->AddExtraBowlRotationForMedicineMinigame = true;
    entry.BowlSettings->ExtraBowlRotationForMedicineMinigame = {0, 90, 0};
    // The key equals the animal's ModelName, which ties these settings to the animal under test.
    factory->Animals.emplace("Dog01", entry);
    struct Case {
        MinigameType type;
        float scale, yaw;
    };
    // Water takes the scale of the food settings and no extra turn; medicine has its own scale and
    // is turned by 90 degrees. Both are in place right after Start, before the bowl arrives.
    for (const Case& c : {Case{MinigameType::Water, 2, 0}, Case{MinigameType::Medicine, 0.5f, 90}}) {
        Start(c.type);
        engine::Transform& t = minigame->BowlInstance()->transform();
        EXPECT_FLOAT_EQ(t.localScale().x, c.scale);
        EXPECT_NEAR(t.localEulerAngles().y, c.yaw, 1e-3f);
        minigame->StopMinigame();
    }
}

TEST_F(BowlMinigameTest, PremiumFoodShowsHeartsAboutOncePerFifteenSteps) {
    for (bool premium : {false, true}) {
        hearts.clear();
        Start(MinigameType::Food, premium);
        Arrive();
        // Each poll is one step, so about 1500 / 15 = 100 hearts are expected, and the limits of
        // 60 and 140 leave room for chance. Progress stops at 100 early on, so most of these
        // hearts come from steps after the goal.
        for (int i = 0; i < 1500; ++i) Poll(0.05f);
        if (!premium) {
            EXPECT_TRUE(hearts.empty());
        } else {
            EXPECT_GT(hearts.size(), 60u);
            EXPECT_LT(hearts.size(), 140u);
            EXPECT_TRUE(hearts.front()->getComponent<KelParticleSystem>()->isPlaying());
        }
        minigame->StopMinigame();
    }
}

TEST_F(BowlMinigameTest, StopRestoresTheAnimalAndRemovesTheBowlASecondLater) {
    Start(MinigameType::Food);
    Arrive();
    Poll(0.05f);
    // Puts a hint hand on the screen, so that the stop has one to remove.
    hint->PlayPetTutorialAnimation(false);
    ASSERT_EQ(Locomotion()->activeAbility(), 4002);
    GameObject* bowl = minigame->BowlInstance();
    // The Ref can still be asked whether the bowl is alive after its destruction, which a plain
    // pointer cannot answer.
    engine::Ref<GameObject> bowlRef = bowl;

    minigame->StopMinigame();
    // The animal is released within the stop call itself; the hint hand is checked a frame later
    // and the bowl goes last, between about 0.8 and 1.1 s.
    EXPECT_EQ(Locomotion()->activeAbility(), -1);
    EXPECT_EQ(Locomotion()->activeMode(), -1);
    EXPECT_FALSE(minigame->Running());
    EXPECT_TRUE(audio->stopSfx);
    EXPECT_EQ(audio->stopSfxName, "");
    driver.runFrames(1);
    EXPECT_EQ(hint->TutorialHand(), nullptr) << "the hint hand is removed";
    driver.runSeconds(0.8);
    EXPECT_TRUE(bowlRef.alive());
    driver.runSeconds(0.3);
    EXPECT_FALSE(bowlRef.alive());
}

TEST_F(BowlMinigameTest, SkipDuringTheGlideLeavesProgressWaitingAndTheStopStillCleansUp) {
    Start(MinigameType::Water);
    driver.runFrames(2);
    // The routine works on the minigame, so it has to be stopped before the object is destroyed.
    // The frames that follow would run it if it were still scheduled.
    gm->minigameController->stopRoutine(glide);
    minigame.reset();  // the controller drops the object; the stopped glide never touches it
    driver.runFrames(2);
    Start(MinigameType::Water);
    driver.runFrames(2);
    gm->minigameController->stopRoutine(glide);
    // A glide that was broken off never reports its arrival, so even a full second brings no
    // progress.
    Poll(1.f);
    EXPECT_EQ(minigame->Progress(), 0);
    engine::Ref<GameObject> bowl = minigame->BowlInstance();
    minigame->StopMinigame();
    driver.runSeconds(1.1);
    EXPECT_FALSE(bowl.alive());
}

// Works without the fixture and so resets the global game state itself, before and after.
TEST(KelBowlTest, ContentHeightIsClampedBetweenEmptyAndFull) {
    gametest::resetGameState();
    GameObject* o = GameObject::create("Bowl");
    auto* bowl = o->addComponent<KelBowl>();
    bowl->_minBowlContentHeight = -1;
    bowl->_maxBowlContentHeight = 3;
    bowl->BowlContent = GameObject::create("Content", o);
    bowl->BowlContent->transform().setLocalPosition({5, 9, 7});
    // Pairs of input and expected height. The input is a share of the range from -1 to 3, so 0.25
    // gives -1 + 0.25 * 4 = 0. Inputs outside 0 to 1 are clamped: -2 gives -1 and 4 gives 3.
    const std::pair<float, float> cases[] = {{0, -1}, {1, 3}, {0.25f, 0}, {-2, -1}, {4, 3}};
    for (auto [h, y] : cases) {
        bowl->SetBowlContentHeight(h);
        // The starting height of 9 is replaced, while x and z keep their 5 and 7.
        EXPECT_EQ(bowl->BowlContent->transform().localPosition(), (Vector3{5, y, 7})) << h;
    }
    gametest::resetGameState();
}

}  // namespace

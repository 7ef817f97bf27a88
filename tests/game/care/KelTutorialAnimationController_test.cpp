// The hint hand of the care minigame screens: which hint is on, when, and
// where the hand stands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/care/KelHintHandAnimator.h"
#include "game/care/KelTutorialAnimationController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Hints = KelTutorialAnimationController;

namespace {

// Puts the hint controller on a bare screen object of 1920 by 1080, with no scene and no game
// manager. The controller therefore makes its own hand, except in the test that sets up a
// template.
class HintHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetGameState();
        // A fixed seed makes whatever is drawn at random come out the same in each run.
        engine::Random::global().seed(3);
        GameObject* screen = GameObject::create("WashMinigameScreen");
        screen->addComponent<engine::RectTransform>()->setSizeDelta({1920, 1080});
        hints = screen->addComponent<KelTutorialAnimationController>();
    }
    void TearDown() override {
        // The time scale is global and one test slows it down, so it is put back here for the
        // tests that follow.
        engine::Time::setTimeScale(1);
        gametest::resetGameState();
    }

    // Also false when there is no hand or no animator yet. An expected false therefore doesn't
    // prove that a hand exists; the tests check that separately.
    bool On(const char* parameter) const {
        auto* animator = hints->tutorialHandAnimator.get();
        return animator && animator->GetBool(parameter);
    }
    Vector2 HandAnchor() const { return hints->tutorialHandRectTransform->anchoredPosition(); }
    void Seconds(double s) { driver.runSeconds(s); }

    // Runs 60 frames per second, so Seconds(0.2) is 12 frames.
    engine::HeadlessDriver driver{60};
    KelTutorialAnimationController* hints = nullptr;
};

TEST_F(HintHandTest, HintWithoutDelayIsOnAtOnceAndWithDelayOnlyAfterTwoSeconds) {
    EXPECT_EQ(hints->TutorialHand(), nullptr) << "no hand before the first hint";
    // Without a delay the hint is on at once, but a repeat is left pending, which is why it takes
    // two pauses below to turn the hint off.
    hints->PlayCleanTutorialAnimation(false);
    ASSERT_NE(hints->TutorialHand(), nullptr);
    EXPECT_EQ(hints->TutorialHand()->parent(), &hints->gameObject());
    EXPECT_TRUE(hints->TutorialHand()->activeSelf());
    EXPECT_TRUE(On(Hints::CleanParameter));
    EXPECT_EQ(HandAnchor(), Vector2::zero);

    hints->PauseAnimations();  // cancels the pending repeat only
    EXPECT_TRUE(On(Hints::CleanParameter));
    EXPECT_TRUE(hints->CleanAnimationPlaying);
    hints->PauseAnimations();  // now the hint itself goes off
    EXPECT_FALSE(On(Hints::CleanParameter));
    EXPECT_FALSE(hints->CleanAnimationPlaying);
    EXPECT_NE(hints->TutorialHand(), nullptr) << "a pause keeps the hand";

    hints->PlayBallTutorialAnimation(true);
    EXPECT_FALSE(On(Hints::BallParameter));
    // The delay of two seconds is closed in from both sides: still off after 1.9 seconds, on after
    // 2.1.
    Seconds(1.9);
    EXPECT_FALSE(On(Hints::BallParameter));
    Seconds(0.2);
    EXPECT_TRUE(On(Hints::BallParameter));
    EXPECT_FALSE(hints->DelayPending());
}

TEST_F(HintHandTest, GuardsRefuseARepeatedHintButThePetHintRestarts) {
    hints->PlayWalkTutorialAnimation(false);
    const auto walkDelay = hints->currentDelay.id();
    // The ids identify the running routines. If the same id comes back later, the tapping was
    // neither stopped nor started again.
    const auto tapping = hints->WalkTapTapTapCoroutine.id();
    hints->PauseAnimations();  // the pending repeat goes; the hint stays on
    hints->PlayWalkTutorialAnimation(true);
    // The single pause used up the pending repeat, so a refused call leaves nothing pending,
    // whereas an accepted one would have set a new delay.
    EXPECT_FALSE(hints->DelayPending()) << "the walk hint is refused while it is on";
    EXPECT_EQ(hints->WalkTapTapTapCoroutine.id(), tapping);
    EXPECT_NE(walkDelay, 0u);
    hints->PauseAnimations();
    EXPECT_FALSE(hints->WalkAnimationPlaying);

    hints->PlayPetTutorialAnimation(true);
    EXPECT_TRUE(hints->DelayPending());
    hints->PlayPetTutorialAnimation(false);  // cancels the pending one and turns on at once
    EXPECT_TRUE(On(Hints::PetAndExamineParameter));
    // This is the repeat that goes with a hint turned on at once; the delayed hint from the call
    // before is gone.
    EXPECT_TRUE(hints->DelayPending());

    // The wash hint is refused while any delayed hint is pending.
    hints->PlayWashTutorialAnimation(false);
    EXPECT_FALSE(hints->WashAnimationPlaying);
    EXPECT_FALSE(On(Hints::WashParameter));
    // Longer than the two seconds of delay, so the pending pet repeat has fired and no longer
    // stands in the way of the wash hint.
    Seconds(2.1);
    hints->PlayWashTutorialAnimation(false);
    EXPECT_TRUE(hints->WashAnimationPlaying);
    EXPECT_TRUE(On(Hints::WashParameter));
}

TEST_F(HintHandTest, BandageHintShowsWhereToTouchAndFollowsEveryNewPoint) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    hints->PlayBandageTutorialAnimation(w / 2 + 300, h / 2 - 100, false);
    ASSERT_NE(hints->TutorialHand(), nullptr);
    EXPECT_TRUE(On(Hints::BandageParameter));
    // The hint is given in screen pixels, but the anchor counts from the centre of the screen. At
    // 1920 by 1080 the touch point (1260, 440) becomes (300, -100).
    const Vector2 first = HandAnchor();
    EXPECT_NEAR(first.x, 300 * w / 1920, 0.5f);
    EXPECT_NEAR(first.y, -100 * h / 1080, 0.5f);
    EXPECT_NEAR(hints->tutorialHandRectTransform->screenCenter().x, w / 2 + 300, 0.5f);

    hints->PauseAnimations();  // the player touches: the pending repeat goes
    hints->PauseAnimations();  // and the hint itself
    EXPECT_FALSE(On(Hints::BandageParameter));
    hints->PlayBandageTutorialAnimation(w / 2, h / 2, true);
    // The hand is moved at once even though this call asks for a delay; only the animation waits.
    EXPECT_NEAR(HandAnchor().x, 0, 0.5f);
    hints->PlayBandageTutorialAnimation(w / 2 - 200, h / 2, true);  // already on: only the hand moves
    EXPECT_NEAR(HandAnchor().x, -200 * w / 1920, 0.5f);
}

TEST_F(HintHandTest, FinishedHintPointsAtTheButtonAtOnceAndAnimatesAfterTheDelay) {
    hints->PlayWashTutorialAnimation(false);
    // Lets the wash hint's pending repeat run out first, so the finish below meets a hint that is
    // on with no delay in progress.
    Seconds(2.1);
    const float w = static_cast<float>(engine::Screen::width());
    const Vector3 button{w - 200, 150, 0};
    hints->PlayMinigameFinishedTutorialAnimation(button);
    EXPECT_FALSE(hints->WashAnimationPlaying);
    EXPECT_FALSE(On(Hints::WashParameter));
    EXPECT_TRUE(hints->FinishedAnimationPlaying);
    EXPECT_NEAR(hints->tutorialHandRectTransform->screenCenter().x, button.x, 0.5f);
    EXPECT_NEAR(hints->tutorialHandRectTransform->screenCenter().y, button.y, 0.5f);
    // The flag and the position are set by the call itself, while the animator's parameter follows
    // only after the delay.
    EXPECT_FALSE(On(Hints::FinishedParameter));
    // A repeated finish (every later progress step) changes nothing.
    Seconds(1.0);
    hints->PlayMinigameFinishedTutorialAnimation({0, 0, 0});
    EXPECT_NEAR(hints->tutorialHandRectTransform->screenCenter().x, button.x, 0.5f);
    // Together with the second before, this makes 2.1 seconds since the first finish. Had the
    // repeated call restarted the delay, only 1.1 seconds would have passed and the parameter
    // would still be off.
    Seconds(1.1);
    EXPECT_TRUE(On(Hints::FinishedParameter));
}

TEST_F(HintHandTest, EndRemovesTheHandAndTheNextHintMakesANewOne) {
    hints->PlayWalkTutorialAnimation(false);
    // A Ref can be asked whether its object still exists, which a plain pointer could not tell
    // once the hand is destroyed.
    engine::Ref<GameObject> first = hints->TutorialHand();
    hints->EndAnimations();
    // The controller lets go of the hand at once; the object itself is checked only after the wait
    // below.
    EXPECT_EQ(hints->TutorialHand(), nullptr);
    EXPECT_FALSE(hints->WalkTapTapTapCoroutine.running());
    Seconds(2.1);
    EXPECT_FALSE(first.alive());
    hints->PlayCleanTutorialAnimation(false);
    ASSERT_NE(hints->TutorialHand(), nullptr);
    EXPECT_TRUE(On(Hints::CleanParameter));
}

TEST_F(HintHandTest, HandComesFromTheScreenControllersTemplate) {
    KelGameManager* gm = GameObject::create("GameManager")->addComponent<KelGameManager>();
    // The controller reaches the template through this static instance, so the instance and its
    // uiController must be set before the first hint is played.
    KelGameManager::instance = gm;
    gm->uiController = GameObject::create("UI")->addComponent<KelUIController>();
    gm->uiController->TutorialHandPrefab = [](GameObject* parent) {
        GameObject* hand = GameObject::create("FancyHand", parent);
        hand->addComponent<engine::RectTransform>();
        hand->addComponent<engine::Image>()->setSpriteName("FancyHand");
        // The animator sits on a child and not on the hand itself, so the controller has to search
        // below the object the template returns.
        GameObject::create("Rig", hand)->addComponent<KelHintHandAnimator>();
        return hand;
    };
    hints->PlayPetTutorialAnimation(false);
    ASSERT_NE(hints->TutorialHand(), nullptr);
    EXPECT_EQ(hints->TutorialHand()->name(), "FancyHand");
    EXPECT_EQ(hints->tutorialHandAnimator->gameObject().name(), "Rig") << "the first animator among its children";
    EXPECT_TRUE(On(Hints::PetAndExamineParameter));
}

TEST_F(HintHandTest, WalkTappingMakesFivePlacementsOnACircleInRealTime) {
    GameObject* cameraObject = GameObject::create("UICamera");
    hints->UICamera = cameraObject->addComponent<engine::Camera>();
    engine::Time::setTimeScale(0.1f);  // game time slowed; the tapping uses real time
    hints->PlayWalkTutorialAnimation(false);
    ASSERT_TRUE(hints->WalkTapTapTapCoroutine.running());
    std::vector<double> times;
    std::vector<Vector3> places;
    // Read after the hint has started, so the position the hand already has isn't counted as a
    // tap.
    Vector3 last = hints->TutorialHand()->transform().position();
    // At 60 frames per second this is 4 seconds of real time but only 0.4 seconds of game time, so
    // a routine that waited in game time would fall behind.
    for (int frame = 0; frame < 240; ++frame) {
        driver.runFrames(1);
        const Vector3 p = hints->TutorialHand()->transform().position();
        // A tap is recognised by the hand having moved since the last frame; its time is taken
        // from the unscaled clock.
        if (!(p == last)) {
            times.push_back(engine::Time::unscaledTimeAsDouble());
            places.push_back(p);
            last = p;
        }
    }
    ASSERT_EQ(places.size(), 5u);
    EXPECT_FALSE(hints->WalkTapTapTapCoroutine.running());
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Back in viewport coordinates the centre is (0.5, 0.5), so the distance from there is the
        // radius of the circle.
        const Vector3 v = hints->UICamera->worldToViewportPoint(places[i]);
        EXPECT_NEAR(std::hypot(v.x - 0.5f, v.y - 0.5f), Hints::WalkTapRadius, 1e-3f);
        const engine::Ray ray = hints->UICamera->viewportPointToRay({v.x, v.y});
        EXPECT_NEAR((places[i] - ray.origin).magnitude(), 1.f, 1e-3f) << "one unit along the camera's ray";
        if (i > 0) {
            // A wait can end only on a frame, so an interval may be off by one frame of 1/60
            // second, plus a little for rounding.
            EXPECT_NEAR(times[i] - times[i - 1], Hints::WalkTapInterval, 1.0 / 60 + 1e-6);
        }
    }
}

}  // namespace

/*
 * Feeds queued touches and mouse events to KelInputController in a running main scene and checks
 * the phase it reports, the position it reads and what a press does to the running minigame. The
 * fixture scans the screen for a point over the interface and one over the world; the tests press
 * there, let frames pass and then read the controller. Routing is seen through side effects: the
 * camera target for a bowl minigame, the step counter for the walk. The angle test at the end
 * needs no scene, since it calls a static helper.
 */
#include "game/care/KelInputController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/locomotion.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/care/KelWalkMinigame.h"
#include "game/core/KelCameraController.h"
#include "game/ui/KelUIController.h"
#include "tests/game/GameFixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using Phase = KelInputController::InputPhase;

class InputControllerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(60);  // past the click blocker of the opening screen
        // Borrowed from the smart pointer in the roster, so it stays valid only while that animal
        // is in the list.
        animal = gm().animalController->animals.front().get();
        // One point over the interface and one over the world.
        for (int gx = 1; gx < 20 && !(overUI && overWorld); ++gx)
            for (int gy = 1; gy < 20; ++gy) {
                // With gx and gy from 1 to 19 over 20, the points lie between 5% and 95% of the
                // screen and never on an edge. Each hit overwrites the one before, and the search
                // stops only between columns, so both optionals hold the last match of the columns
                // scanned.
                const Vector2 p{engine::Screen::width() * gx / 20.f, engine::Screen::height() * gy / 20.f};
                (engine::EventSystem::isPointerOverUI(p) ? overUI : overWorld) = p;
            }
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may
        // dereference both optionals unchecked.
        ASSERT_TRUE(overUI.has_value()) << "no interface point";
        ASSERT_TRUE(overWorld.has_value()) << "no world point";
    }
    KelInputController& input() { return *gm().inputController; }
    KelCameraController& cameras() { return *gm().cameraController; }
    void startFood() {
        gm().minigameController->StartFoodMinigame(gm().uiController->minigameMenu->FoodMinigameMenu, animal, false);
    }
    // Rebuilds the target with the camera's own function: the press as a fraction of the screen,
    // lowered by 0.33 in y, around a point at the animal's height. A press at the centre is passed
    // on as (0.5, 0.17).
    Vector3 expectedOrbit(Vector2 at) {
        const float h = animal->MyModel->MyAnimalController()->height();
        return cameras().OrbitTarget(
            {at.x / engine::Screen::width(), at.y / engine::Screen::height() - 0.33f}, {0, h, 0}, false);
    }
    // A point of the screen over an interactable control, if one shows.
    std::optional<Vector2> pointOverControl() const {
        // Steps of 2.5% of the screen, finer than in SetUp, because a control can be small enough
        // to slip between coarse points.
        for (int gx = 1; gx < 40; ++gx)
            for (int gy = 1; gy < 40; ++gy) {
                const Vector2 p{engine::Screen::width() * gx / 40.f, engine::Screen::height() * gy / 40.f};
                if (engine::EventSystem::selectableAt(p)) return p;
            }
        return std::nullopt;
    }
    // A press at `at` held for `held` frames (not lifted).
    void drag(Vector2 at, int held) {
        Input::queueTouch(at, TouchPhase::Began);
        frames(1);
        // The finger stays in place, with a Moved event queued for each frame. The call runs held
        // + 1 frames in all, and the caller has to queue the Ended event before it can press
        // again.
        for (int i = 0; i < held; ++i) {
            Input::queueTouch(at, TouchPhase::Moved);
            frames(1);
        }
    }

    KelAnimal* animal = nullptr;
    std::optional<Vector2> overUI, overWorld;
    // Written into the camera target before a press; if it is still there afterwards, the press
    // did not move the camera.
    const Vector3 sentinel{999, 999, 999};
};

TEST_F(InputControllerTest, APressGivesOneBeganFrameThenActiveFramesThenOneEndedFrame) {
    const Vector2 at = *overWorld;
    std::vector<Phase> seen;
    Input::queueTouch(at, TouchPhase::Began);
    frames(1);
    seen.push_back(input().Phase);
    EXPECT_EQ(input().InputPosition, at);
    frames(2);
    seen.push_back(input().Phase);
    Input::queueTouch(at, TouchPhase::Ended);
    frames(1);  // the lifted touch is still listed this frame
    seen.push_back(input().Phase);
    // The touch has now left the list, so Ended comes here, one frame after the lift was queued,
    // and None follows in the next frame.
    frames(1);
    seen.push_back(input().Phase);
    frames(1);
    seen.push_back(input().Phase);
    EXPECT_EQ(seen, (std::vector<Phase>{Phase::Began, Phase::Active, Phase::Active, Phase::Ended, Phase::None}));

    // The mouse button works the same way.
    Input::queueMouseMove({10, 20});
    Input::queueMouseButton(0, true);
    frames(1);
    EXPECT_EQ(input().Phase, Phase::Began);
    EXPECT_EQ(input().InputPosition, (Vector2{10, 20}));
    // A released button is not listed for another frame as a lifted touch is, so Ended comes in
    // the frame of the release itself.
    Input::queueMouseButton(0, false);
    frames(1);
    EXPECT_EQ(input().Phase, Phase::Ended);
}

TEST_F(InputControllerTest, WithTwoFingersTheFirstIsReadAndThePressLastsWhileAnyIsDown) {
    Input::queueTouch({100, 100}, TouchPhase::Began, 0);
    Input::queueTouch({300, 300}, TouchPhase::Began, 1);
    frames(2);
    EXPECT_EQ(input().InputPosition, (Vector2{100, 100}));
    Input::queueTouch({100, 100}, TouchPhase::Ended, 0);
    // Two frames are needed: in the first the lifted finger is still listed, after it finger 1 is
    // the first touch. The position jumps from 100 to 300 while the press stays Active.
    frames(2);
    EXPECT_EQ(input().Phase, Phase::Active);
    EXPECT_EQ(input().InputPosition, (Vector2{300, 300}));
}

TEST_F(InputControllerTest, DraggingInABowlMinigameOrbitsTheCameraUnlessAnInterfaceControlIsSelected) {
    startFood();
    ASSERT_EQ(input().ActiveMinigame, MinigameType::Food);
    ASSERT_NE(input().raycastCamera, nullptr);
    const std::optional<Vector2> control = pointOverControl();
    ASSERT_TRUE(control.has_value()) << "no control on the minigame screen";

    // A press on a control selects it; the selection outlasts the finger sliding off.
    cameras().cameraTarget = sentinel;
    drag(*control, 2);
    Input::queueTouch(*overWorld, TouchPhase::Moved);
    frames(2);
    EXPECT_EQ(cameras().cameraTarget, sentinel);

    // The next press lands on the world: nothing is selected, the camera orbits.
    Input::queueTouch(*overWorld, TouchPhase::Ended);
    // The lift takes two frames to reach Ended; only then does the next press count as a new one
    // and decide its selection afresh.
    frames(2);
    drag(*overWorld, 2);
    EXPECT_EQ(cameras().cameraTarget, expectedOrbit(*overWorld));

    // A press on interface art that is no control selects nothing either.
    Input::queueTouch(*overWorld, TouchPhase::Ended);
    frames(2);
    auto* canvas = gm().uiController->minigameMenu->FoodMinigameMenu->getComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    engine::GameObject* art = engine::GameObject::create("Art", &canvas->rootCanvas()->gameObject());
    art->addComponent<engine::RectTransform>()->stretch();
    art->addComponent<engine::Image>();
    art->setAsFirstSibling();
    // The world point must now count as interface, or the press below would only repeat the step
    // before it.
    ASSERT_TRUE(engine::EventSystem::isPointerOverUI(*overWorld));
    cameras().cameraTarget = sentinel;
    drag(*overWorld, 2);
    EXPECT_EQ(cameras().cameraTarget, expectedOrbit(*overWorld));
}

TEST_F(InputControllerTest, TheOtherKindsTakeTheirTouchesOverTheInterfaceToo) {
    // Walk steps on the press and does not ask where the finger is: a press over a control counts.
    gm().minigameController->StopCurrentMinigame();
    KelUIMinigameMenu& hub = *gm().uiController->minigameMenu;
    // The Walk screen has to be on display, or pointOverControl finds nothing. So the hub is
    // prepared and shown first, and the screen it hands out is the one the controller runs on.
    hub.Prepare(nullptr, 0, StatType::Fun);
    hub.ShowPrepared();
    KelUIStandartMinigameMenu* screen = hub.StartMinigame(animal, MinigameType::Walk, StatType::Fun, false);
    gm().minigameController->StartWalkMinigame(screen, animal);
    ASSERT_EQ(input().ActiveMinigame, MinigameType::Walk);
    frames(2);
    const std::optional<Vector2> control = pointOverControl();
    ASSERT_TRUE(control.has_value()) << "no control on the minigame screen";
    ASSERT_NE(gm().minigameController->walkMinigame, nullptr);
    const float before = gm().minigameController->walkMinigame->WalkCounter();
    // Lifted off the control, so that it is not clicked.
    Input::queueTouch(*control, TouchPhase::Began);
    frames(1);
    EXPECT_GT(gm().minigameController->walkMinigame->WalkCounter(), before);
    Input::queueTouch(*overWorld, TouchPhase::Moved);
    frames(1);
    Input::queueTouch(*overWorld, TouchPhase::Ended);
    frames(2);
}

TEST_F(InputControllerTest, NothingIsRoutedWhileNoMinigameRuns) {
    startFood();
    // A start followed by a stop, rather than no start at all, shows that the stop also ends the
    // routing.
    gm().minigameController->StopCurrentMinigame();
    ASSERT_EQ(input().ActiveMinigame, MinigameType::Null);
    cameras().cameraTarget = sentinel;
    drag(*overWorld, 3);
    EXPECT_EQ(cameras().cameraTarget, sentinel);
}

TEST(InputControllerAngles, LookAnglesArePositiveEulerAnglesOfTheDirection) {
    struct Case {
        Vector3 direction;
        Vector3 angles;
    };
    // Yaw turns from +z towards +x and pitch is positive downwards; negative angles are raised by
    // 360. So (-1, 0, 0) has a yaw of -90, given as 270, and (0, 1, 1) looks up by 45 degrees,
    // given as a pitch of 315. Straight down leaves no horizontal part, and the yaw is then 0.
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, 0}},
        {{1, 0, 0}, {0, 90, 0}},
        {{-1, 0, 0}, {0, 270, 0}},
        {{0, -1, 0}, {90, 0, 0}},
        {{0, 1, 1}, {315, 0, 0}},
        {{0, 0, -1}, {0, 180, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 a = KelInputController::LookAngles(c.direction);
        EXPECT_NEAR(a.x, c.angles.x, 1e-3f);
        EXPECT_NEAR(a.y, c.angles.y, 1e-3f);
        EXPECT_NEAR(a.z, c.angles.z, 1e-3f);
    }
}

}  // namespace

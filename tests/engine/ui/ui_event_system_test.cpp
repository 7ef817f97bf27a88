/*
 * Checks how an EventSystem turns touches and mouse input into button clicks and slider drags.
 * Input given by touch(), tap() or the Input queue takes effect in a frame, and the tests then
 * read click counters, the pressed state or the slider value. EventSystemTest builds two buttons
 * whose onClick signals feed counters shared by all steps of a test, so an expected count can
 * include clicks from earlier steps. SliderDragTest starts without that scene and lets each test
 * lay out its own slider.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui_test_fixture.h"

using namespace engine;

namespace {

// The two buttons do not overlap: button covers x 100 to 300 and other covers x 500 to 700, both
// at y 100 to 200. GoogleTest builds a new fixture object for each test, so the counters start at
// 0 without a reset.
class EventSystemTest : public enginetest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = makeCanvas("Canvas");
        button = makeButton(canvas, "Button", {100, 100, 200, 100});
        other = makeButton(canvas, "Other", {500, 100, 200, 100});
        button->onClick().connect([this] { ++clicks; });
        other->onClick().connect([this] { ++otherClicks; });
        events = makeEventSystem();
    }
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    Button* other = nullptr;
    EventSystem* events = nullptr;
    int clicks = 0;
    int otherClicks = 0;
    // Points in screen pixels. They match the canvas units used for the buttons only while the
    // screen keeps the canvas's 1920 x 1080 size.
    const Vector2 onButton{150, 150};
    const Vector2 onOther{550, 150};
    const Vector2 onNothing{1500, 900};
};

TEST_F(EventSystemTest, PressAndReleaseOnTheSameButtonClicksOnce) {
    EXPECT_EQ(EventSystem::current(), events);
    EXPECT_EQ(events->executionOrder(), -1000);
    touch(onButton, TouchPhase::Began);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(events->pressedSelectable(0), button);
    EXPECT_EQ(clicks, 0);  // nothing on the press
    frames(3);             // held still
    // The finger drifts 10 pixels each way but stays inside the button, so the release below still
    // counts as a click.
    touch({160, 160}, TouchPhase::Moved);
    EXPECT_EQ(clicks, 0);
    touch({170, 150}, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    // A pointer is dropped with its release; the extra frames after this show that the finished
    // gesture does not click again.
    EXPECT_EQ(events->pointerCount(), 0);
    frames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);
}

// One press, move and release, with the change expected in each counter. The point {290, 190} in
// the first case is far from the press but still inside the button's 300 and 200 edges.
struct GestureCase {
    const char* name;
    Vector2 down, up;
    int expectedClicks, expectedOtherClicks;
};

TEST_F(EventSystemTest, OnlyAReleaseOverThePressedControlClicks) {
    const GestureCase cases[] = {
        {"same button", {150, 150}, {290, 190}, 1, 0},
        {"released on another button", {150, 150}, {550, 150}, 0, 0},
        {"released on nothing", {150, 150}, {1500, 900}, 0, 0},
        {"pressed on nothing, released on the button", {1500, 900}, {150, 150}, 0, 0},
        {"pressed on another button, released on this one", {550, 150}, {150, 150}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so the counters go back to 0 to keep each case's result
        // apart.
        clicks = otherClicks = 0;
        touch(c.down, TouchPhase::Began);
        // The finger travels to its end point before it lifts, so the release finds it already
        // there and the path from press to release is complete.
        touch(c.up, TouchPhase::Moved);
        touch(c.up, TouchPhase::Ended);
        frames(1);
        EXPECT_EQ(clicks, c.expectedClicks);
        EXPECT_EQ(otherClicks, c.expectedOtherClicks);
    }
}

TEST_F(EventSystemTest, ATapWithinOneFrameAndTheMouseClickToo) {
    // Queued directly rather than through touch(), so that both phases wait in the queue and are
    // handled in the same frame. Handling only the last state of the frame would lose the tap.
    Input::queueTouch(onButton, TouchPhase::Began);
    Input::queueTouch(onButton, TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(clicks, 1);

    Input::queueMouseMove(onOther);
    Input::queueMouseButton(0, true);
    frames(1);
    // The mouse is followed as pointer -1, which keeps it apart from fingers, whose ids start at 0
    // in these tests.
    EXPECT_EQ(events->pressedSelectable(-1), other);
    Input::queueMouseButton(0, false);
    frames(1);
    EXPECT_EQ(otherClicks, 1);

    // Mouse down and up in one frame; then a release after moving away.
    Input::queueMouseMove(onButton);
    Input::queueMouseButton(0, true);
    Input::queueMouseButton(0, false);
    frames(1);
    // One click from the tap at the start plus one from the mouse; the release over nothing
    // further down must leave the count at 2.
    EXPECT_EQ(clicks, 2);
    // The mouse has not moved since the last click, so this press lands on the button again.
    Input::queueMouseButton(0, true);
    frames(1);
    Input::queueMouseMove(onNothing);
    frames(1);
    Input::queueMouseButton(0, false);
    frames(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ChangesDuringThePressCancelTheClick) {
    // Not interactable by release time.
    touch(onButton, TouchPhase::Began);
    // The change comes between press and release, so the check at press time alone is not enough:
    // the control has to be usable at the release too.
    button->setInteractable(false);
    touch(onButton, TouchPhase::Ended);
    EXPECT_EQ(clicks, 0);
    button->setInteractable(true);

    // Covered by a blocker by release time.
    touch(onButton, TouchPhase::Began);
    // Sorting order 1 puts this canvas over the buttons, and its image covers the whole 1920 x
    // 1080 area, so it takes the release and the new tap after it.
    GameObject* popup = makeCanvas("Popup", 1);
    Image* blocker = makeImage(popup, "Blocker", {0, 0, 1920, 1080});
    touch(onButton, TouchPhase::Ended);
    EXPECT_EQ(clicks, 0);
    tap(onButton);
    EXPECT_EQ(clicks, 0);
    // Must be hidden again, or it would swallow the touches of the remaining steps and they would
    // pass for the wrong reason.
    blocker->gameObject().setActive(false);

    // Canceled.
    touch(onButton, TouchPhase::Began);
    touch(onButton, TouchPhase::Canceled);
    frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());

    // Hidden while held.
    touch(onButton, TouchPhase::Began);
    // The button is back before the count is read, so only its absence at the release can have
    // stopped the click.
    button->gameObject().setActive(false);
    touch(onButton, TouchPhase::Ended);
    button->gameObject().setActive(true);
    EXPECT_EQ(clicks, 0);

    // An undisturbed tap now gives the first click of the test, which shows that none of the
    // broken presses left the button or finger 0 stuck.
    tap(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AStillFingerTapsAButtonThatItsGrowingPanelMovedFromUnderIt) {
    // A popup panel growing in around (1000, 500) carries its button outward, away from a finger that
    // went down on the button's first place.
    GameObject* panel = makeRect(canvas, "Panel", {800, 300, 400, 400});
    panel->addComponent<Image>();
    // With the pivot in the middle, scaling keeps (1000, 500) fixed. At full scale the button
    // covers 1100 to 1200 by 600 to 700; at half scale it covers 1050 to 1100 by 550 to 600.
    panel->getComponent<RectTransform>()->setPivot({0.5f, 0.5f});
    panel->getComponent<RectTransform>()->setAnchoredPosition({1000, 500});
    Button* grown = makeButton(panel, "Close", {300, 300, 100, 100});
    int grownClicks = 0;
    grown->onClick().connect([&] { ++grownClicks; });
    struct Case {
        const char* name;
        Vector2 moveBy;  // the finger between press and release
        bool covered;    // another screen comes over it meanwhile
        int clicks;
    };
    // A release off the button still clicks if the finger hardly moved and no other screen took
    // its place. The tremble {3, -4} is 5 pixels long and passes; the slide of 40 does not.
    const Case cases[] = {
        {"a still finger", {0, 0}, false, 1},
        {"a finger that trembled a little", {3, -4}, false, 1},
        {"a finger that slid away", {0, -40}, false, 0},
        {"a still finger under a screen that came over it", {0, 0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grownClicks = 0;
        // Back to half size for each case, followed by a frame, so the button's centre is read at
        // its first place, (1075, 575).
        panel->transform().setLocalScale({0.5f, 0.5f, 1});
        frames(1);
        RectTransform* rect = grown->gameObject().getComponent<RectTransform>();
        const Vector2 down = rect->screenCenter();
        touch(down, TouchPhase::Began);
        panel->transform().setLocalScale({1, 1, 1});
        GameObject* cover = c.covered ? makeCanvas("Cover", 5) : nullptr;
        if (cover) makeImage(cover, "Sheet", {0, 0, 1920, 1080});
        // Guards the set-up: if the button were still under the finger, an ordinary click would
        // satisfy the first cases and prove nothing.
        ASSERT_NE(EventSystem::selectableAt(down), grown) << "the button has moved from under the finger";
        touch(down + c.moveBy, TouchPhase::Moved);
        touch(down + c.moveBy, TouchPhase::Ended);
        frames(1);
        EXPECT_EQ(grownClicks, c.clicks);
        EXPECT_EQ(clicks, 0);
        if (cover) GameObject::destroyImmediate(cover);
    }
}

TEST_F(EventSystemTest, NotPressableWhenInactiveOrNotInteractable) {
    // Each obstacle is lifted before the next is set, so every tap is stopped by one cause alone:
    // the button itself, its group, its inactive object, then the canvas's raycaster.
    button->setInteractable(false);
    tap(onButton);
    EXPECT_EQ(clicks, 0);
    button->setInteractable(true);
    auto* group = canvas->addComponent<CanvasGroup>();
    group->setInteractable(false);
    tap(onButton);
    EXPECT_EQ(clicks, 0);
    group->setInteractable(true);
    button->gameObject().setActive(false);
    tap(onButton);
    EXPECT_EQ(clicks, 0);
    button->gameObject().setActive(true);
    canvas->getComponent<GraphicRaycaster>()->setEnabled(false);
    tap(onButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, FingersAreFollowedSeparately) {
    // The last argument is the finger id. Finger 1 does a whole click on the other button while
    // finger 0 still holds the first, so press state must be kept per finger.
    touch(onButton, TouchPhase::Began, 0);
    touch(onOther, TouchPhase::Began, 1);
    touch(onOther, TouchPhase::Ended, 1);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button->isPressed());
    touch(onButton, TouchPhase::Ended, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, OnlyTheCurrentEventSystemHandlesInput) {
    // A second enabled system does not displace the first. If both handled input, the next tap
    // would count twice.
    EventSystem* second = makeEventSystem();
    EXPECT_EQ(EventSystem::current(), events);
    tap(onButton);
    EXPECT_EQ(clicks, 1);
    events->setEnabled(false);
    EXPECT_EQ(EventSystem::current(), second);
    tap(onButton);
    EXPECT_EQ(clicks, 2);
    // Deactivating the object works like disabling the component. With no system left, current()
    // is null and touches have no effect.
    second->gameObject().setActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    tap(onButton);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ATouchThatBeganUnseenDoesNotClick) {
    events->setEnabled(false);
    // No system is enabled when the press arrives, so no pressed control is recorded and the later
    // release has nothing to click.
    touch(onButton, TouchPhase::Began);
    events->setEnabled(true);
    frames(1);
    touch(onButton, TouchPhase::Ended);
    EXPECT_EQ(clicks, 0);
    tap(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ACallbackMayDestroyTheButton) {
    button->onClick().connect([this] { GameObject::destroy(&button->gameObject()); });
    int after = 0;
    button->onClick().connect([&] { ++after; });
    // The reference can tell whether the button still exists, while the plain pointer must not be
    // used once the frame of the tap has ended.
    Ref<Button> ref(button);
    tap(onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 1);  // destroyed at the end of the frame
    EXPECT_FALSE(ref.alive());
    tap(onButton);
    EXPECT_EQ(clicks, 1);
}

class SliderDragTest : public enginetest::UiTest {};

TEST_F(SliderDragTest, DraggingMovesTheValueAlongTheWidth) {
    Screen::setSize(1280, 720);  // one pixel is 1.5 canvas units
    GameObject* canvas = makeCanvas("Canvas");
    GameObject* sliderObject = makeRect(canvas, "Slider", {460, 500, 1000, 80});
    sliderObject->addComponent<Image>();
    auto* slider = sliderObject->addComponent<Slider>();
    // Set before the listener is connected, so that a change of value caused by the new range
    // could not end up among the recorded drag values.
    slider->setRange(0, 10);
    std::vector<float> seen;
    slider->onValueChanged().connect([&](float v) { seen.push_back(v); });
    makeEventSystem();
    const float f = 2.f / 3.f;
    // Turns a canvas x into a screen point at canvas y 540, which is inside the bar's 500 to 580.
    // The bar runs from x 460 to 1460, so x 560 gives (560 - 460) / 1000 * 10 = 1.
    auto at = [&](float canvasX) { return Vector2{canvasX * f, 540 * f}; };

    touch(at(560), TouchPhase::Began);  // a press sets the value too
    EXPECT_NEAR(slider->value(), 1.f, 1e-3f);
    touch(at(1210), TouchPhase::Moved);
    EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
    touch({at(1210).x, 10}, TouchPhase::Moved);  // off the bar vertically still drags
    EXPECT_NEAR(slider->value(), 7.5f, 1e-3f);
    touch(at(1900), TouchPhase::Moved);  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 10.f);
    touch(at(100), TouchPhase::Moved);
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    touch(at(100), TouchPhase::Ended);
    // Six touches but four notifications: the vertical move and the release leave the value as it
    // was, and an unchanged value is not reported.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[0], 1.f, 1e-3f);
    EXPECT_NEAR(seen[1], 7.5f, 1e-3f);
    EXPECT_FLOAT_EQ(seen[2], 10.f);
    EXPECT_FLOAT_EQ(seen[3], 0.f);

    // Whole numbers round; a move after the release does nothing.
    slider->setWholeNumbers(true);
    // (805 - 460) / 100 is 3.45, which rounds to 3. Had the move to 1400 after the release been
    // followed, the value would be 9.
    touch(at(805), TouchPhase::Began);
    EXPECT_FLOAT_EQ(slider->value(), 3.f);
    touch(at(805), TouchPhase::Ended);
    touch(at(1400), TouchPhase::Moved);
    EXPECT_FLOAT_EQ(slider->value(), 3.f);

    // A non-interactable slider does not move.
    slider->setInteractable(false);
    touch(at(1400), TouchPhase::Began);
    touch(at(1450), TouchPhase::Moved);
    touch(at(1450), TouchPhase::Ended);
    EXPECT_FLOAT_EQ(slider->value(), 3.f);
}

TEST_F(SliderDragTest, TheDragFollowsTheDirectionAndTheLastMoveBeforeRelease) {
    GameObject* canvas = makeCanvas("Canvas");
    GameObject* sliderObject = makeRect(canvas, "Slider", {0, 0, 100, 1000});
    sliderObject->addComponent<Image>();
    auto* slider = sliderObject->addComponent<Slider>();
    slider->setDirection(SliderDirection::TopToBottom);
    makeEventSystem();
    // Counted from the top of a bar 1000 high: y 900 gives (1000 - 900) / 1000 = 0.1.
    touch({50, 900}, TouchPhase::Began);
    EXPECT_NEAR(slider->value(), 0.1f, 1e-4f);
    // Both arrive in one frame. The value must come from the release point, y 300 and so 0.7, and
    // not stop at the move's 0.6.
    Input::queueTouch({50, 400}, TouchPhase::Moved);
    Input::queueTouch({50, 300}, TouchPhase::Ended);
    frames(1);
    EXPECT_NEAR(slider->value(), 0.7f, 1e-4f);
}

}  // namespace

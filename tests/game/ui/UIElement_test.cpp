/*
 * Checks how a UIElement moves between its hidden and rest transforms when the master shows or
 * hides its canvas, and what its idle animations do meanwhile. Tests set the animations and the
 * rest transform on an element first, then enable the master and show the canvas. From then on
 * they step frames and compare the element's state, position and scale with worked-out values. The
 * rest transform can also come from UIConditionalInitialTransform components, which are chosen by
 * the screen's aspect ratio.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BUIFixture.h"
#include "engine/scene/tween.h"
#include "game/ui/UIConditionalInitialTransform.h"

using BUI::ShowCanvasMode;
using BUI::UICanvas;
using BUI::UIConditionalInitialTransform;
using BUI::UIElement;
using engine::Vector2;
using engine::Vector3;
using State = BUI::UIElement::State;

namespace {

using buitest::kFrame;

class BuiElementTest : public buitest::BUITest {
protected:
    void SetUp() override {
        BUITest::SetUp();
        canvas = addCanvas("UI_Test");
    }
    UIElement* element(Vector2 position = {0, 0}) { return addElement(canvas, "Panel", position); }
    void show() { master->Show("UI_Test", ShowCanvasMode::Additive); }
    void hide() { master->Hide("UI_Test"); }
    UICanvas* canvas = nullptr;
};

TEST_F(BuiElementTest, SlideAndDelayedScaleWaitForTheSumOfBothParts) {
    UIElement* e = element({10, 20});
    e->transform().setLocalScale({1, 1, 1});
    e->EnableAnimationsIn = e->EnableAnimationsOut = true;
    // The vector is an offset from the rest position, so the hidden position is (10, 20 - 300) =
    // (10, -280). The scale below it is an absolute value and waits 0.2 s before it runs.
    slide(e->AnimationsIn, 0.5f, 0, {0, -300});
    scale(e->AnimationsIn, 0.5f, 0.2f, {0, 0, 0});
    slide(e->AnimationsOut, 0.5f, 0, {0, -300});
    scale(e->AnimationsOut, 0.5f, 0.2f, {0.5f, 0.5f, 0.5f});
    enableMaster();

    const double t0 = now();
    show();
    EXPECT_EQ(e->ElementState, State::AnimatingIn);
    EXPECT_EQ(e->Rect()->anchoredPosition(), (Vector2{10, -280})) << "starts at the hidden position";
    EXPECT_EQ(e->transform().localScale(), (Vector3{0, 0, 0}));

    // 45 frames are 0.75 s: past the 0.7 s at which the delayed scale ends, but well before the
    // 1.2 s for which the state waits.
    frames(45);  // both tweens are over after 0.7 s
    EXPECT_EQ(e->Rect()->anchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(e->transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(e->ElementState, State::AnimatingIn) << "waits for 0.5 + 0.5 + 0.2 s, not the longer part";

    const double idleAt = runUntil([&] { return e->ElementState == State::Idle; });
    EXPECT_GE(idleAt - t0, 1.2 - 1e-6);
    EXPECT_LE(idleAt - t0, 1.2 + kFrame + 1e-6);

    const double t1 = now();
    hide();
    EXPECT_EQ(e->ElementState, State::AnimatingOut);
    const double hiddenAt = runUntil([&] { return e->ElementState == State::Hidden; });
    EXPECT_GE(hiddenAt - t1, 1.2 - 1e-6);
    EXPECT_LE(hiddenAt - t1, 1.2 + kFrame + 1e-6);
    EXPECT_EQ(e->Rect()->anchoredPosition(), (Vector2{10, -280}));
    EXPECT_EQ(e->transform().localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    // The element is already hidden, but the canvas goes off only when the hide routine looks
    // again, so a check without this frame would come too early.
    frames(1);  // the hide routine's next check
    EXPECT_FALSE(active(canvas));
}

// Rest transforms chosen by the screen's aspect ratio.
struct AspectCase {
    int width, height;
    Vector2 expectedPosition;
    Vector3 expectedScale;
};

class BuiConditionalTransformTest : public BuiElementTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(BuiConditionalTransformTest, FirstMatchingAspectRatioSuppliesTheRestTransform) {
    const AspectCase& tc = GetParam();
    engine::Screen::setSize(tc.width, tc.height);
    UIElement* e = element({5, 5});
    auto add = [&](Vector2 resolution, Vector2 position, float s) {
        auto* c = e->gameObject().addComponent<UIConditionalInitialTransform>();
        c->Resolution = resolution;
        c->InitialAnchoredPosition = position;
        c->InitialScale = {s, s, s};
    };
    // The order of these calls matters, because the first match wins. At 2436 x 1125 the ratio is
    // 2.165: 16 x 9 (1.778) is too far off, 19.5 x 9 (2.167) fits and is taken, and the exact
    // match added last is not reached.
    add({16, 9}, {100, 0}, 2);
    add({19.5f, 9}, {200, 0}, 3);
    add({2436, 1125}, {300, 0}, 4);  // matches too, but comes after the 19.5 x 9 one
    enableMaster();
    show();

    EXPECT_EQ(e->InitialAnchoredPosition, tc.expectedPosition);
    EXPECT_EQ(e->InitialScale, tc.expectedScale);
    EXPECT_EQ(e->Rect()->anchoredPosition(), tc.expectedPosition) << "applied at once";
    EXPECT_EQ(e->transform().localScale(), tc.expectedScale);

    // Taken once: later enables keep it, whatever the screen now is.
    hide();
    engine::Screen::setSize(1024, 768);
    // The rect is moved aside too, so a rest position read again on the second show would come out
    // as (-1, -1).
    e->Rect()->setAnchoredPosition({-1, -1});
    show();
    EXPECT_EQ(e->InitialAnchoredPosition, tc.expectedPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BuiConditionalTransformTest,
    ::testing::Values(AspectCase{2436, 1125, {200, 0}, {3, 3, 3}},  // 2.165 vs 19.5 x 9 = 2.167
                      AspectCase{1920, 1080, {100, 0}, {2, 2, 2}},  // exactly 16 x 9
                      AspectCase{1024, 768, {5, 5}, {1, 1, 1}}),    // 4 x 3: none, nothing moves
    [](const ::testing::TestParamInfo<AspectCase>& info) {
        // gtest allows only letters, digits and underscores in these names, so the size is joined
        // with an "x", as in 2436x1125.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// The ratio is width over height, and its distance from the wanted ratio decides. 2000 / 1080 =
// 1.852 is 0.074 away from 16 / 9 = 1.778 and passes; 2048 / 1080 is 0.118 away and fails. A
// portrait screen of 1080 x 1920 gives 0.5625, which fits 9 x 16 but not 16 x 9.
TEST(BuiConditionalTransformRequirement, AspectRatioWithinATenth) {
    struct Case {
        int w, h;
        Vector2 resolution;
        bool meets;
    } cases[] = {
        {2436, 1125, {19.5f, 9}, true}, {2436, 1125, {16, 9}, false}, {1920, 1080, {16, 9}, true},
        {2048, 1080, {16, 9}, false},   // 1.896: just beyond 0.1
        {2000, 1080, {16, 9}, true},    // 1.852
        {1080, 1920, {9, 16}, true},    {1080, 1920, {16, 9}, false},
    };
    engine::Runtime::instance().reset();
    auto* c = engine::GameObject::create("Conditional")->addComponent<UIConditionalInitialTransform>();
    for (const Case& tc : cases) {
        engine::Screen::setSize(tc.w, tc.h);
        c->Resolution = tc.resolution;
        EXPECT_EQ(c->MeetsTheRequirements(), tc.meets) << tc.w << "x" << tc.h << " vs " << tc.resolution.x << "x"
                                                       << tc.resolution.y;
    }
    // This test has no fixture to clean up after it, so it puts the screen and the runtime back
    // itself; otherwise the next test would start with a 1080 x 1920 screen.
    engine::Screen::reset();
    engine::Runtime::instance().reset();
}

TEST_F(BuiElementTest, PulsingStaysWithinItsBoundsAndStopsOnHide) {
    UIElement* e = element({30, 40});
    e->transform().setLocalScale({2, 2, 2});
    e->EnableIdleAnimation = true;
    e->IdleAnimation = UIElement::IdleAnimationType::Pulsing;
    enableMaster();
    show();
    ASSERT_TRUE(e->IdleAnimationRunning());

    // The limits start far outside the possible scales, so the first sample replaces both. The
    // pulse swings 10 percent around the rest scale of 2, from 1.8 to 2.2, and one period lasts
    // about 5.03 s, so 7 s must meet both ends.
    float lo = 100, hi = -100;
    for (int i = 0; i < 420; ++i) {  // 7 s, more than one period of 2 pi / 1.25 s
        frames(1);
        const Vector3 s = e->transform().localScale();
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.x, s.z);
        lo = std::min(lo, s.x);
        hi = std::max(hi, s.x);
    }
    EXPECT_GE(lo, 1.8f - 1e-5f);
    EXPECT_LE(hi, 2.2f + 1e-5f);
    EXPECT_LT(lo, 1.81f) << "reaches the low end";
    EXPECT_GT(hi, 2.19f) << "reaches the high end";

    hide();
    EXPECT_EQ(e->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_FALSE(e->IdleAnimationRunning());
    // The object is switched on directly and not through the master's Show, so the canvas is
    // active without having been shown again.
    canvas->gameObject().setActive(true);  // even on an active canvas nothing pulses any more
    frames(30);
    EXPECT_EQ(e->transform().localScale(), (Vector3{2, 2, 2}));
}

TEST_F(BuiElementTest, PunchScaleLoopsUntilStoppedThenRestIsPutBack) {
    UIElement* e = element({30, 40});
    e->EnableIdleAnimation = true;
    e->IdleAnimation = UIElement::IdleAnimationType::PunchScale;
    enableMaster();
    show();
    frames(100);  // several 0.3 s loops
    EXPECT_TRUE(engine::Tweens::isTweening(&e->gameObject()));
    e->StartIdleAnimation();  // a second start adds nothing
    // A second tween on the same element would compete with the first for its scale.
    EXPECT_EQ(engine::Tweens::activeCount(), 1);
    frames(4);
    EXPECT_NE(e->transform().localScale(), (Vector3{1, 1, 1})) << "mid-punch";

    // Moved away from (30, 40), so that stopping has to restore the position as well as the scale.
    e->Rect()->setAnchoredPosition({0, 0});
    e->StopIdleAnimation();
    EXPECT_FALSE(engine::Tweens::isTweening(&e->gameObject()));
    EXPECT_EQ(e->transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(e->Rect()->anchoredPosition(), (Vector2{30, 40}));
}

TEST_F(BuiElementTest, OverriddenRestPositionIsWhereTheNextShowArrives) {
    UIElement* e = element({30, 40});
    slideInOut(e, 0.5f);
    enableMaster();
    show();
    // 40 frames are 0.667 s, enough for the 0.5 s slide to finish before the next step.
    frames(40);
    hide();
    frames(40);
    e->OvverrideInitialAnchoredPosition({-70, 15});
    // The slide out ended 300 below the old rest position, at 40 - 300 = -260. Only the stored
    // rest position has changed, so the next show starts 300 below the new one, at 15 - 300 =
    // -285.
    EXPECT_EQ(e->Rect()->anchoredPosition(), (Vector2{30, -260})) << "the override itself moves nothing";
    show();
    EXPECT_EQ(e->Rect()->anchoredPosition(), (Vector2{-70, -285}));
    frames(40);
    EXPECT_EQ(e->Rect()->anchoredPosition(), (Vector2{-70, 15}));
    EXPECT_EQ(e->ElementState, State::Idle);
}

}  // namespace

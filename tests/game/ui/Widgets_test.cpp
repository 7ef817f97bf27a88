/*
 * Exercises small interface components one at a time: sprite lookup, layout caps, scalers, and
 * widgets that move, turn, pulse or recolour. The suite names are mostly aliases of one fixture,
 * which resets the engine and steps time at 60 frames a second. Components that act on being
 * enabled are usually added to an inactive object, given their fields and then activated, because
 * values set later would miss that first step. After that, frames() or seconds() moves time on and
 * the result is compared with a value worked out by hand, within a tolerance where it depends on
 * frame steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "engine/core/log.h"
#include "engine/render/soft_shadow.h"
#include "engine/scene/camera.h"
#include "engine/ui/ui_controls.h"
#include "game/ui/FollowImageColor.h"
#include "game/ui/HeartParticle.h"
#include "game/ui/KelDoAnchorPosition.h"
#include "game/ui/KelPulsingScale.h"
#include "game/ui/KelRectTransformSettings.h"
#include "game/ui/KelRotator.h"
#include "game/ui/KelScreenAspectRatioScaler.h"
#include "game/ui/KelShine.h"
#include "game/ui/KelSpriteProvider.h"
#include "game/ui/KelUISimpleScaler.h"
#include "game/ui/KelUITrueShadowSizeDo.h"
#include "game/ui/LayoutMaxHeightHelper.h"
#include "game/ui/LayoutMaxWidthHelper.h"
#include "game/ui/Pulsing.h"
#include "game/ui/SkipForGoldButtonGoldText.h"

namespace {

using engine::Vector3;
using widgettest::WidgetTest;

// Compares each axis on its own, so one failing call can report up to three differences. Checks on
// running tweens pass a wider tolerance, as a frame rarely lands exactly on the wanted moment.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using SpriteProviderTest = WidgetTest;

TEST_F(SpriteProviderTest, FirstExactKeyWinsAndAnUnknownKeyIsAnError) {
    KelSpriteProvider provider;
    // "Cat" appears twice to show that the earlier entry wins, and "cat" shows that case matters.
    provider._spriteDatabase = {{"Cat", "IconCat"}, {"cat", "IconCatSmall"}, {"Cat", "IconCatOther"}};
    engine::LogCapture log;
    EXPECT_EQ(provider.GetSprite("Cat"), "IconCat");
    EXPECT_EQ(provider.GetSprite("cat"), "IconCatSmall");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_EQ(provider.GetSprite("CAT"), "");
    // The two hits logged nothing, so the only record belongs to the miss. The assertion stops the
    // test before an empty list could be indexed.
    ASSERT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.records()[0].message, "The sprite with key CAT does not exist");
}

using LayoutHelperTest = WidgetTest;

TEST_F(LayoutHelperTest, MaxWidthHandsTheLayoutToTheCapOnlyBeyondIt) {
    struct Case {
        float content, cap;
        int contentPriority, expected;
    };
    // The holder's priority becomes the content's plus one when the content is wider than the cap,
    // and the content's minus one otherwise. So 150 against 100 with priority 1 gives 2, while an
    // equal width of 100 is not beyond the cap and gives 0.
    const Case cases[] = {{150, 100, 1, 2}, {100, 100, 1, 0}, {50, 100, 3, 2}, {101, 100, 5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        auto* object = engine::GameObject::create("Holder");
        auto* own = object->addComponent<engine::LayoutElement>();
        // The holder's own preferred width serves as the cap.
        own->setPreferredWidth(c.cap);
        auto* content = engine::GameObject::create("Content", object)->addComponent<engine::LayoutElement>();
        content->setPreferredWidth(c.content);
        content->setLayoutPriority(c.contentPriority);
        auto* helper = object->addComponent<LayoutMaxWidthHelper>();
        helper->other = content;
        helper->UpdatePriority();
        EXPECT_EQ(own->layoutPriority(), c.expected);
    }
}

TEST_F(LayoutHelperTest, MaxWidthFollowsTheContentAfterEachFrame) {
    auto* object = engine::GameObject::create("Holder");
    auto* own = object->addComponent<engine::LayoutElement>();
    own->setPreferredWidth(100);
    auto* content = engine::GameObject::create("Content", object)->addComponent<engine::LayoutElement>();
    content->setPreferredWidth(20);
    auto* helper = object->addComponent<LayoutMaxWidthHelper>();
    helper->other = content;
    frames(1);
    // The content keeps its default priority, which the expected values put at 1: a width of 20
    // fits under 100 and gives 0, and 300 later gives 2. UpdatePriority is not called here, so the
    // helper must do it in its own frame step.
    EXPECT_EQ(own->layoutPriority(), 0);
    content->setPreferredWidth(300);
    frames(1);
    EXPECT_EQ(own->layoutPriority(), 2);
}

TEST_F(LayoutHelperTest, MaxHeightCapsOnlyTheHeight) {
    engine::RectTransform* rect = makeRect("Box", nullptr, {80, 300});
    // Inactive while the helper is added, so that maxHeight is set before the first capping.
    rect->gameObject().setActive(false);
    auto* helper = rect->gameObject().addComponent<LayoutMaxHeightHelper>();
    helper->maxHeight = 200;
    rect->gameObject().setActive(true);  // enabled: its own rectangle is capped at once
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{80, 200}));
    // Both values change, but 150 is under the limit and the width is not the helper's concern, so
    // the frame must leave the rectangle as it is.
    rect->setSizeDelta({90, 150});
    frames(1);
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{90, 150}));
    rect->setSizeDelta({90, 500});
    frames(1);
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{90, 200}));
}

using ScalerTest = WidgetTest;

TEST_F(ScalerTest, SimpleScalerPicksTheScaleByLongOverShortSide) {
    engine::RectTransform* rect = makeRect("Panel");
    rect->gameObject().addComponent<KelUISimpleScaler>();
    struct Case {
        int w, h;
        float scale;
    };
    // The cases run in order on one rectangle, and the last three depend on that. 1395x1000 stores
    // the ratio 1.395; 1.404 is only 0.009 away and is skipped, so 1.2 stays. 1.410 is 0.015 from
    // the stored 1.395 and is evaluated, giving 1. It is only 0.006 from 1.404, so a skipped ratio
    // must not be stored.
    const Case cases[] = {
        {1024, 768, 1.2f},  // 4:3 tablet
        {1920, 1080, 1.f},  // 16:9 phone
        {768, 1024, 1.2f},  // the tablet turned
        {2436, 1125, 1.f},  {1125, 2436, 1.f},
        {1395, 1000, 1.2f},
        {1404, 1000, 1.2f},  // a change below 0.01 is ignored
        {1410, 1000, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        engine::Screen::setSize(c.w, c.h);
        frames(1);
        expectNear(rect->transform().localScale(), {c.scale, c.scale, c.scale});
    }
}

TEST_F(ScalerTest, AspectRatioScalerUsesTheFirstRangeHoldingTheRatio) {
    using Scaler = KelScreenAspectRatioScaler;
    // A range holds its lower and upper ratio, what to do, and a factor per axis. The factor
    // carries its own sign, so scaling down uses negative numbers, and a 0 leaves that axis at 1.
    const Scaler::RangedBehaviour down{2.0f, 2.5f, Scaler::ScalerBehaviourType::ScaleDown, {-0.1f, -0.1f, 0}};
    const Scaler::RangedBehaviour none{2.0f, 2.5f, Scaler::ScalerBehaviourType::None, {}};
    const Scaler::RangedBehaviour up{1.5f, 1.9f, Scaler::ScalerBehaviourType::ScaleUp, {0.5f, 0.5f, 0.5f}};
    // The scale is one plus the factor times the distance from this ratio, about 2.165. For
    // 2773x1125 the ratio is about 2.465, so x and y become 1 - 0.1 * 0.3, about 0.97. For
    // 1920x1080 the distance is about 0.388, and a factor of 0.5 gives about 1.194.
    const float reference = 2436.f / 1125.f;
    // A scale that none of the ranges would produce, so a scaler that did nothing can be told from
    // one that wrote 1.
    const Vector3 untouched{5, 5, 5};
    struct Case {
        int w, h;
        std::vector<Scaler::RangedBehaviour> ranges;
        Vector3 expected;
    };
    // A range excludes its lower end and includes its upper one: 2.0 is untouched, 2.5 is scaled.
    // The search stops at the first match even if that entry is None.
    const Case cases[] = {
        {2436, 1125, {down}, {1, 1, 1}},  // the reference ratio
        {2773, 1125, {down}, {1 - 0.1f * (2773.f / 1125 - reference), 1 - 0.1f * (2773.f / 1125 - reference), 1}},
        {2500, 1000, {down}, {1 - 0.1f * (2.5f - reference), 1 - 0.1f * (2.5f - reference), 1}},  // max included
        {2000, 1000, {down}, untouched},  // min excluded
        {1920, 1080, {down}, untouched},  // no range
        {2200, 1000, {none, down}, untouched},  // the first match does nothing
        {1920, 1080, {down, up}, Vector3::one + Vector3{0.5f, 0.5f, 0.5f} * (reference - 1920.f / 1080)},
    };
    // Each case gets a new scaler, because a scaler remembers the last ratio it checked and would
    // skip an equal one.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        auto* viewObject = engine::GameObject::create("View");
        auto* view = viewObject->addComponent<engine::Camera>();
        view->setTargetSize(c.w, c.h);
        auto* object = engine::GameObject::create("Scaled");
        object->setActive(false);
        object->transform().setLocalScale(untouched);
        auto* scaler = object->addComponent<Scaler>();
        scaler->behaviours = c.ranges;
        scaler->camera = view;
        object->setActive(true);
        expectNear(object->transform().localScale(), c.expected);
        // The ratio is recorded even when no range matched or the match did nothing.
        EXPECT_EQ(scaler->lastCheckRatio, static_cast<float>(c.w) / c.h);
        engine::GameObject::destroyImmediate(object);
        engine::GameObject::destroyImmediate(viewObject);
    }
}

TEST_F(ScalerTest, AspectRatioScalerActsOnlyWhenTheRatioChanged) {
    engine::Screen::setSize(2200, 1000);  // no camera: the screen is measured
    auto* object = engine::GameObject::create("Scaled");
    object->setActive(false);
    auto* scaler = object->addComponent<KelScreenAspectRatioScaler>();
    scaler->behaviours = {{2.0f, 2.5f, KelScreenAspectRatioScaler::ScalerBehaviourType::ScaleUp, {1, 1, 1}}};
    object->setActive(true);
    const Vector3 scaled = object->transform().localScale();
    EXPECT_GT(scaled.x, 1.f);
    // A value the scaler would overwrite if it ran again. Enabling it with the ratio still at 2.2
    // must leave it alone.
    object->transform().setLocalScale({3, 3, 3});
    object->setActive(false);
    object->setActive(true);
    expectNear(object->transform().localScale(), {3, 3, 3});
    engine::Screen::setSize(2300, 1000);
    object->setActive(false);
    object->setActive(true);
    // The new ratio of 2.3 lies further from the reference than 2.2, so the scale grows from about
    // 1.035 to about 1.135. Staying below 3 shows that it is computed from one and not from the
    // current scale.
    EXPECT_GT(object->transform().localScale().x, scaled.x);
    EXPECT_LT(object->transform().localScale().x, 3.f);
}

// This test uses no fixture, so it resets the game state itself before and after.
TEST(RectTransformSettings, AppliesOnlyTheOverridesSwitchedOn) {
    gametest::resetGameState();
    auto* rect = engine::GameObject::create("Prize")->addComponent<engine::RectTransform>();
    rect->setAnchoredPosition({7, 8});
    KelRectTransformSettings settings;
    // The override for this value is still off, so the first Apply must keep the position (7, 8).
    // When it is on, only x and y reach the two-dimensional anchored position.
    settings.AnchorPosition = {10, 20, 30};
    settings.LocalScale = {2, 2, 2};
    settings.OverrideLocalScale = true;
    settings.Apply(*rect);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{7, 8}));
    EXPECT_EQ(rect->transform().localScale(), (Vector3{2, 2, 2}));
    settings.OverrideAnchorPosition = true;
    settings.OverrideLocalScale = false;
    // Changed while its override is off: the second Apply must neither use the 4 nor undo the 2
    // written by the first.
    settings.LocalScale = {4, 4, 4};
    settings.Apply(*rect);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{10, 20}));
    EXPECT_EQ(rect->transform().localScale(), (Vector3{2, 2, 2}));
    gametest::resetGameState();
}

using AnimatedWidgetTest = WidgetTest;

TEST_F(AnimatedWidgetTest, ShadowSizePulsesFromStartToEndAndBackUntilDisabled) {
    auto* object = engine::GameObject::create("Shadowed");
    auto* shadow = object->addComponent<engine::SoftShadow>();
    // Differs from the pulse's start size, so the 32 expected after enabling must come from the
    // component.
    shadow->setSize(10);
    object->setActive(false);
    auto* pulse = object->addComponent<KelUITrueShadowSizeDo>();
    pulse->Component = shadow;
    pulse->Ease = engine::Ease::Linear;
    object->setActive(true);
    EXPECT_EQ(shadow->size(), 32.f);
    seconds(0.5);
    // The test keeps the component's default sizes and duration, and the checks fit 32 to 64 in
    // one second: 48 halfway, 64 at the end, 48 again on the way back. One frame changes the size
    // by 32 / 60, about 0.53, which the tolerance of 0.6 covers.
    EXPECT_NEAR(shadow->size(), 48.f, 0.6f);
    seconds(0.5);
    EXPECT_NEAR(shadow->size(), 64.f, 0.6f);
    seconds(0.5);
    EXPECT_NEAR(shadow->size(), 48.f, 0.6f);
    // Disabling must end the tween and also put the start size back; the wait that follows shows
    // that nothing writes to the shadow afterwards.
    object->setActive(false);
    EXPECT_EQ(shadow->size(), 32.f);
    EXPECT_FALSE(pulse->tweener.isActive());
    seconds(0.5);
    EXPECT_EQ(shadow->size(), 32.f);
}

TEST_F(AnimatedWidgetTest, AnchorMoveRestartsAndKeepsRunningWhileHiddenUnlessKilled) {
    for (bool kill : {false, true}) {
        SCOPED_TRACE(kill);
        engine::RectTransform* rect = makeRect("Arrow");
        rect->gameObject().setActive(false);
        auto* move = rect->gameObject().addComponent<KelDoAnchorPosition>();
        move->StartAnchorPosition = {0, 0, 9};
        move->TargetAnchorPosition = {100, 50, 9};
        move->Duration = 1;
        move->Ease = engine::Ease::Linear;
        move->ResetPositionOnStart = true;
        move->KillOnDisable = kill;
        // Away from the start position, so that the jump to (0, 0) on enabling is visible.
        rect->setAnchoredPosition({-30, -30});
        rect->gameObject().setActive(true);
        EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 0}));
        seconds(0.5);
        EXPECT_NEAR(rect->anchoredPosition().x, 50, 1);
        EXPECT_NEAR(rect->anchoredPosition().y, 25, 0.5);
        seconds(0.75);  // into the second loop, started again from (0, 0)
        // 1.25 s have passed, a quarter of the second loop: 100 * 0.25 = 25. A move that went back
        // and forth would be at 75.
        EXPECT_NEAR(rect->anchoredPosition().x, 25, 1);

        rect->gameObject().setActive(false);
        const engine::Vector2 hidden = rect->anchoredPosition();
        seconds(0.25);
        // Without KillOnDisable the tween goes on and moves the hidden rectangle during the 0.25
        // s; with it the rectangle stays where it was.
        EXPECT_EQ(move->moveTweener.isActive(), !kill);
        EXPECT_EQ(rect->anchoredPosition() == hidden, kill);
        rect->gameObject().setActive(true);
        EXPECT_EQ(engine::Tweens::activeCount(), 1);  // a move left running is replaced
        engine::GameObject::destroyImmediate(&rect->gameObject());
        // Empties the tween list so that the count of 1 in the second pass is not mixed with
        // tweens from the first.
        engine::Tweens::clear();
    }
}

TEST_F(AnimatedWidgetTest, PulsingScaleFollowsTheSineOfGameTime) {
    for (bool clamp : {false, true}) {
        SCOPED_TRACE(clamp);
        auto* object = engine::GameObject::create("Pulse");
        auto* pulse = object->addComponent<KelPulsingScale>();
        pulse->DefaultScale = {1, 2, 3};
        pulse->OffsetScale = {0.5f, 0.5f, 0};
        pulse->Speed = 2;
        // Half a turn of phase makes the sine negative for small times, the only case in which the
        // two Clamp01 settings differ. At 0.1 s, for instance, sin(0.2 + pi) is about -0.199.
        pulse->Offset = 3.14159265f;  // sin is negative at first
        pulse->Clamp01 = clamp;
        frames(6);
        const float s = std::sin(engine::Time::time() * 2 + 3.14159265f);
        ASSERT_LT(s, 0.f);
        // With Clamp01 a negative sine is mirrored rather than cut to 0: -0.199 becomes 0.199, and
        // x is about 1.1 instead of 0.9.
        const float applied = clamp ? -s : s;
        expectNear(object->transform().localScale(), {1 + 0.5f * applied, 2 + 0.5f * applied, 3});
        engine::GameObject::destroyImmediate(object);
    }
}

TEST_F(AnimatedWidgetTest, RotatorSpinsInItsOwnOrTheWorldAxes) {
    // Turning the parent is what separates the two modes. Under an unturned parent, a spin about
    // the object's own axis and one about the world axis would look the same.
    const engine::Quaternion parentTurn = engine::Quaternion::angleAxis(90, Vector3::up);
    for (auto space : {KelRotator::RotationSpace::Self, KelRotator::RotationSpace::World}) {
        auto* parent = engine::GameObject::create("Parent");
        parent->transform().setLocalRotation(parentTurn);
        auto* object = engine::GameObject::create("Spinner", parent);
        auto* rotator = object->addComponent<KelRotator>();
        rotator->Direction = Vector3::forward;
        rotator->Speed = 45;
        rotator->Space = space;
        // 120 frames are two seconds, and at 45 degrees a second that makes the 90 degrees used
        // below.
        frames(120);
        const engine::Quaternion spin = engine::Quaternion::angleAxis(90, Vector3::forward);
        // Rotations do not commute: multiplied on the right the spin uses the object's own axes,
        // on the left the world's.
        const engine::Quaternion expected =
            space == KelRotator::RotationSpace::Self ? parentTurn * spin : spin * parentTurn;
        EXPECT_LT(engine::Quaternion::angle(object->transform().rotation(), expected), 0.5f);
        engine::GameObject::destroyImmediate(parent);
    }
}

TEST_F(AnimatedWidgetTest, ShineSweepsEachImageOnItsOwnAndWaitsTheDelayEveryLoop) {
    auto makeShine = [](float delay) {
        auto* object = engine::GameObject::create("Shiny");
        object->setActive(false);
        auto* image = object->addComponent<engine::Image>();
        // Starts away from 0, so reading 0 during the delay proves that the shine resets the value
        // when it starts.
        image->setMaterialFloat(KelShine::shineLocationPropertyId, 0.7f);
        auto* shine = object->addComponent<KelShine>();
        shine->Delay = delay;
        shine->Duration = 1;
        object->setActive(true);
        return shine;
    };
    KelShine* late = makeShine(0.5f);
    KelShine* early = makeShine(0.f);
    auto location = [](KelShine* s) { return s->image->materialFloat(KelShine::shineLocationPropertyId); };
    // The late shine's loop lasts 1.5 s: 0.5 s of delay and 1 s of sweep. The checks fall at about
    // 0.02 s (waiting), 1.02 s (halfway through the sweep), 1.62 s (waiting again) and 2.12 s
    // (sweeping again).
    frames(1);
    EXPECT_EQ(location(late), 0.f);
    EXPECT_GT(location(early), 0.f);
    seconds(1.0);
    EXPECT_GT(location(late), 0.f);
    EXPECT_LT(location(late), 1.f);
    seconds(0.6);  // the late shine's second loop waits its delay at 0
    EXPECT_EQ(location(late), 0.f);
    seconds(0.5);
    EXPECT_GT(location(late), 0.f);

    // Each shine owns its sequence, so disabling one must not stop the other.
    late->gameObject().setActive(false);
    EXPECT_FALSE(late->sequence.isActive());
    EXPECT_TRUE(early->sequence.isActive());
}

TEST_F(AnimatedWidgetTest, PulsingGoesBackAndForthBetweenItsScales) {
    auto* object = engine::GameObject::create("Pulse");
    object->transform().setLocalScale({9, 9, 9});
    object->setActive(false);
    auto* pulse = object->addComponent<_SCRIPTS::Tamsk::Pulsing>();
    pulse->startScale = {1, 1, 1};
    pulse->targetScale = {2, 2, 2};
    pulse->duration = 0.5f;
    pulse->ease = engine::Ease::Linear;
    object->setActive(true);
    expectNear(object->transform().localScale(), {1, 1, 1});
    seconds(0.5);
    expectNear(object->transform().localScale(), {2, 2, 2}, 0.05f);
    // 0.75 s in all: 0.5 s up to 2, then half of the way back, which is 1.5.
    seconds(0.25);
    expectNear(object->transform().localScale(), {1.5f, 1.5f, 1.5f}, 0.05f);
    object->setActive(false);
    EXPECT_FALSE(engine::Tweens::isTweening(object));
    object->setActive(true);  // starts over from the start scale
    expectNear(object->transform().localScale(), {1, 1, 1});
    // Exactly one tween means that enabling again has not stacked a second one on the first.
    EXPECT_EQ(engine::Tweens::activeCount(), 1);
}

TEST_F(AnimatedWidgetTest, FollowImageColorCopiesTheSourceEveryFrame) {
    auto* source = engine::GameObject::create("Source")->addComponent<engine::Image>();
    auto* image = engine::GameObject::create("Image")->addComponent<engine::Image>();
    auto* text = engine::GameObject::create("Text")->addComponent<engine::TextLabel>();
    auto* follow = engine::GameObject::create("Follow")->addComponent<FollowImageColor>();
    follow->ColorSource = source;
    follow->ColorTargetImages.push_back(image);
    follow->ColorTargetText.push_back(text);
    const engine::Color tint{0.2f, 0.4f, 0.6f, 0.8f};
    source->setColor(tint);
    frames(2);
    EXPECT_EQ(image->color(), tint);
    EXPECT_EQ(text->color(), tint);
    // The destroyed image is still in the follower's list. The label must go on receiving the
    // colour in spite of it.
    engine::Destroy(&image->gameObject());
    source->setColor(engine::Color::red);
    frames(2);
    EXPECT_EQ(text->color(), engine::Color::red);
}

TEST_F(AnimatedWidgetTest, HeartsStartSpreadOverTheHeightRiseAndReenterFromTheBottom) {
    engine::RectTransform* background = makeRect("Hearts", nullptr, {400, 800});
    // The hearts are added under an inactive parent, so all four exist before the first is enabled
    // and the spacing can take their number into account.
    background->gameObject().setActive(false);
    std::vector<HeartParticle*> hearts;
    for (int i = 0; i < 4; ++i)
        hearts.push_back(makeRect("Heart", &background->gameObject(), {20, 20})
                             ->gameObject()
                             .addComponent<HeartParticle>());
    background->gameObject().setActive(true);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        HeartParticle* heart = hearts[static_cast<std::size_t>(i)];
        // Four hearts divide the height into five parts: 0.2, 0.4, 0.6 and 0.8. The horizontal
        // place, speed, scale and tilt are random, so only their ranges are checked.
        EXPECT_FLOAT_EQ(heart->y, (i + 1) / 5.f);
        EXPECT_GE(heart->x, 0.f);
        EXPECT_LE(heart->x, 1.f);
        EXPECT_GE(heart->speed, 1.f / 3);
        EXPECT_LE(heart->speed, 1.f);
        const float scale = heart->transform().localScale().x;
        EXPECT_GE(scale, 0.8f);
        EXPECT_LE(scale, 1.2f);
        float tilt = heart->transform().localEulerAngles().z;
        // Euler angles can come back as 0 to 360, so a tilt of -15 reads as 345; it is brought
        // back to a signed angle before the range check.
        if (tilt > 180) tilt -= 360;
        EXPECT_LE(std::fabs(tilt), 20.01f);
        auto* rect = heart->gameObject().getComponent<engine::RectTransform>();
        // The position is held in the anchors, as fractions of the parent, with both anchors on
        // the same point.
        EXPECT_EQ(rect->anchorMin(), (engine::Vector2{heart->x, heart->y}));
        EXPECT_EQ(rect->anchorMax(), rect->anchorMin());
    }
    EXPECT_FLOAT_EQ(hearts[2]->y, 0.6f);

    HeartParticle* third = hearts[2];
    const float speed = third->speed;
    frames(10);
    // The height grows by speed times seconds. Ten frames are 1/6 s, so even at the top speed of 1
    // the heart reaches only about 0.77 and does not wrap yet.
    EXPECT_NEAR(third->y, 0.6f + speed * 10 / 60.f, 1e-4);
    // A fixed speed makes the crossing certain. The slowest heart stands at about 0.656 by now,
    // and 0.6 s at speed 1 takes it to about 1.256, past the limit of 1.2.
    third->speed = 1;
    seconds(0.6);  // passes 1.2 and starts again at the bottom
    EXPECT_LT(third->y, 0.5f);
    auto* rect = third->gameObject().getComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin().y, third->y);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{0, 0}));
}

TEST_F(AnimatedWidgetTest, SkipPriceShowsThreeEachTimeItIsEnabled) {
    auto* object = engine::GameObject::create("Price");
    auto* label = object->addComponent<engine::TextLabel>();
    object->addComponent<_SCRIPTS::Tamsk::SkipForGoldButtonGoldText>();
    EXPECT_EQ(label->text(), "3");
    // Overwritten so that the second "3" can only come from the component being enabled again.
    label->setText("9");
    object->setActive(false);
    object->setActive(true);
    EXPECT_EQ(label->text(), "3");
}

}  // namespace

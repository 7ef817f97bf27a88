/*
 * Checks a status bar that shows its fill by sliding a full-width foreground to the left, and that
 * can flash when the value is low. Each test gives the bar a value and a maximum, then reads back
 * the foreground's offsets, sprite name and colour. The flashing runs as a routine owned by the
 * bar, so those tests also step frames and count the routines to catch one that is doubled or left
 * behind. The last test leaves the fixture out, to see the bar with no children and no controller.
 */
#include "game/ui/KelUIBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WidgetFixture.h"
#include "engine/core/routine.h"

namespace {

constexpr float kWidth = 200;

class KelUIBarTest : public widgettest::WidgetTest {
protected:
    // The children are made before the bar component is added, so they are in place when it looks
    // for them. The increase preview starts inactive, which makes it visible later that the bar
    // itself switches it on.
    void SetUp() override {
        WidgetTest::SetUp();
        engine::RectTransform* rect = makeRect("Bar", nullptr, {kWidth, 20});
        object = &rect->gameObject();
        foreground = makeFill("BarForeground", object);
        foregroundImage = foreground->gameObject().addComponent<engine::Image>();
        preview = makeFill("BarIncrease", object);
        preview->gameObject().addComponent<engine::Image>();
        preview->gameObject().setActive(false);
        bar = object->addComponent<KelUIBar>();
        bar->showIncreasePreview = true;
        frames(2);  // the frame time is 1/60 from here on
    }
    // Zero for a full bar and -200 for an empty one.
    float shift(engine::RectTransform* r) const { return r->offsetMin().x; }
    int routines() const { return static_cast<int>(engine::RoutineScheduler::instance().countFor(bar)); }

    engine::GameObject* object = nullptr;
    engine::RectTransform* foreground = nullptr;
    engine::RectTransform* preview = nullptr;
    engine::Image* foregroundImage = nullptr;
    KelUIBar* bar = nullptr;
};

// The values sit on both sides of each sprite change: 67 of 100 is still nominal and 66 is a
// warning, 34 is a warning and 33 is danger. For 67 the expected slide is -200 * (1 - 0.67) = -66,
// and both horizontal offsets must take it, since moving only one would change the width.
TEST_F(KelUIBarTest, SpriteAndSlideFollowTheFilledFraction) {
    struct Case {
        int value;
        const char* sprite;
    };
    const Case cases[] = {{100, "BarNominal"}, {67, "BarNominal"}, {66, "BarWarning"}, {34, "BarWarning"},
                          {33, "BarDanger"},   {0, "BarDanger"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar->SetProperBarLengthAndColor(static_cast<std::uint8_t>(c.value), std::uint8_t{100});
        EXPECT_EQ(foregroundImage->spriteName(), c.sprite);
        const float expected = -kWidth * (1.f - c.value / 100.f);
        EXPECT_NEAR(foreground->offsetMin().x, expected, 1e-3);
        EXPECT_NEAR(foreground->offsetMax().x, expected, 1e-3);
        EXPECT_EQ(foreground->offsetMin().y, 0.f);
        EXPECT_NEAR(foreground->rect().width, kWidth, 1e-3);  // slides, keeps its width
    }
    EXPECT_EQ(bar->maxWidth, kWidth);
}

TEST_F(KelUIBarTest, AuthoredSpritesWinOverTheControllerDefaults) {
    bar->NominalBar = "Green";
    // The default is changed after the bar has already run two frames, and the bar must still pick
    // it up. A sprite name set on the bar itself is kept, and one left unset, such as the warning
    // sprite, is filled from the controller.
    gm->uiController->DefaultDangerBar = "Red";
    bar->SetProperBarLengthAndColor(std::uint8_t{90}, std::uint8_t{100});
    EXPECT_EQ(foregroundImage->spriteName(), "Green");
    bar->SetProperBarLengthAndColor(std::uint8_t{10}, std::uint8_t{100});
    EXPECT_EQ(foregroundImage->spriteName(), "Red");
    EXPECT_EQ(bar->WarningBar, "BarWarning");
}

// The preview stands where the bar will be after the gain: 40 of 100 with 30 more puts the bar at
// -120 and the preview at -60. A gain of zero still shows the preview, exactly level with the bar.
TEST_F(KelUIBarTest, PreviewShowsTheGainCappedAtFullWithoutWrapping) {
    struct Case {
        int value, max, increase;
        float bar, preview;  // filled fractions
    };
    const Case cases[] = {
        {40, 100, 30, 0.4f, 0.7f},
        {90, 100, 30, 0.9f, 1.f},
        {250, 255, 10, 250.f / 255.f, 1.f},  // 260 would wrap to 4 in a byte
        {20, 100, 0, 0.2f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar->SetProperBarLengthAndColor(static_cast<std::uint8_t>(c.value), static_cast<std::uint8_t>(c.max),
                                        static_cast<std::uint8_t>(c.increase));
        EXPECT_TRUE(preview->gameObject().activeSelf());
        EXPECT_NEAR(shift(foreground), -kWidth * (1 - c.bar), 1e-3);
        EXPECT_NEAR(shift(preview), -kWidth * (1 - c.preview), 1e-3);
        EXPECT_NEAR(preview->offsetMax().x, -kWidth * (1 - c.preview), 1e-3);
    }
}

TEST_F(KelUIBarTest, OutOfRangeValuesShowEmptyOrFull) {
    struct Case {
        int value, max;
        float fraction;
        bool wide;  // the integer form
    };
    // The integer form limits both numbers to 0..255 before dividing. So 150 of 300 becomes 150 of
    // 255, about 0.59, and 1000 of 2000 becomes 255 of 255, a full bar. A maximum of zero, or a
    // negative one raised to zero, gives an empty bar instead of a division by zero.
    const Case cases[] = {
        {0, 0, 0.f, false},        {50, 0, 0.f, false},      {120, 100, 1.f, false},
        {300, 100, 1.f, true},     {150, 300, 150.f / 255.f, true},
        {1000, 2000, 1.f, true},   {-5, 100, 0.f, true},     {40, -10, 0.f, true},
        {30, 60, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " of " << c.max);
        // The argument types choose the overload: plain ints reach the integer form, while the
        // casts below reach the byte form.
        if (c.wide)
            bar->SetProperBarLengthAndColor(c.value, c.max);
        else
            bar->SetProperBarLengthAndColor(static_cast<std::uint8_t>(c.value), static_cast<std::uint8_t>(c.max));
        EXPECT_FALSE(std::isnan(shift(foreground)));
        EXPECT_NEAR(shift(foreground), -kWidth * (1 - c.fraction), 1e-3);
        EXPECT_EQ(foregroundImage->spriteName(), bar->GetAppropriateStatusBarSprite(c.fraction));
    }
}

// Alpha falls by the frame time from 0.5 to 0 and climbs back, 30 frames each way, which makes the
// 60 frame period.
TEST_F(KelUIBarTest, LowValueFlashesAtMostHalfOpaqueWithAOneSecondPeriod) {
    bar->SetUpFlashing(5, 0.5f);
    bar->SetProperBarLengthAndColor(std::uint8_t{5}, std::uint8_t{100});
    EXPECT_TRUE(bar->flash);
    EXPECT_TRUE(bar->alreadyFlashing);
    EXPECT_EQ(routines(), 1);

    // The first sample is taken before any frame has run and is already one step below 0.5, so the
    // routine does its first step inside the call that starts it.
    std::vector<float> alpha{foregroundImage->alpha()};
    // 150 frames are two and a half periods, enough for the two peaks needed to measure a
    // distance.
    for (int i = 0; i < 150; ++i) {
        frames(1);
        alpha.push_back(foregroundImage->alpha());
    }
    std::vector<int> peaks, troughs;
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        EXPECT_GE(alpha[i], 0.f);
        EXPECT_LE(alpha[i], 0.5f);
        if (alpha[i] == 0.5f) peaks.push_back(static_cast<int>(i));
        // One step is 1/60, so a limit of one and a half steps catches the lowest sample even when
        // none lands exactly on zero.
        if (alpha[i] < 1.5f / 60) troughs.push_back(static_cast<int>(i));
    }
    EXPECT_NEAR(alpha[0], 0.5f - 1.f / 60, 1e-4);
    ASSERT_GE(peaks.size(), 2u);
    for (std::size_t i = 1; i < peaks.size(); ++i) EXPECT_NEAR(peaks[i] - peaks[i - 1], 60, 2);
    ASSERT_FALSE(troughs.empty());
    EXPECT_NEAR(troughs.front(), 30, 2);
    EXPECT_EQ(foregroundImage->color().r, 1.f);

    // The limit of 5 is inclusive: 5 flashes and 6 does not. The colour is restored at once, but
    // the routine notices only on its next frame. The five further frames make sure that it writes
    // no late alpha over the white.
    bar->SetProperBarLengthAndColor(std::uint8_t{6}, std::uint8_t{100});
    EXPECT_EQ(foregroundImage->color(), engine::Color::white);
    frames(1);
    EXPECT_FALSE(bar->alreadyFlashing);
    EXPECT_EQ(routines(), 0);
    frames(5);
    EXPECT_EQ(foregroundImage->color(), engine::Color::white);
}

// A hidden bar runs no routine, so values set meanwhile only record that it should flash. Showing
// the bar starts one routine, and another low value must not add a second, or alpha would change
// twice a frame. Hiding it again drops the routine and clears the running mark, so that the next
// showing can start afresh.
TEST_F(KelUIBarTest, ValuesWhileHiddenFlashOnceShown) {
    bar->SetUpFlashing(5, 0.5f);
    object->setActive(false);
    bar->SetProperBarLengthAndColor(std::uint8_t{3}, std::uint8_t{100});
    bar->SetProperBarLengthAndColor(std::uint8_t{2}, std::uint8_t{100});
    EXPECT_TRUE(bar->flash);
    EXPECT_FALSE(bar->alreadyFlashing);
    EXPECT_EQ(routines(), 0);

    object->setActive(true);
    EXPECT_TRUE(bar->alreadyFlashing);
    EXPECT_EQ(routines(), 1);
    bar->SetProperBarLengthAndColor(std::uint8_t{1}, std::uint8_t{100});
    frames(3);
    EXPECT_EQ(routines(), 1);
    EXPECT_LT(foregroundImage->alpha(), 0.5f);

    object->setActive(false);
    EXPECT_FALSE(bar->alreadyFlashing);
    EXPECT_EQ(routines(), 0);
}

TEST_F(KelUIBarTest, FlashingOnlyFollowsValuesWhileEnabled) {
    bar->SetProperBarLengthAndColor(std::uint8_t{1}, std::uint8_t{100});
    EXPECT_FALSE(bar->flash);  // not set up yet
    bar->SetUpFlashing(5, 0.5f);
    bar->SetProperBarLengthAndColor(std::uint8_t{4}, std::uint8_t{100});
    // From here on values no longer switch the flash on or off, so even 80 of 100 leaves the
    // running routine alone. Setting up flashing again is not part of this check.
    bar->DisableFlashing();
    bar->SetProperBarLengthAndColor(std::uint8_t{80}, std::uint8_t{100});
    EXPECT_TRUE(bar->flash);  // a flash in progress goes on
    frames(10);
    EXPECT_EQ(routines(), 1);
    EXPECT_LT(foregroundImage->alpha(), 0.5f);
}

// With no foreground to measure the width stays 0, and with no controller the sprite names stay
// empty. The value, the flash set-up and three frames must all pass without touching either.
// Without a fixture, the test clears the game state itself at both ends.
TEST(KelUIBarStandalone, BarWithoutChildrenOrControllerIsLeftAlone) {
    gametest::resetGameState();
    auto* object = engine::GameObject::create("Bar");
    auto* bar = object->addComponent<KelUIBar>();
    bar->SetUpFlashing(5, 0.5f);
    bar->SetProperBarLengthAndColor(std::uint8_t{2}, std::uint8_t{100});
    engine::HeadlessDriver{}.runFrames(3);
    EXPECT_EQ(bar->maxWidth, 0.f);
    EXPECT_TRUE(bar->NominalBar.empty());
    gametest::resetGameState();
}

}  // namespace

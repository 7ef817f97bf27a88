/*
 * Checks how a click on the engine's button reaches UIButton::OnClick, with and without the
 * squeeze animation. The fixture puts one button on a canvas and records the game time of each
 * OnClick, so a test can check both how often the action ran and how late. The tests show the
 * canvas through the master before they click.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BUIFixture.h"
#include "engine/scene/audio.h"
#include "engine/ui/ui_controls.h"
#include "game/ui/UIButton.h"

using BUI::ShowCanvasMode;
using BUI::UIButton;
using engine::Vector3;

namespace {

using buitest::kFrame;

class BuiButtonTest : public buitest::BUITest {
protected:
    void SetUp() override {
        BUITest::SetUp();
        canvas = addCanvas("UI_Buttons");
        auto* o = engine::GameObject::create("Play", &canvas->gameObject());
        o->addComponent<engine::RectTransform>();
        engineButton = o->addComponent<engine::Button>();
        button = o->addComponent<UIButton>();
        button->OnClick.connect([this] { clicks.push_back(now()); });
    }
    void showCanvas() {
        enableMaster();
        master->Show("UI_Buttons", ShowCanvasMode::Additive);
        frames(1);
    }
    // The rest scale is 2 and not 1, so a squeeze that used fixed scales would be noticed: the
    // bottom lies at 1.6, which is 80 percent of 2, and the end must be 2 again.
    void squeeze() {
        button->OnClickAnimation = UIButton::OnClickAnimationType::Scale;
        button->transform().setLocalScale({2, 2, 2});
    }

    BUI::UICanvas* canvas = nullptr;
    engine::Button* engineButton = nullptr;
    UIButton* button = nullptr;
    std::vector<double> clicks;  // game time of every OnClick
};

TEST_F(BuiButtonTest, ClickWithoutAnimationPlaysTheClipAndRunsTheActionAtOnce) {
    const engine::AudioClip* clip = engine::AudioClips::add("BuiButtonClick", 0.2f);
    button->OnClickAudioClip = clip;
    auto* source = root->addComponent<engine::AudioSource>();
    showCanvas();
    master->SetAudioSource(source);

    engineButton->click();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(source->clip(), clip);
    EXPECT_EQ(engine::AudioSink::count(engine::AudioEventKind::Play, "BuiButtonClick"), 1);
}

TEST_F(BuiButtonTest, HandlerIsAddedOnceAcrossShows) {
    showCanvas();
    for (int i = 0; i < 2; ++i) {
        master->Hide("UI_Buttons");
        master->Show("UI_Buttons", ShowCanvasMode::Additive);
    }
    // A second handler left by a repeated show would run the action twice for one click.
    EXPECT_EQ(engineButton->onClick().size(), 1u);
    engineButton->click();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(BuiButtonTest, SqueezeRunsTheActionAfterItsDurationEvenWithoutAudioSource) {
    squeeze();
    button->OnClickAudioClip = engine::AudioClips::add("BuiButtonClick", 0.2f);
    showCanvas();

    const double t0 = now();
    engineButton->click();
    EXPECT_TRUE(clicks.empty());
    frames(9);  // 0.15 s: the bottom of the squeeze
    EXPECT_NEAR(button->transform().localScale().x, 1.6f, 0.02f);
    ASSERT_GE(runUntil([&] { return !clicks.empty(); }), 0);
    // Time moves in whole frames, so the action may come up to one frame after 0.3 s; the 1e-6
    // absorbs rounding.
    EXPECT_GE(clicks[0] - t0, 0.3 - 1e-6);
    EXPECT_LE(clicks[0] - t0, 0.3 + kFrame + 1e-6);
    EXPECT_EQ(button->transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(button->ElementState, BUI::UIElement::State::Idle);
}

TEST_F(BuiButtonTest, SecondClickDuringTheSqueezeCancelsTheFirstAction) {
    squeeze();
    showCanvas();

    engineButton->click();
    frames(6);
    const double t1 = now();
    engineButton->click();
    // The first action would have been due 12 frames after the second click, and the second is due
    // after 18. Sixty frames cover both, so a first action that was not cancelled would show up as
    // a second entry.
    frames(60);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_GE(clicks[0] - t1, 0.3 - 1e-6) << "only the second click's action ran";
    EXPECT_LE(clicks[0] - t1, 0.3 + kFrame + 1e-6);
    EXPECT_EQ(button->transform().localScale(), (Vector3{2, 2, 2}));
}

}  // namespace

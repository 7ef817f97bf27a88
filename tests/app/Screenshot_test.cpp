/*
 * Checks rendered frames in two ways: the PNG from the screenshot command is compared with a frame
 * rendered directly, and a control counts as drawn when switching it off changes enough pixels in
 * its rectangle. Tests drive the game through script text, then measure elements found by the end
 * of their path. Steps within a test build on each other, since a tap needs the screen that the
 * step before it opened.
 */
#include "app/Screenshot.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../game/GameFixture.h"
#include "app/ScriptRunner.h"
#include "app/UiInspector.h"
#include "engine/render/png_codec.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/care/KelMinigameController.h"
#include "game/ui/KelUIController.h"

namespace {

// The game's screens as the `screenshot` command draws them, checked against
// where the interface says its controls and texts are.
class ScreenshotTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Screen::setSize(960, 540);  // a quarter of the pixels: the same layout, drawn faster
        startMainScene();
        run("wait 1");
    }
    // Each call makes a new runner on the same driver, so the game carries on where the last
    // script stopped. The printed output is dropped; errors arrive as ScriptError.
    void run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        ScriptRunner(driver, out).Run(in);
    }
    static engine::RgbaImage frame() { return SharedFrameRenderer().render(); }

    // The element's screen rectangle, after checking that dump lists it as visible.
    engine::Rect elementRect(const std::string& path) {
        bool listed = false;
        for (const auto& e : UiInspector::VisibleElements()) {
            const std::string p = e["path"];
            listed |= p.size() >= path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0;
        }
        EXPECT_TRUE(listed) << path << " is not among the visible elements";
        engine::GameObject* o = UiInspector::Find(path);
        // The failed EXPECT above does not return, so a missing element yields an empty rectangle.
        if (!o) return {};
        return o->getComponent<engine::RectTransform>()->screenRect();
    }

    // Share of the pixels inside `r` that change when `hide` is switched off.
    static double changedShare(const engine::Rect& r, const std::function<void(bool)>& hide) {
        // Both frames are held as copies, because the second rendering must not replace the first
        // before they are compared.
        const engine::RgbaImage with = frame();
        hide(true);
        const engine::RgbaImage without = frame();
        // Switches the part on again, so the next measurement starts from the full picture.
        hide(false);
        int changed = 0, total = 0;
        for (int y = static_cast<int>(r.yMin()) + 1; y < static_cast<int>(r.yMax()) - 1; ++y)
            for (int x = static_cast<int>(r.xMin()) + 1; x < static_cast<int>(r.xMax()) - 1; ++x) {
                ++total;
                changed += with.atScreen(x, y) != without.atScreen(x, y);
            }
        // A rectangle too small to have inner pixels counts as unchanged, which also avoids
        // dividing by zero.
        return total ? static_cast<double>(changed) / total : 0.0;
    }

    // The control's own picture covers most of its rectangle, and its text is drawn inside it.
    void expectDrawn(const std::string& path) {
        SCOPED_TRACE(path);
        const engine::Rect r = elementRect(path);
        // Stops at an empty rectangle, before the element is dereferenced below.
        ASSERT_GT(r.width, 4.f);
        engine::GameObject* o = UiInspector::Find(path);
        if (auto* img = o->getComponent<engine::Image>()) {
            EXPECT_GT(changedShare(r, [img](bool off) { img->setEnabled(!off); }), 0.5);
        }
        engine::TextLabel* text = o->getComponent<engine::TextLabel>();
        if (!text) text = o->getComponentInChildren<engine::TextLabel>();
        if (text && !text->text().empty()) {
            // Letters cover little of a control, so 1% is enough: a control of 100 by 40 pixels
            // has 98 * 38 = 3724 inner ones, of which 38 must change.
            const double share = changedShare(r, [text](bool off) { text->setEnabled(!off); });
            EXPECT_GT(share, 0.01) << "no text drawn for '" << text->text() << "'";
        }
    }
};

TEST_F(ScreenshotTest, TheCommandWritesTheFrameAsAPng) {
    const auto file = dataDir / "shelter.png";
    run("screenshot " + file.string());
    std::string error;
    const auto png = engine::loadPng(file, &error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->width(), engine::Screen::width());
    EXPECT_EQ(png->height(), engine::Screen::height());
    // No game time passes between the command and this rendering, so the two must agree in each
    // pixel.
    EXPECT_EQ(*png, frame().toTexture());
}

TEST_F(ScreenshotTest, ABadFileNameStopsTheScriptAndWritesNothing) {
    // One name has the wrong extension, the other points into a folder that does not exist.
    for (const std::string& bad : {(dataDir / "shot.jpg").string(), (dataDir / "missing" / "shot.png").string()}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(run("screenshot " + bad), ScriptError);
        EXPECT_FALSE(std::filesystem::exists(bad));
    }
    EXPECT_THROW(run("screenshot"), ScriptError);
}

TEST_F(ScreenshotTest, EveryScreenOfACareActionShowsItsControlsAndTexts) {
    // The shelter.
    for (const char* path : {"RightMenu/AnimalsButton", "TopMenu/MoneyLabel", "LevelGroup/LevelLabel"})
        expectDrawn(path);
    // The animal list.
    run("tap RightMenu/AnimalsButton\nwait 0.6");
    // Fatal, since the taps and paths that follow exist only on this screen.
    ASSERT_EQ(gm().uiController->ActiveScreen(), UIScreen::AnimalsMenu);
    for (const char* path : {"AnimalsMenu/CloseButton", "AnimalsMenu/CatsButton", "AnimalsMenu/AnimalCount"})
        expectDrawn(path);
    // The stats menu of a hungry animal.
    run("tap 1\nwait 1.2\ntap AnimalStatusTray/FoodButton\nwait 1.2");
    ASSERT_EQ(gm().uiController->ActiveScreen(), UIScreen::StatsMenu);
    for (const char* path : {"FoodActions/FoodButton", "StatDisplay/StatName"}) expectDrawn(path);
    // The bowl minigame, running.
    run("tap FoodActions/FoodButton\nwait 1\ntap Panel/NormalButton\nwait 3");
    ASSERT_NE(gm().minigameController->RunningMinigame(), MinigameType::Null);
    expectDrawn("FoodMinigameMenu/SkipButton");
    // The 3D view of the minigame fills the middle of the screen.
    const engine::RgbaImage shot = frame();
    // The renderer's background colour. Finding it in the middle of the screen would mean that no
    // 3D view was drawn there.
    const engine::Rgba32 sky = engine::packRgba(SharedFrameRenderer().sky);
    EXPECT_NE(shot.atScreen(engine::Screen::width() / 2, engine::Screen::height() / 2), sky);
    // The reward.
    run("wait 7\ntap FinishButton\nwait 1");
    ASSERT_EQ(gm().uiController->ActiveScreen(), UIScreen::RewardScreen);
    for (const char* path : {"Panel/OkButton", "Panel/DoubleButton", "RewardTitle/Title"}) expectDrawn(path);
}

TEST_F(ScreenshotTest, JapaneseTextsAreDrawnWithGlyphs) {
    run("language Japanese\nwait 0.2");
    engine::GameObject* button = UiInspector::Find("RightMenu/AnimalsButton");
    ASSERT_NE(button, nullptr);
    const std::string label = button->getComponentInChildren<engine::TextLabel>()->text();
    const std::u32string chars = engine::decodeUtf8(label);
    // U+3040 begins the Hiragana block, with Katakana and the common Kanji above it. This proves
    // that the label really is Japanese before its glyphs are checked.
    ASSERT_TRUE(std::any_of(chars.begin(), chars.end(), [](char32_t c) { return c >= 0x3040; })) << label;
    // Changed pixels alone would not tell real characters from placeholder boxes, so each glyph is
    // looked up too.
    for (char32_t c : chars) EXPECT_FALSE(SharedFrameRenderer().fonts().glyph(c, 20).missing) << label;
    expectDrawn("RightMenu/AnimalsButton");
}

}  // namespace

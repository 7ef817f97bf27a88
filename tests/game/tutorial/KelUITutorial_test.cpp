/*
 * Checks where a tutorial step's box is placed and how the step's overlay behaves in a running
 * scene. The arithmetic tests call static layout functions of KelUITutorial with fixed numbers and
 * need no scene. The rest share a fixture that starts the main scene, adds a two-button panel and
 * shows steps through the tutorial controller. For a Box step the overlay holds a copy of the
 * panel, which can be pressed only after enough frames have run. Real presses and completed levels
 * go into one list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/scene/input.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelDevMenu.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/tutorial/KelUITutorial.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

using Arrow = TutorialBoxArrowPosition;

// The last two arguments are half the joint size, 2 and 1. Bottom adds the half height, -0.25 + 1
// = 0.75, and Top subtracts it, giving -1.25. The sides are not mirror images: Right moves x by
// the whole -2, to -1.5, but Left by only 0.7, to 1.2.
TEST(KelUITutorialArithmetic, TheArrowPutsTheBoxBesideTheElement) {
    struct Case {
        Arrow arrow;
        engine::Vector2 expected;
    };
    // Authored offset (0.5, -0.25); box and element together 4 units wide and 2 high.
    const Case cases[] = {
        {Arrow::Bottom, {0.5f, 0.75f}},  {Arrow::MultipleBottom, {0.5f, 0.75f}}, {Arrow::Left, {1.2f, -0.25f}},
        {Arrow::Right, {-1.5f, -0.25f}}, {Arrow::Top, {0.5f, -1.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.arrow));
        const engine::Vector2 got = KelUITutorial::BoxOffsetFor(c.arrow, {0.5f, -0.25f}, 2.f, 1.f);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5);
    }
}

// The ratio is the longer side over the shorter, so turning the screen upright changes nothing.
// The steps lie at 1.4 and 2.0, and each limit belongs to the wider class: 1399/1000 still gets
// 1.6, while 1400/1000 gets 1.2.
TEST(KelUITutorialArithmetic, NarrowerScreensBringTheBoxCloser) {
    struct Case {
        int w, h;
        float divisor;
    };
    const Case cases[] = {
        {1024, 768, 1.6f},  // 4:3
        {1399, 1000, 1.6f},
        {1400, 1000, 1.2f},
        {1920, 1080, 1.2f},  // 16:9
        {1080, 1920, 1.2f},  // upright, same ratio
        {1999, 1000, 1.2f},
        {2000, 1000, 1.f},
        {2340, 1080, 1.f},  // 19.5:9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FLOAT_EQ(KelUITutorial::AspectRatioDivisor(c.w, c.h), c.divisor);
    }
}

TEST(KelUITutorialArithmetic, ABoxSticksOutOnNeitherSide) {
    struct Case {
        const char* name;
        float boxX;
        float change;
    };
    // A background 400 wide centred on the box, a canvas 1920 wide, 100 per unit.
    const Case cases[] = {
        {"inside", 0, 0},
        {"touching the left edge", -760, 0},
        {"out on the left", -900, 1.4f},
        {"touching the right edge", 760, 0},
        {"out on the right", 860, -1.f},
    };
    // The canvas reaches from -960 to 960. A box at -900 has its left edge at -900 - 200 = -1100,
    // which is 140 too far, and 140 / 100 gives 1.4 units. At 860 the right edge is 1060, so the
    // change is -1. An edge exactly on the border needs no push.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(KelUITutorial::PushInsideX(-200, 400, c.boxX, 1920, 100), c.change, 1e-5);
    }
}

// The overlay in the main scene: a panel of two buttons stands for the element of a Box step.
class OverlayTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        withTutorial = true;
        startMainScene();
        frames(40);
        // Parent and name must match the uiElementPath in showBox, or the Box step would not find
        // its element.
        panel = engine::GameObject::create("TwoButtons", ui().masterCanvas->gameObject().find("UI_ShelterMenu"));
        auto* r = panel->addComponent<engine::RectTransform>();
        r->setSizeDelta({400, 100});
        r->setAnchoredPosition({-300, 200});
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* b = engine::GameObject::create(i == 0 ? "First" : "Second", panel);
            auto* br = b->addComponent<engine::RectTransform>();
            br->setSizeDelta({180, 90});
            br->setAnchoredPosition({i == 0 ? -100.f : 100.f, 0});
            b->addComponent<engine::Image>()->setRaycastTarget(true);
            b->addComponent<engine::Button>()->onClick().connect([this, i] { pressed.push_back(i == 0 ? "first" : "second"); });
        }
        // Completions share the list with the presses, which makes their relative order testable.
        // The level given is the one just finished, so step 0 is recorded as "complete 0" while
        // MainTutorialLevel ends at 1.
        tutorial().onTutorialCompleted.connect([this](TutorialChain, int level) {
            pressed.push_back("complete " + std::to_string(level));
        });
    }
    KelTutorialController& tutorial() { return *gm().tutorialController; }
    KelUIController& ui() { return *gm().uiController; }
    KelUITutorial& overlay() { return *ui().tutorialScreen; }
    // Shows a Box step on the panel as the main chain's step 0 and waits for its copy.
    void showBox(Arrow arrow, bool continueNext) {
        KelTutorialStep step;
        step.type = TutorialType::Box;
        step.uiLocation = UIScreen::OfficeMenu;
        step.uiElementPath = "UI_ShelterMenu/TwoButtons";
        step.tutorialBoxArrowPosition = arrow;
        step.continueForNextStep = continueNext;
        step.textSerializationKey = " ";
        // The empty second step gives the level somewhere to go: finishing step 0 moves it to 1,
        // still an index of this list.
        tutorial().mainTutorials = {step, KelTutorialStep{}};
        tutorial().MainTutorialLevel = 0;
        pressed.clear();
        ASSERT_TRUE(tutorial().ShowTutorial(TutorialChain::Main, UIScreen::OfficeMenu, nullptr, false));
        frames(75);  // the delay and the fade
        ASSERT_NE(overlay().uiElementToInteractWith, nullptr);
    }
    // Looks inside the overlay's copy, not the real panel; the copy keeps the panel's name. Gives
    // null while there is no such button, so callers check before clicking.
    engine::Button* copyButton(const char* name) {
        engine::GameObject* o = overlay().HolderForInteractableUIElements->find(std::string("TwoButtons/") + name);
        return o ? o->getComponent<engine::Button>() : nullptr;
    }
    engine::GameObject* panel = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(OverlayTest, ThePressOnTheCopyReachesTheRealElementInTheStepsOrder) {
    struct Case {
        const char* name;
        Arrow arrow;
        bool continueNext;
        const char* copy;
        std::vector<std::string> order;
    };
    // With Bottom, a press on the copy's Second button still ends at the panel's First; with
    // MultipleBottom it goes to the button of the same name. Setting continueForNextStep turns the
    // order round, so the press comes before the completion.
    const Case cases[] = {
        {"the level moves on before the press", Arrow::Bottom, false, "Second", {"complete 0", "first"}},
        {"the press before the level moves on", Arrow::Bottom, true, "Second", {"first", "complete 0"}},
        {"each copied button presses its own", Arrow::MultipleBottom, false, "Second", {"complete 0", "second"}},
        {"the first of several", Arrow::MultipleBottom, false, "First", {"complete 0", "first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showBox(c.arrow, c.continueNext);
        EXPECT_EQ(overlay().BoxTutorial->getComponentInChildren<engine::TextLabel>(true)->text(), "") << "a blank text key";
        EXPECT_FLOAT_EQ(overlay().Background->color().a, KelUITutorial::BackgroundAlpha);
        ASSERT_NE(copyButton(c.copy), nullptr);
        copyButton(c.copy)->click();
        EXPECT_EQ(pressed, c.order);
        EXPECT_FALSE(overlay().shouldBeActive);
        // The copy may be destroyed later than the click, so one marked for destruction counts as
        // gone. The empty() test comes first because front() needs at least one child.
        EXPECT_TRUE(overlay().HolderForInteractableUIElements->children().empty() ||
                    overlay().HolderForInteractableUIElements->children().front()->destroyPending());
        EXPECT_EQ(tutorial().MainTutorialLevel, 1);
    }
}

TEST_F(OverlayTest, TheCopyFollowsTheRealElementAndTheOverlayComesBackWhenAScreenHidesIt) {
    showBox(Arrow::Bottom, false);
    auto* real = panel->getComponent<engine::RectTransform>();
    // Used only before the screen below is shown, because the overlay then builds a new copy. The
    // press at the end therefore looks its button up by name.
    auto* copy = overlay().uiElementToInteractWith->getComponent<engine::RectTransform>();
    real->setAnchoredPosition({250, -100});
    frames(1);
    EXPECT_NEAR(copy->canvasRect().center().x, real->canvasRect().center().x, 0.5);
    EXPECT_NEAR(copy->canvasRect().center().y, real->canvasRect().center().y, 0.5);
    // A single-mode screen switches the overlay off; it comes back with a new copy.
    ui().masterCanvas->Show("UI_ShelterMenu", BUI::ShowCanvasMode::SingleSync);
    frames(30);
    ASSERT_TRUE(overlay().gameObject().activeSelf());
    frames(75);
    ASSERT_NE(copyButton("First"), nullptr);
    copyButton("First")->click();
    EXPECT_EQ(pressed, (std::vector<std::string>{"complete 0", "first"}));
}

TEST_F(OverlayTest, TenPressesInTheTopLeftCornerDuringTheFirstStepOpenTheDeveloperPage) {
    struct Case {
        const char* name;
        bool enabled;
        int mainLevel;
        bool opens;
    };
    const Case cases[] = {
        {"first step, menu allowed", true, 0, true},
        {"developer menu switched off", false, 0, false},
        {"past the first step", true, 1, false},
    };
    const auto press = [this](float x, float y) {
        engine::Input::queueTouch({x, y}, engine::TouchPhase::Began);
        frames(1);
        engine::Input::queueTouch({x, y}, engine::TouchPhase::Ended);
        frames(1);
    };
    const float corner = 0.05f * engine::Screen::width(), top = 0.95f * engine::Screen::height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KelUIOptionsMenu* options = ui().optionsMenu;
        options->HideMenu();
        options->DevMenuTab->gameObject().setActive(false);
        // The shortcut works once per overlay and the cases share one overlay, so its counter and
        // its used flag are put back by hand.
        overlay().removeTutorialCounter = 0;
        overlay().removedTutorial = false;
        gm()._developerMenuEnabled = c.enabled;
        gm()._developerMenuPasswordEnabled = false;
        tutorial().mainTutorials = {KelTutorialStep{}, KelTutorialStep{}};
        tutorial().MainTutorialLevel = 0;
        ASSERT_TRUE(tutorial().ShowTutorial(TutorialChain::Main, UIScreen::ShelterMenu, nullptr, false));
        // Changed only after the step is shown, so the overlay is up in each case and the level
        // alone rules out the third.
        tutorial().MainTutorialLevel = c.mainLevel;
        press(0.5f * engine::Screen::width(), top);  // elsewhere: not counted, nothing reset
        // Had the press in the middle counted, the ninth one here would be the tenth, and the page
        // would already be open.
        for (int i = 0; i < 9; ++i) press(corner, top);
        EXPECT_FALSE(options->DevMenuTab->gameObject().activeInHierarchy()) << "ninth press";
        press(corner, top);
        EXPECT_EQ(options->DevMenuTab->gameObject().activeInHierarchy(), c.opens) << "tenth press";
        if (!c.opens) continue;
        EXPECT_EQ(ui().ActiveScreen(), UIScreen::Options);
        EXPECT_GT(options->gameObject().siblingIndex(), overlay().gameObject().siblingIndex()) << "the page lies over the step";
        // Once per life of the overlay.
        options->DevMenuTab->gameObject().setActive(false);
        // Twelve is more than the ten a fresh count needs, so a counter that had merely restarted
        // would open the page again.
        for (int i = 0; i < 12; ++i) press(corner, top);
        EXPECT_FALSE(options->DevMenuTab->gameObject().activeInHierarchy()) << "later presses";
    }
}

}  // namespace

namespace {

// A language chosen while a step shows rewrites the step's texts, Frame and Box alike.
TEST_F(OverlayTest, AShownStepIsRewrittenInALanguageChosenMeanwhile) {
    const auto textIn = [](const char* language, const std::string& key) {
        engine::Localization::setCurrentLanguage(language);
        return engine::Localization::get(key);
    };
    KelTutorialStep frame;
    frame.type = TutorialType::Frame;
    frame.uiLocation = UIScreen::OfficeMenu;
    frame.titleSerializationKey = "UI.LEVEL";
    frame.textSerializationKey = "UI.BACK";
    tutorial().mainTutorials = {frame, KelTutorialStep{}};
    tutorial().MainTutorialLevel = 0;
    ASSERT_TRUE(tutorial().ShowTutorial(TutorialChain::Main, UIScreen::OfficeMenu, nullptr, false));
    frames(75);
    const std::string japaneseTitle = textIn("Japanese", "UI.LEVEL");
    const std::string japaneseText = engine::Localization::get("UI.BACK");
    // Does two jobs: it proves that the languages differ, without which unchanged text could pass
    // below, and it leaves English current, so that the next call is a real change.
    ASSERT_NE(japaneseTitle, textIn("English", "UI.LEVEL"));
    engine::Localization::setCurrentLanguage("Japanese");
    EXPECT_EQ(overlay().FrameTutorialTitleText->text(), japaneseTitle);
    EXPECT_EQ(overlay().FrameTutorialContentText->text(), japaneseText);

    engine::Localization::setCurrentLanguage("English");
    showBox(Arrow::Bottom, false);
    // Edits the shown step after its box was filled from the blank key. The label can turn into
    // the Japanese text only if the language change reads the step's key again.
    tutorial().mainTutorials[0].textSerializationKey = "UI.BACK";
    engine::Localization::setCurrentLanguage("Japanese");
    auto* boxText = overlay().BoxTutorial->getComponentInChildren<engine::TextLabel>(true);
    ASSERT_NE(boxText, nullptr);
    EXPECT_EQ(boxText->text(), japaneseText);
    engine::Localization::setCurrentLanguage("English");
}

}  // namespace

/*
 * These tests drive the game through a real SDL window and check that window input, size, focus
 * and closing reach the engine. Helpers put synthetic events on the SDL queue, and nothing is
 * checked until window frames have run and handled them. The checks then read engine state such as
 * touches, screen size and pause, the game's active screen, or pixels read back from OpenGL. The
 * fixture owns the window, and two tests close it midway to carry on without one.
 */
#include "app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <sstream>

#include "../game/GameFixture.h"
#include "app/Screenshot.h"
#include "app/ScriptRunner.h"
#include "app/UiInspector.h"
#include "engine/scene/input.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/care/KelMinigameController.h"
#include "game/ui/KelUIController.h"

namespace {

// The game in a real window on a virtual display, driven by SDL events.
class WindowTest : public gametest::GameTest {
protected:
    // The window opens before the main scene starts, so the scene starts at the window's screen
    // size. The 60 warm-up frames go through the fixture's frames(), not window->Frame(), so they
    // do not count in FramesShown().
    void SetUp() override {
        GameTest::SetUp();
        std::string error;
        window = GameWindow::Open(error);
        ASSERT_TRUE(window) << error;
        startMainScene();
        frames(60);
    }
    // The window goes before the game it shows is torn down. A test that has already reset the
    // pointer is fine here, because resetting an empty unique_ptr does nothing.
    void TearDown() override {
        window.reset();
        GameTest::TearDown();
    }
    // Runs window frames of 1/60 s; false when the window stopped.
    bool run(int count) {
        // Stops at the first frame that reports the end, so fewer than `count` frames may have run
        // when this returns false.
        for (int i = 0; i < count; ++i)
            if (!window->Frame(1.0 / 60.0)) return false;
        return true;
    }
    // SDL_PushEvent copies the event, so callers may change and push the same struct again. It
    // returns 1 only when the event was queued; 0 means an event filter dropped it. A failed
    // ASSERT leaves this helper, not the calling test.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Takes window coordinates, with y growing downwards. A motion event reports the left button
    // as held, so it acts as a drag, and `button` is ignored for it.
    void mouse(Uint32 type, engine::Vector2 windowPoint, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window->Handle());
            e.motion.x = static_cast<Sint32>(windowPoint.x);
            e.motion.y = static_cast<Sint32>(windowPoint.y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = SDL_GetWindowID(window->Handle());
            e.button.button = button;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(windowPoint.x);
            e.button.y = static_cast<Sint32>(windowPoint.y);
        }
        push(e);
    }
    // Clicks the middle of an interface element through the window.
    void click(const std::string& path) {
        engine::GameObject* o = UiInspector::Find(path);
        ASSERT_NE(o, nullptr) << path;
        // The element's centre is in engine screen coordinates, while SDL events need window
        // coordinates. The press and the release are both queued before the first of the three
        // frames runs.
        const engine::Vector2 at = window->ToWindow(o->getComponent<engine::RectTransform>()->screenCenter());
        mouse(SDL_MOUSEBUTTONDOWN, at);
        mouse(SDL_MOUSEBUTTONUP, at);
        ASSERT_TRUE(run(3));
    }
    // Only announces a size and leaves the real window as it is, which lets a test use sizes that
    // no display could offer.
    void resizeEvent(int w, int h) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        e.window.windowID = SDL_GetWindowID(window->Handle());
        e.window.data1 = w;
        e.window.data2 = h;
        push(e);
    }
    void windowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(window->Handle());
        push(e);
    }
    // The runner's output is dropped, so a caller has to check the game's state to know that the
    // script got where it should.
    void script(const std::string& text) {
        std::istringstream in(text);
        std::ostringstream out;
        ScriptRunner(driver, out).Run(in);
    }

    // Empty after a test resets it. The mouse, resize and window event helpers, run() and click()
    // all dereference it, so none of them may be used from then on.
    std::unique_ptr<GameWindow> window;
};

TEST_F(WindowTest, OpensLandscapeAtSixteenByNineAndShowsFrames) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Handle(), &w, &h);
    EXPECT_EQ(engine::Screen::width(), w);
    EXPECT_EQ(engine::Screen::height(), h);
    // The tolerance leaves room for whole-pixel sizes that cannot hit 16:9 exactly.
    EXPECT_NEAR(static_cast<double>(w) / h, 16.0 / 9.0, 0.02);
    EXPECT_LE(w, 1280);  // fits the display
    ASSERT_TRUE(run(5));
    EXPECT_EQ(window->FramesShown(), 5);
    EXPECT_TRUE(SharedFrameRenderer().available());
}

// What the window shows is the frame a screenshot reads back, and the same
// frame drawn headless (as scripts and tests draw) at the same size.
TEST_F(WindowTest, TheWindowShowsTheSamePictureAsAHeadlessScreenshot) {
    ASSERT_TRUE(run(5));
    engine::GlRenderer& inWindow = SharedFrameRenderer();
    // Kept by value because it is compared again after the window has been closed.
    const engine::RgbaImage shot = inWindow.render();
    const int w = shot.width(), h = shot.height();
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(window->Handle(), &pw, &ph);
    // The drawable can differ from the window's size on scaled displays. The pixel by pixel
    // comparison below needs it to equal the picture's size.
    ASSERT_EQ(pw, w);
    ASSERT_EQ(ph, h);
    inWindow.present(w, h);
    std::vector<std::uint8_t> shown(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // OpenGL returns the bottom row first and the picture starts at the top, so rows are
            // flipped: with h = 720, y = 0 reads row 719. Alpha is left out of the comparison.
            const std::uint8_t* p = shown.data() + (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
            differ += engine::makeRgba(p[0], p[1], p[2]) != shot.at(x, y);
        }
    EXPECT_EQ(differ, 0) << "the window shows the screenshot's pixels";

    window.reset();  // on to a headless context, at the same screen size
    engine::GlRenderer& headless = SharedFrameRenderer();
    ASSERT_TRUE(headless.available()) << headless.unavailableReason();
    // Only the address of inWindow is used after the reset. It shows that the second picture comes
    // from another renderer and is not the first one compared with itself.
    ASSERT_NE(&headless, &inWindow);
    const engine::RgbaImage& again = headless.render();
    ASSERT_EQ(again.width(), w);
    int far = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Rgba32 a = shot.at(x, y), b = again.at(x, y);
            // Counts a pixel when its three channel differences add up to more than 6. Differences
            // of 2, 2 and 2 still pass, while 3, 2 and 2 count, which leaves room for small
            // rounding differences between the two contexts.
            far += std::abs(engine::redOf(a) - engine::redOf(b)) + std::abs(engine::greenOf(a) - engine::greenOf(b)) +
                       std::abs(engine::blueOf(a) - engine::blueOf(b)) > 6;
        }
    EXPECT_EQ(far, 0) << "headless draws the window's picture";
}

TEST_F(WindowTest, AClickOnTheAnimalsButtonOpensTheAnimalList) {
    ASSERT_EQ(gm().uiController->ActiveScreen(), UIScreen::ShelterMenu);
    click("RightMenu/AnimalsButton");
    ASSERT_TRUE(run(60));
    EXPECT_EQ(gm().uiController->ActiveScreen(), UIScreen::AnimalsMenu);
}

TEST_F(WindowTest, KeysWheelAndDragsReachTheGame) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    ASSERT_TRUE(run(1));
    EXPECT_TRUE(engine::Input::getKeyDown("Escape"));

    // The wheel is a pinch: two fingers that spread apart.
    SDL_WarpMouseInWindow(window->Handle(), 100, 100);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = SDL_GetWindowID(window->Handle());
    wheel.wheel.y = 1;
    push(wheel);
    ASSERT_TRUE(run(1));
    ASSERT_EQ(engine::Input::touchCount(), 2);
    // The second wheel step must widen the pinch already under way, so the distance after the
    // first step is the measure.
    const float before = engine::Vector2::distance(engine::Input::getTouch(0).position, engine::Input::getTouch(1).position);
    push(wheel);
    ASSERT_TRUE(run(1));
    ASSERT_EQ(engine::Input::touchCount(), 2);
    EXPECT_GT(engine::Vector2::distance(engine::Input::getTouch(0).position, engine::Input::getTouch(1).position), before);
    ASSERT_TRUE(run(30));
    EXPECT_EQ(engine::Input::touchCount(), 0);  // the pinch ends when the wheel rests

    // A drag that leaves the window stays on its edge and ends with the release.
    mouse(SDL_MOUSEBUTTONDOWN, {100, 100});
    ASSERT_TRUE(run(1));
    // The point lies left of the window and far below it. Touch positions have y growing upwards,
    // so the bottom left corner, where the drag is held, is (0, 0).
    mouse(SDL_MOUSEMOTION, {-500, 99999});
    ASSERT_TRUE(run(1));
    ASSERT_EQ(engine::Input::touchCount(), 1);
    const engine::Vector2 edge = engine::Input::getTouch(0).position;
    EXPECT_EQ(edge.x, 0.f);
    EXPECT_EQ(edge.y, 0.f);
    mouse(SDL_MOUSEBUTTONUP, {-500, 99999});
    ASSERT_TRUE(run(2));
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(WindowTest, AClickedTextFieldTakesTypingUntilReturn) {
    // A field on a canvas above the game's.
    engine::GameObject* canvas = engine::GameObject::create("TypingCanvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>()->setSortingOrder(1000);
    canvas->addComponent<engine::CanvasScaler>();
    canvas->addComponent<engine::GraphicRaycaster>();
    engine::GameObject* o = engine::GameObject::create("Field", canvas);
    auto* rect = o->addComponent<engine::RectTransform>();
    rect->setSizeDelta({800, 200});
    o->addComponent<engine::Image>();
    auto* field = o->addComponent<engine::InputField>();
    std::string ended;
    field->onEndEdit().connect([&ended](const std::string& text) { ended = text; });
    ASSERT_TRUE(run(1));

    click("TypingCanvas/Field");
    ASSERT_EQ(window->EditedField(), field);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(window->Handle());
    // "é" takes two bytes in UTF-8, which is what the second backspace below puts to the test.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Ré");
    push(text);
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "x");
    push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    push(key);
    ASSERT_TRUE(run(1));
    // All three events were handled in one frame and in order: "Ré", then "Réx", then the
    // backspace took the "x".
    EXPECT_EQ(field->text(), "Ré");
    key.key.keysym.sym = SDLK_BACKSPACE;
    push(key);  // a whole character goes, not one byte of it
    key.key.keysym.sym = SDLK_RETURN;
    push(key);
    ASSERT_TRUE(run(1));
    EXPECT_EQ(field->text(), "R");
    EXPECT_EQ(ended, "R");
    EXPECT_EQ(window->EditedField(), nullptr);
}

TEST_F(WindowTest, ResizingChangesTheScreenWithinBounds) {
    // Each case gives the announced size and the expected screen size. Zero becomes 1x1.
    // 20000x9000 is scaled down with its shape kept: 4096 / 20000 = 0.2048, and 9000 * 0.2048 =
    // 1843.2, cut to 1843. The last case returns to an ordinary size for the click that follows.
    struct Case {
        int w, h, screenW, screenH;
    } cases[] = {{300, 500, 300, 500}, {0, 0, 1, 1}, {20000, 9000, 4096, 1843}, {400, 700, 400, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        resizeEvent(c.w, c.h);
        ASSERT_TRUE(run(2));
        EXPECT_EQ(engine::Screen::width(), c.screenW);
        EXPECT_EQ(engine::Screen::height(), c.screenH);
    }
    // The interface follows the new size: the Animals button is still clicked where it is drawn.
    click("RightMenu/AnimalsButton");
    ASSERT_TRUE(run(60));
    EXPECT_EQ(gm().uiController->ActiveScreen(), UIScreen::AnimalsMenu);
}

// Records what the application's pause tells the components.
struct PauseHeard : engine::Component {
    // Not owned; the vector must outlive every pause call the component receives.
    std::vector<bool>* heard;
    explicit PauseHeard(std::vector<bool>* h) : heard(h) {}
    void onApplicationPause(bool paused) override { heard->push_back(paused); }
};

TEST_F(WindowTest, LosingTheFocusOrMinimisingPausesTheGameUntilTheWindowIsBackWithTheFocus) {
    ASSERT_TRUE(run(2));  // the display's own events of the opening first
    ASSERT_FALSE(engine::Application::isPaused());
    std::vector<bool> heard;
    engine::GameObject::create("PauseHeard")->addComponent<PauseHeard>(&heard);
    struct Step {
        Uint8 event;
        bool paused;
    };
    // The second round loses both visibility and focus. Restoring alone leaves the game paused,
    // and only the returning focus resumes it. Six events therefore make four changes, and
    // repeated pauses are not reported again.
    for (const Step& step : {Step{SDL_WINDOWEVENT_FOCUS_LOST, true}, Step{SDL_WINDOWEVENT_FOCUS_GAINED, false},
                             Step{SDL_WINDOWEVENT_MINIMIZED, true}, Step{SDL_WINDOWEVENT_FOCUS_LOST, true},
                             Step{SDL_WINDOWEVENT_RESTORED, true}, Step{SDL_WINDOWEVENT_FOCUS_GAINED, false}}) {
        windowEvent(step.event);
        ASSERT_TRUE(run(1));
        EXPECT_EQ(engine::Application::isPaused(), step.paused) << static_cast<int>(step.event);
    }
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false})) << "one call a change";
}

TEST_F(WindowTest, ClosingMidMinigameStopsAndTheSaveLoadsAgain) {
    // Taps through the interface into a feeding minigame, with waits for each screen to settle.
    // The assertion that follows makes sure one is running, since the test would otherwise prove
    // nothing about closing in the middle of it.
    script("tap RightMenu/AnimalsButton\nwait 0.6\ntap 1\nwait 1.2\ntap AnimalStatusTray/FoodButton\nwait 1.2\n"
           "tap FoodActions/FoodButton\nwait 1\ntap Panel/NormalButton\nwait 1");
    ASSERT_NE(gm().minigameController->RunningMinigame(), MinigameType::Null);
    const int coins = KelGameManager::GoldCoins;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // Calls Frame() directly because the quit event must end this very frame.
    EXPECT_FALSE(window->Frame(1.0 / 60.0));
    window.reset();
    quitGame();
    // The second start has no window, so it is stepped with frames() and must load what the first
    // game saved on quitting.
    startMainScene();
    frames(10);
    EXPECT_TRUE(gm().databaseController->dbInitLoaded);
    EXPECT_EQ(KelGameManager::GoldCoins, coins);
    EXPECT_EQ(gm().minigameController->RunningMinigame(), MinigameType::Null);
}

}  // namespace

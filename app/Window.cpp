/*
 * Runs the game in an SDL window: Open creates the window and hands its OpenGL context to the
 * shared renderer, and Run then repeats Frame until a limit, a close or a quit. Each frame turns
 * SDL events into the engine's touches, mouse and key input, steps the runtime and presents the
 * picture. Resized keeps the window's size and the engine's screen size in step, and ToScreen and
 * ToWindow convert between them. Mouse buttons and the wheel's pinch share one touch set, told
 * apart by finger ids. Destroying the window returns rendering and message boxes to their
 * windowless state.
 */
#include "app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/Screenshot.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/gl_context.h"
#include "engine/scene/input.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"
#include "game/services/platform/Messages.h"
#include "game/services/platform/NativeMessagesEvents.h"

namespace {

// The ids must differ, because a held mouse button and a wheel pinch can be down at the same time.
constexpr int kLeftFinger = 0;
constexpr int kPinchFingerA = 1;
constexpr int kPinchFingerB = 2;
constexpr int kRightFinger = 3;
// Frames are drawn at most this large on a side; a larger window shows them stretched.
constexpr int kMaxFrameSide = 4096;
// Serves as the time step of the first frame, which has no earlier one to measure from, and as the
// shortest frame Run allows.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Shared by the whole process: set once SDL's video has started, and cleared by the window's
// destructor, which shuts SDL down.
bool sdlVideoUp = false;

// The window's OpenGL context, made by SDL; the renderer owns it.
class SdlGlContext final : public engine::GlContext {
public:
    // Takes over the context but only borrows the window, which must outlive this object.
    SdlGlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    ~SdlGlContext() override { SDL_GL_DeleteContext(context_); }
    bool makeCurrent() override {
        // The switch is skipped when this context is already current; otherwise SDL's 0 means
        // success.
        return SDL_GL_GetCurrentContext() == context_ || SDL_GL_MakeCurrent(window_, context_) == 0;
    }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

// Key names as the game reads them ("Escape", "Space", "A", "Return", ...).
std::string keyName(SDL_Keycode key) {
    // Android's back key reads as Escape too.
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "Escape";
    const char* name = SDL_GetKeyName(key);
    return name ? name : "";
}

// The text without its last character (a whole UTF-8 sequence).
std::string withoutLastCharacter(std::string text) {
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        // UTF-8 continuation bytes have the form 10xxxxxx, so bytes are removed until one that is
        // not of that form has gone too. For "é" (C3 A9), A9 is a continuation and the loop goes
        // on; C3 is the lead byte and ends it.
        if ((c & 0xC0) != 0x80) break;
    }
    return text;
}

}  // namespace

// A variable that is set but empty counts as absent.
bool GameWindow::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

namespace {

// The system's message boxes over the window: the box is modal (the game waits for the answer, as a native
// dialog makes it), and the pressed button goes to the dialogs' listeners.
class SdlMessagesPlatform : public NativeMessages::IMessagesPlatform {
public:
    explicit SdlMessagesPlatform(SDL_Window* window) : window_(window) {}
    void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                    const std::string& no) override {
        // The position in this list is the answer the listeners get: "0" for yes and "1" for no.
        // Swapping the labels would swap the answers.
        Show(title, message, {yes, no});
    }
    void ShowMessage(const std::string& title, const std::string& message, const std::string& ok) override {
        Show(title, message, {ok});
    }
    // There is nothing to hide: Show returns only after its box has closed.
    void HideAllPopUps() override {}

private:
    // The button records point into `labels` and the other strings without copying them, so all of
    // these must live until SDL_ShowMessageBox returns.
    void Show(const std::string& title, const std::string& message, const std::vector<std::string>& labels) {
        std::vector<SDL_MessageBoxButtonData> buttons;
        for (std::size_t i = 0; i < labels.size(); ++i)
            buttons.push_back({0, static_cast<int>(i), labels[i].c_str()});
        const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), message.c_str(),
                                      static_cast<int>(buttons.size()), buttons.data(), nullptr};
        // Remains negative when the box is closed without a button; the listeners then hear
        // nothing.
        int pressed = -1;
        if (SDL_ShowMessageBox(&data, &pressed) != 0) {
            engine::Log::warning(std::string("The message box could not be shown: ") + SDL_GetError());
            return;
        }
        if (pressed >= 0) NativeMessages::NativeMessagesEvents::OnDialogPopUpCallBack(std::to_string(pressed));
    }
    SDL_Window* window_;
};

}  // namespace

// Returns null with the reason in `error`, which is left alone on success. A width or height of
// zero or less asks for a size chosen from the display.
std::unique_ptr<GameWindow> GameWindow::Open(std::string& error, int width, int height) {
    if (!DisplayAvailable()) {
        error = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
        return nullptr;
    }
    if (!sdlVideoUp) {
        // Only the display the environment names; SDL would otherwise try others (a console, offscreen).
        const char* chosen = std::getenv("SDL_VIDEODRIVER");
        // A driver set in the environment is left to SDL. Otherwise X11 is taken whenever DISPLAY
        // is set, even if Wayland is available as well.
        if (!chosen || !*chosen) {
            const char* x = std::getenv("DISPLAY");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, x && *x ? "x11" : "wayland");
        }
        // The window's context through EGL, as the headless one: a thread can then
        // go from one to the other (GLX refuses a thread that EGL has used).
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("SDL cannot start its video: ") + SDL_GetError();
            return nullptr;
        }
        sdlVideoUp = true;
    }
    if (width <= 0 || height <= 0) {
        // Landscape 16:9, as wide as most of the display allows.
        SDL_Rect usable{0, 0, 1280, 1024};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        // A usable area of 1920x1040 gives 1632x918. With 1920x900 the height 918 exceeds 90
        // percent (810), so the size is worked out from the height instead: 1440x810.
        width = std::clamp(static_cast<int>(usable.w * 0.85), 320, 2560);
        height = width * 9 / 16;
        if (height > usable.h * 0.9) {
            height = std::max(180, static_cast<int>(usable.h * 0.9));
            width = height * 16 / 9;
        }
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // From here on an early return runs the destructor, which destroys whatever was made and shuts
    // SDL's video down. The error text is copied before that happens.
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->window_ = SDL_CreateWindow("Lorvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL);
    if (!w->window_) {
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // A headless renderer goes first: one thread has one current context, and SDL
    // would not notice EGL taking its place.
    engine::GlRenderer::resetShared();
    SDL_GLContext context = SDL_GL_CreateContext(w->window_);
    if (!context) {
        error = std::string("SDL cannot make an OpenGL 3.3 context for the window: ") + SDL_GetError();
        return nullptr;
    }
    // -1 asks for adaptive vertical sync, which not every driver offers; ordinary sync is the
    // second choice. If both fail, Run's wait still limits the frame rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // The renderer owns the context from here on, so the window must not be destroyed before the
    // renderer is reset.
    engine::GlRenderer::useContext(std::make_unique<SdlGlContext>(w->window_, context));
    if (!engine::GlRenderer::shared().available()) {
        error = "the window cannot draw: " + engine::GlRenderer::shared().unavailableReason();
        return nullptr;
    }
    int ww = width, wh = height;
    // The window manager may not grant the size asked for, so the real one is read back and set as
    // the screen size before the first frame.
    SDL_GetWindowSize(w->window_, &ww, &wh);
    w->Resized(ww, wh);
    SDL_StopTextInput();  // until a text field is clicked
    // The factory holds the bare window pointer, which stays valid because the destructor
    // withdraws the factory before it destroys the window.
    SDL_Window* sdlWindow = w->window_;
    NativeMessages::MessagesPlatformFactory::SetWindowPlatform(
        [sdlWindow] { return std::make_unique<SdlMessagesPlatform>(sdlWindow); });
    NativeMessages::Messages::Reset();
    engine::Log::info("Window opened: " + std::to_string(ww) + "x" + std::to_string(wh));
    return w;
}

// The order matters: the renderer goes first because its context belongs to the window, then the
// message factory that holds the window's pointer, then the window, and SDL itself last.
GameWindow::~GameWindow() {
    // Frames go on headless (a script after the window, tests) on a context of their own.
    engine::GlRenderer::resetShared();
    NativeMessages::MessagesPlatformFactory::SetWindowPlatform(nullptr);
    NativeMessages::Messages::Reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlVideoUp) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
        sdlVideoUp = false;
    }
}

void GameWindow::Resized(int width, int height) {
    // At least 1, so that the divisions here and in ToScreen cannot be by zero.
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
    // Judged by the sizes as they came in, since the stored ones are never below 1.
    minimized_ = width <= 0 || height <= 0;
    // The game's screen is the window, up to the largest frame drawn.
    const double shrink =
        std::min({1.0, static_cast<double>(kMaxFrameSide) / windowWidth_, static_cast<double>(kMaxFrameSide) / windowHeight_});
    // One factor serves both sides, which keeps the proportions: 8192x4608 gives 0.5 and a screen
    // of 4096x2304. The lower limit of 1 is for very thin windows, whose short side could truncate
    // to 0.
    engine::Screen::setSize(std::max(1, static_cast<int>(windowWidth_ * shrink)),
                            std::max(1, static_cast<int>(windowHeight_ * shrink)));
}

// SDL counts y down from the top and the engine counts it up from the bottom. The added half aims
// at the pixel's middle: in a 1280x720 window with an equal screen, (0, 0) becomes (0.5, 719.5).
engine::Vector2 GameWindow::ToScreen(int x, int y) const {
    const float sx = static_cast<float>(engine::Screen::width()) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(engine::Screen::height()) / static_cast<float>(windowHeight_);
    // Points outside the window (a drag that left it) stay on its edge.
    const float cx = std::clamp(static_cast<float>(x) + 0.5f, 0.f, static_cast<float>(windowWidth_));
    const float cy = std::clamp(static_cast<float>(y) + 0.5f, 0.f, static_cast<float>(windowHeight_));
    return {cx * sx, static_cast<float>(engine::Screen::height()) - cy * sy};
}

// The way back flips y again but neither clamps nor removes the half pixel: (0.5, 719.5) becomes
// (0.5, 0.5).
engine::Vector2 GameWindow::ToWindow(engine::Vector2 screen) const {
    const float sx = static_cast<float>(windowWidth_) / static_cast<float>(engine::Screen::width());
    const float sy = static_cast<float>(windowHeight_) / static_cast<float>(engine::Screen::height());
    return {screen.x * sx, (static_cast<float>(engine::Screen::height()) - screen.y) * sy};
}

void GameWindow::Focus(engine::InputField* field) {
    engine::InputField* current = editing_.get();
    // Clicking the field already being edited changes nothing; without this test each click in it
    // would submit its text.
    if (current == field) return;
    if (current) current->submit(current->text());  // leaving a field ends its edit
    editing_ = field;
    // SDL sends text events only while text input is on, so it has to follow the focus.
    if (field)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Touches and input are only recorded here; Frame flushes the touches and steps the game once all
// waiting events are handled.
void GameWindow::HandleEvent(const SDL_Event& e) {
    using engine::TouchPhase;
    switch (e.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                Resized(e.window.data1, e.window.data2);
            // Minimising and losing focus are tracked apart because their events arrive
            // separately, and the game may resume only when both are over.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimized_ = true;
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) minimized_ = false;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                focused_ = false;
                // A press cannot be released where the game no longer sees it: end it now.
                for (int f : {kLeftFinger, kRightFinger})
                    if (touches_.isDown(f)) touches_.add(f, touches_.position(f), TouchPhase::Ended);
            }
            // A window out of sight or without focus is a paused game (minimising usually also takes the focus:
            // one pause, and one return once it is both shown and focused again).
            engine::Application::setPaused(minimized_ || !focused_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also makes up mouse events from touch input; they carry this id and are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const engine::Vector2 p = ToScreen(e.button.x, e.button.y);
            engine::Input::queueMouseMove(p);
            int finger = -1, button = -1;
            // Left and right act both as a finger and as a mouse button. The middle one is a mouse
            // button only, and further buttons do no more than move the pointer.
            if (e.button.button == SDL_BUTTON_LEFT) finger = kLeftFinger, button = 0;
            if (e.button.button == SDL_BUTTON_RIGHT) finger = kRightFinger, button = 1;
            if (e.button.button == SDL_BUTTON_MIDDLE) button = 2;
            if (button >= 0) engine::Input::queueMouseButton(button, down);
            if (finger >= 0) touches_.add(finger, p, down ? TouchPhase::Began : TouchPhase::Ended);
            if (down && finger == kLeftFinger) {
                // The cast gives null for another control or for empty space, so a click there
                // ends the current edit.
                auto* field = dynamic_cast<engine::InputField*>(engine::EventSystem::selectableAt(p));
                Focus(field && field->isInteractableInHierarchy() ? field : nullptr);
            }
            // Capture keeps motion and release events coming when a drag leaves the window. It is
            // given up only once neither finger is down.
            if (down) SDL_CaptureMouse(SDL_TRUE);
            if (!down && !touches_.isDown(kLeftFinger) && !touches_.isDown(kRightFinger)) SDL_CaptureMouse(SDL_FALSE);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const engine::Vector2 p = ToScreen(e.motion.x, e.motion.y);
            engine::Input::queueMouseMove(p);
            // Without a held button the pointer only hovers, so no touch moves. With both held,
            // both fingers follow the same point.
            for (int f : {kLeftFinger, kRightFinger})
                if (touches_.isDown(f)) touches_.add(f, p, TouchPhase::Moved);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.y == 0) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            // The step grows with the screen: 40 per notch at a height of 1000, 28.8 at 720. A
            // pinch there starts 180 apart, and its first notch upwards makes that 208.8. The gap
            // is held at 10 or more, so the fingers never meet or cross.
            const float gapStep = 40.f * static_cast<float>(engine::Screen::height()) / 1000.f;
            if (!pinching_) {
                pinching_ = true;
                // The centre is fixed at the first notch; moving the pointer later in the same
                // pinch does not shift it.
                pinchCentre_ = ToScreen(mx, my);
                pinchGap_ = 0.25f * static_cast<float>(engine::Screen::height());
                touches_.add(kPinchFingerA, pinchCentre_ - engine::Vector2{pinchGap_ * 0.5f, 0}, TouchPhase::Began);
                touches_.add(kPinchFingerB, pinchCentre_ + engine::Vector2{pinchGap_ * 0.5f, 0}, TouchPhase::Began);
            }
            // Wheel up spreads the fingers (zoom in).
            pinchGap_ = std::max(10.f, pinchGap_ + gapStep * static_cast<float>(e.wheel.y));
            touches_.add(kPinchFingerA, pinchCentre_ - engine::Vector2{pinchGap_ * 0.5f, 0}, TouchPhase::Moved);
            touches_.add(kPinchFingerB, pinchCentre_ + engine::Vector2{pinchGap_ * 0.5f, 0}, TouchPhase::Moved);
            // Each notch restarts the wait after which EndPinchIfIdle lifts the fingers.
            pinchIdle_ = 0.0;
            break;
        }
        // Typed text, which SDL gives as UTF-8, goes to the end of the field.
        case SDL_TEXTINPUT:
            if (engine::InputField* field = editing_.get()) field->setText(field->text() + e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Editing comes before the repeat test below, so a held Backspace keeps deleting.
            if (engine::InputField* field = editing_.get(); field && e.type == SDL_KEYDOWN) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) field->setText(withoutLastCharacter(field->text()));
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) Focus(nullptr);
            }
            // The game is told of a press once; the repeats of a held key stop here.
            if (e.key.repeat) break;
            const std::string name = keyName(e.key.keysym.sym);
            if (!name.empty()) engine::Input::queueKey(name, e.type == SDL_KEYDOWN);
            break;
        }
        default: break;
    }
}

bool GameWindow::HandleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    return !closed_;
}

// A wheel has no release event, so a quarter of a second without a notch stands for it. The
// fingers lift where they last were, and the next notch can start a new pinch at a new centre.
void GameWindow::EndPinchIfIdle() {
    if (!pinching_ || pinchIdle_ < 0.25) return;
    touches_.add(kPinchFingerA, pinchCentre_ - engine::Vector2{pinchGap_ * 0.5f, 0}, engine::TouchPhase::Ended);
    touches_.add(kPinchFingerB, pinchCentre_ + engine::Vector2{pinchGap_ * 0.5f, 0}, engine::TouchPhase::Ended);
    pinching_ = false;
}

void GameWindow::Present() {
    // A minimised window neither draws nor counts a frame.
    if (minimized_) return;
    engine::GlRenderer& renderer = SharedFrameRenderer();
    renderer.draw();
    int pw = windowWidth_, ph = windowHeight_;
    // On a high-density display the drawable can have more pixels than the window's size says, and
    // the picture must fill the drawable.
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    renderer.present(pw, ph);
    SDL_GL_SwapWindow(window_);
    ++framesShown_;
}

// Events come first and the flush comes just before the step, so that the step can see this
// frame's touches. A quit requested during the step returns before Present, so that frame is not
// shown.
bool GameWindow::Frame(double seconds) {
    if (!HandleEvents()) return false;
    pinchIdle_ += seconds;
    EndPinchIfIdle();
    touches_.flush();
    engine::Runtime::instance().step(seconds);
    if (engine::Application::quitRequested()) return false;
    Present();
    return !closed_;
}

// Whichever limit is reached first ends the loop; without limits it runs until Frame returns
// false. Both are tested before a frame, so a limit of 0 shows none.
void GameWindow::Run(std::optional<double> seconds, std::optional<long> frames) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    auto last = start;
    long count = 0;
    while (true) {
        if (frames && count >= *frames) break;
        if (seconds && std::chrono::duration<double>(clock::now() - start).count() >= *seconds) break;
        // Taken before the frame runs, so the next difference also includes this frame's drawing
        // and waiting.
        const auto now = clock::now();
        // Real time steps the clocks; a stall (a dragged window) counts as a quarter second at most.
        const double dt = count == 0 ? kFrameSeconds
                                     : std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, 0.25);
        last = now;
        if (!Frame(dt)) break;
        ++count;
        // Without vertical sync (some drivers), wait out the rest of the frame.
        const double spent = std::chrono::duration<double>(clock::now() - now).count();
        // A frame done in 4 ms sleeps for about 12.7 ms more. When vertical sync has already held
        // the frame that long, there is no sleep.
        if (spent < kFrameSeconds) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds - spent));
    }
}

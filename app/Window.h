#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/TouchQueue.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_controls.h"

struct SDL_Window;
union SDL_Event;

// The game in an SDL2 window: the frame drawn by the shared renderer on the
// window's OpenGL context (the desktop's GPU),
// mouse and keys turned into the game's input, the screen size following the
// window. The left button is a finger, the right button a finger that orbits
// and pans, the wheel a two-finger pinch. A click on a text field lets the
// keyboard type into it until Return or a click elsewhere ends the edit.
class GameWindow {
public:
    // Opens a landscape 16:9 window that fits the display (or of the given size),
    // resizable to any shape, drawn through OpenGL; nullptr with `error` set when
    // no window or no OpenGL context can be had.
    static std::unique_ptr<GameWindow> Open(std::string& error, int width = 0, int height = 0);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // True when the environment names a display (X11 or Wayland).
    static bool DisplayAvailable();

    // Handles every pending window event; false once the window was closed.
    bool HandleEvents();
    // One frame: the events, a game frame of `seconds`, the picture shown.
    // False once the window was closed or the game asked to quit.
    bool Frame(double seconds);
    // Frames in real time until the window closes, the game quits, or the
    // given real time or frame count has passed.
    void Run(std::optional<double> seconds, std::optional<long> frames);

    // A window point (pixels from the top-left) as a screen point (lower-left origin).
    engine::Vector2 ToScreen(int x, int y) const;
    // A screen point as a window point.
    engine::Vector2 ToWindow(engine::Vector2 screen) const;
    // The window's SDL handle (tests push events to it).
    SDL_Window* Handle() const { return window_; }
    // Frames shown so far.
    long FramesShown() const { return framesShown_; }
    // The text field the keyboard types into, or nullptr.
    engine::InputField* EditedField() const { return editing_.get(); }

private:
    GameWindow() = default;
    void HandleEvent(const SDL_Event& e);
    void Resized(int width, int height);
    void Present();
    void EndPinchIfIdle();
    void Focus(engine::InputField* field);

    SDL_Window* window_ = nullptr;
    int windowWidth_ = 1, windowHeight_ = 1;
    bool closed_ = false;
    bool minimized_ = false;
    // Whether the window has the keyboard focus; with `minimized_` it makes the application's pause.
    bool focused_ = true;
    long framesShown_ = 0;
    TouchQueue touches_;
    // The pinch the wheel makes: two fingers about the mouse, apart by `pinchGap`.
    bool pinching_ = false;
    float pinchGap_ = 0.f;
    engine::Vector2 pinchCentre_;
    double pinchIdle_ = 0.0;
    engine::Ref<engine::InputField> editing_;
};

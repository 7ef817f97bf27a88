#pragma once
// Touches, mouse and keyboard as the frame sees them. The driver (or a window
// front end) queues events between frames; at the start of every frame they
// become the frame's state.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Phase of a touch in the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen.
struct Touch {
    int fingerId = 0;          ///< stable id while the finger is down
    Vector2 position;          ///< screen point in pixels (lower-left origin)
    Vector2 deltaPosition;     ///< movement since the last frame
    TouchPhase phase = TouchPhase::Began;  ///< what happened this frame
};

/// Input state of the current frame (all static).
class Input {
public:
    /// Number of touches this frame.
    static int touchCount() { return static_cast<int>(touches_.size()); }
    /// The touch at `index` (0 .. touchCount()-1).
    static const Touch& getTouch(int index) { return touches_.at(static_cast<std::size_t>(index)); }
    /// All touches this frame.
    static const std::vector<Touch>& touches() { return touches_; }
    /// Mouse position in screen pixels.
    static Vector2 mousePosition() { return mousePosition_; }
    /// Whether a mouse button (0 left, 1 right, 2 middle) is held this frame.
    static bool getMouseButton(int button);
    /// Whether a mouse button went down this frame.
    static bool getMouseButtonDown(int button);
    /// Whether a mouse button went up this frame.
    static bool getMouseButtonUp(int button);
    /// Whether a key (by name, e.g. "Escape", "Space", "A") is held this frame.
    static bool getKey(const std::string& name);
    /// Whether a key went down this frame.
    static bool getKeyDown(const std::string& name);
    /// Whether a key went up this frame.
    static bool getKeyUp(const std::string& name);

    /// Queues a touch event for the next frame (finger 0 unless given).
    static void queueTouch(Vector2 position, TouchPhase phase, int fingerId = 0);
    /// Queues a mouse move for the next frame.
    static void queueMouseMove(Vector2 position);
    /// Queues a mouse button change for the next frame.
    static void queueMouseButton(int button, bool down);
    /// Queues a key press (down this frame, up the next) for the next frame.
    static void queueKeyPress(const std::string& name);
    /// Queues a key change for the next frame.
    static void queueKey(const std::string& name, bool down);

    /// Turns the queued events into this frame's state (called by the frame loop).
    static void beginFrame();
    /// Forgets all state and queued events (tests).
    static void reset();

private:
    static std::vector<Touch> touches_;
    static Vector2 mousePosition_;
};

}  // namespace engine

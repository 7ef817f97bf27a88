#pragma once
#include "engine/scene/input.h"

// The primary pointer of the catch scene: the first touch, else the left mouse button.
struct CatchPointer {
    /// It went down in this frame.
    static bool Down() {
        if (engine::Input::touchCount() > 0) return engine::Input::getTouch(0).phase == engine::TouchPhase::Began;
        return engine::Input::getMouseButtonDown(0);
    }
    /// It was released in this frame.
    static bool Released() {
        if (engine::Input::touchCount() > 0) {
            const auto phase = engine::Input::getTouch(0).phase;
            return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
        }
        return engine::Input::getMouseButtonUp(0);
    }
    /// A touch is down or the button is held.
    static bool Held() { return engine::Input::touchCount() > 0 || engine::Input::getMouseButton(0); }
    /// Where it is, in screen pixels from the lower left.
    static engine::Vector2 Position() {
        return engine::Input::touchCount() > 0 ? engine::Input::getTouch(0).position : engine::Input::mousePosition();
    }
};

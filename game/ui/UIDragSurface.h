#pragma once
#include <functional>

#include "engine/ui/ui_controls.h"

// A control that takes the presses on its graphic and hands each movement of the finger that went down
// on it on, in screen pixels (a tray that scrolls under the finger, say).
class UIDragSurface : public engine::Selectable {
public:
    std::function<void(engine::Vector2 delta)> onDragged;

protected:
    void onDrag(const engine::PointerEvent& e) override {
        if (onDragged) onDragged(e.delta);
    }
};

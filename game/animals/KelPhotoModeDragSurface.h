#pragma once
#include <functional>

#include "engine/ui/ui_controls.h"

// The full-screen drag surface of photo mode: hands each drag movement on.
class KelPhotoModeDragSurface : public engine::Selectable {
public:
    // Set once; a later set-up keeps the first handler.
    std::function<void(const engine::PointerEvent&)> onDragged;

protected:
    void onDrag(const engine::PointerEvent& e) override {
        if (onDragged) onDragged(e);
    }
};

#pragma once

namespace BUI {

// How UIMasterCanvas::Show treats the canvases already visible.
enum class ShowCanvasMode {
    Additive = 0,
    SingleSync = 1,
    SingleAsync = 2,
};

}  // namespace BUI

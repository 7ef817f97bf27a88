#pragma once
// The size of the screen in pixels; settable, since there is no window headless.

namespace engine {

/// Screen size in pixels (all static). Screen points count from the lower-left corner.
class Screen {
public:
    /// Width in pixels (default 1920).
    static int width() { return width_; }
    /// Height in pixels (default 1080).
    static int height() { return height_; }
    /// Sets the size (values below 1 are taken as 1).
    static void setSize(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }
    /// Back to 1920 x 1080 (tests).
    static void reset() { setSize(1920, 1080); }

private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
};

}  // namespace engine

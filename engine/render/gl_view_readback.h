#pragma once
// The GPU side of a PendingView: the view's own target, the pixel buffer the
// driver reads it back into, and the fence that says when it has.
#include <epoxy/gl.h>

#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl_target.h"
#include "engine/render/texture.h"

namespace engine {

class GlContext;

namespace gl {

/// One off-screen view on its way back. Its renderer keeps a weak handle and
/// lets go of its GPU objects when the renderer goes first; it then arrives as
/// its sky colour.
struct ViewReadback {
    /// The renderer's context and its spare targets; nullptr once the renderer is gone.
    GlContext* context = nullptr;
    std::vector<Target>* spares = nullptr;
    /// The target the view was drawn into, the pixel buffer it is read into, and the fence after the draw
    /// (before `reading`) or after the read (once `reading`).
    Target target;
    GLuint buffer = 0;
    GLsync fence = nullptr;
    bool reading = false;
    /// The view's size and background.
    int width = 1, height = 1;
    Color sky;
    /// The pixels, once arrived.
    Texture2D pixels;
    bool done = false;

    ViewReadback() = default;
    ViewReadback(const ViewReadback&) = delete;
    ViewReadback& operator=(const ViewReadback&) = delete;
    /// Lets go of the GPU objects of a render that has not arrived.
    ~ViewReadback() { release(); }

    /// True when the pixels are here; asks the fences without waiting, or waits for them when `block`.
    /// A view found drawn has its samples averaged and read into the pixel buffer.
    bool poll(bool block);
    /// Lets go of the GPU objects (the target goes back to the spares).
    void release();
    /// The renderer is gone: the GPU objects went with its context; the view arrives as its sky.
    void lose();
};

}  // namespace gl
}  // namespace engine

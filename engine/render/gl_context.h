#pragma once
// Where OpenGL draws: a context made current before the renderer touches the
// GPU. Headless, it is an EGL context without a display (Mesa's surfaceless
// platform, or an EGL device); the window supplies its own.
#include <memory>
#include <string>

namespace engine {

/// An OpenGL 3.3 core context.
class GlContext {
public:
    virtual ~GlContext() = default;
    /// Makes the context current on this thread; false when it cannot be.
    virtual bool makeCurrent() = 0;
    /// "OpenGL <version>, <renderer>" of the current context (make it current first).
    static std::string describeCurrent();

    /// A context without a display or window, drawing only into render targets;
    /// nullptr with `error` set when none can be made on this machine.
    static std::unique_ptr<GlContext> headless(std::string* error = nullptr);
};

}  // namespace engine

/*
 * Creates an OpenGL 3.3 core context through EGL without a window and wraps it in a GlContext.
 * GlContext::headless takes an initialised display from headlessDisplay, creates the context on it
 * and makes it current on the calling thread, so that a non-null result is ready for drawing. A
 * step that fails ends the attempt with nullptr and a reason for the caller. The wrapper owns the
 * context alone and leaves the display initialised.
 */
#include "engine/render/gl_context.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <vector>

namespace engine {

namespace {

class EglContext final : public GlContext {
public:
    EglContext(EGLDisplay display, EGLContext context) : display_(display), context_(context) {}
    ~EglContext() override {
        // Unbound first, because EGL puts off destroying a context while it is still current on a
        // thread.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        eglReleaseThread();  // so that the thread may take a window's context next
        // The display stays initialised: EGL shares one per process, and terminating
        // it would unload the driver under any other context still using it.
    }
    bool makeCurrent() override {
        // A context already bound to this thread skips the switch, so that repeated calls cost
        // only a query.
        return eglGetCurrentContext() == context_ ||
               eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
    }

private:
    EGLDisplay display_;
    EGLContext context_;
};

// A null list, as eglQueryString gives on failure, counts as having no extensions.
bool hasExtension(const char* list, const char* name) { return list && epoxy_extension_in_string(list, name); }

// A display to draw without a window: Mesa's surfaceless platform first, then the first EGL device.
EGLDisplay headlessDisplay() {
    // Asked of EGL_NO_DISPLAY, this lists the client extensions, which can be read before any
    // display exists.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(client, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // A display that does not initialise is passed over, and the devices below are tried.
        if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    }
    if (hasExtension(client, "EGL_EXT_device_enumeration") && hasExtension(client, "EGL_EXT_platform_device")) {
        EGLDeviceEXT devices[8];
        EGLint count = 0;
        if (eglQueryDevicesEXT(8, devices, &count))
            for (EGLint i = 0; i < count; ++i) {
                EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
                if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
            }
    }
    return EGL_NO_DISPLAY;
}

}  // namespace

std::string GlContext::describeCurrent() {
    const auto text = [](GLenum what) {
        // glGetString may give null when no context is current, and a std::string must not be
        // built from null.
        const auto* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "unknown");
    };
    return "OpenGL " + text(GL_VERSION) + ", " + text(GL_RENDERER);
}

std::unique_ptr<GlContext> GlContext::headless(std::string* error) {
    const auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return std::unique_ptr<GlContext>{};
    };
    EGLDisplay display = headlessDisplay();
    if (display == EGL_NO_DISPLAY) return fail("no EGL display without a window (surfaceless or device platform)");
    // The bound API decides what eglCreateContext makes. It belongs to the thread and starts as
    // OpenGL ES, so this comes first.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        eglTerminate(display);
        return fail("EGL offers no desktop OpenGL");
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &configs);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // With no matching config the context is tried without one; makeCurrent binds no surface that
    // it would have to match.
    EGLContext context = eglCreateContext(display, configs > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        return fail("EGL cannot make an OpenGL 3.3 core context");
    }
    auto out = std::make_unique<EglContext>(display, context);
    // On failure `out` goes out of scope here, and its destructor destroys the context.
    if (!out->makeCurrent()) return fail("EGL cannot make its OpenGL context current");
    return out;
}

}  // namespace engine

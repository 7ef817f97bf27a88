#include "engine/render/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/gl_gpu.h"
#include "engine/render/gl_view_readback.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"

namespace engine {

using namespace gl;

namespace {
// True for Mesa's renderers on the CPU, which pay for every sample of every pixel.
bool softwareRenderer(const std::string& description) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "SWR"})
        if (description.find(name) != std::string::npos) return true;
    return false;
}
}  // namespace

GlRenderer::GlRenderer() : GlRenderer(nullptr, "") {}

GlRenderer::GlRenderer(std::unique_ptr<GlContext> context, const std::string& reason) {
    static std::uint64_t made = 0;
    serial_ = ++made;
    for (const auto& file : FontSet::systemFontFiles()) fonts_.addFace(file);
    if (!context) {
        if (!reason.empty()) {
            reason_ = reason;
            return;
        }
        context = GlContext::headless(&reason_);
        if (!context) return;
    }
    if (!context->makeCurrent()) {
        reason_ = "the OpenGL context cannot be made current";
        return;
    }
    context_ = std::move(context);
    auto gpu = std::make_unique<Gpu>();
    gpu->texturesUploaded = &texturesUploaded_;
    gpu->meshesUploaded = &meshesUploaded_;
    if (!gpu->setUp(reason_)) return;
    gpu_ = std::move(gpu);
    reason_.clear();
    description_ = GlContext::describeCurrent();
    frameSamples_ = softwareRenderer(description_) ? 1 : kSamples;
    prepareShaders();
}

GlRenderer::~GlRenderer() {
    // Views still on their way lose their GPU objects with the renderer and arrive as their sky.
    for (const auto& weak : readbacks_)
        if (auto readback = weak.lock(); readback && !readback->done) {
            readback->release();
            readback->lose();
        }
    const bool current = context_ && context_->makeCurrent();
    if (current) {
        for (gl::Target& t : spareTargets_) t.release();
        if (preparing_) preparing_->release();
    }
    // Without its context the GPU objects went with it: only the memory is let go.
    if (gpu_ && !current) gpu_->contextLost = true;
    gpu_.reset();
}

bool GlRenderer::loadSprites(const std::string& json, std::string* error) { return sprites_.load(json, error); }

bool GlRenderer::loadSpriteResource(std::string* error) {
    const auto text = Resources::loadText("sprites");
    if (!text) {
        if (error) *error = "no sprite descriptions (sprites.json) in the resources folder";
        return false;
    }
    return sprites_.load(*text, error);
}

Camera* GlRenderer::viewCamera() {
    Camera* best = nullptr;
    for (Camera* c : Camera::allCameras()) {
        if (!c->isBase() || c->hasTarget()) continue;
        if (!best || c->depth() > best->depth()) best = c;
    }
    return best;
}

namespace {
std::unique_ptr<GlRenderer>& sharedSlot() {
    static std::unique_ptr<GlRenderer> renderer;
    return renderer;
}
}  // namespace

GlRenderer& GlRenderer::shared() {
    auto& slot = sharedSlot();
    if (!slot) {
        slot = std::make_unique<GlRenderer>();
        if (slot->available())
            Log::info("Renderer: " + slot->description());
        else
            Log::warning("No OpenGL: " + slot->unavailableReason() + "; the game runs without pictures");
    }
    return *slot;
}

void GlRenderer::resetShared() { sharedSlot().reset(); }

void GlRenderer::useContext(std::unique_ptr<GlContext> context) {
    auto& slot = sharedSlot();
    slot.reset();
    const bool given = context != nullptr;
    slot = std::make_unique<GlRenderer>(std::move(context), given ? "" : "no OpenGL context");
    if (slot->available())
        Log::info("Renderer: " + slot->description());
    else
        Log::warning("No OpenGL: " + slot->unavailableReason() + "; the game runs without pictures");
}

void GlRenderer::draw() {
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    graphicsDrawn_ = 0;
    lastCamera_ = viewCamera();
    if (!gpu_ || !context_->makeCurrent()) return;
    Gpu& g = *gpu_;
    g.sweep();
    g.frameTarget.ensure(w, h, frameSamples_);
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameTarget.drawFbo());
    glViewport(0, 0, w, h);
    // The 3D view's shaders write sRGB values themselves (the target holds them as
    // they are, far cheaper for a software renderer than converting each sample).
    glDisable(GL_FRAMEBUFFER_SRGB);
    drawScene(lastCamera_, w, h, sky, true, true);
    g.frameTarget.resolve();
    // The interface goes over the resolved picture: its rectangles are axis-aligned and its
    // pictures smooth their own edges, so it needs no samples of its own.
    glBindFramebuffer(GL_FRAMEBUFFER, g.frameTarget.fbo);
    glEnable(GL_FRAMEBUFFER_SRGB);  // the interface blends in linear light
    drawInterface(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

const RgbaImage& GlRenderer::render() {
    draw();
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    if (frame_.width() != w || frame_.height() != h) frame_.resize(w, h);
    if (!gpu_) return frame_;
    Gpu& g = *gpu_;
    g.readback.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.frameTarget.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, g.readback.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // OpenGL's rows run from the bottom; the frame's from the top.
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = g.readback.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
        Rgba32* dst = frame_.row(y);
        for (int x = 0; x < w; ++x) dst[x] = makeRgba(src[4 * x], src[4 * x + 1], src[4 * x + 2], 255);
    }
    return frame_;
}

void GlRenderer::present(int width, int height) {
    if (!gpu_ || !gpu_->frameTarget.fbo || !context_->makeCurrent()) return;
    const Target& t = gpu_->frameTarget;
    glDisable(GL_FRAMEBUFFER_SRGB);  // the picture already holds sRGB values
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      t.width == width && t.height == height ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Texture2D GlRenderer::renderView(const Camera& camera, int width, int height, Color skyColour, bool drawGround) {
    width = std::max(1, width);
    height = std::max(1, height);
    Texture2D out(width, height, {skyColour.r, skyColour.g, skyColour.b, 1.f});
    if (!gpu_ || !context_->makeCurrent()) return out;
    Gpu& g = *gpu_;
    g.viewTarget.ensure(width, height, kSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, g.viewTarget.drawFbo());
    glViewport(0, 0, width, height);
    glDisable(GL_FRAMEBUFFER_SRGB);
    drawScene(&camera, width, height, skyColour, drawGround, false);
    g.viewTarget.resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.viewTarget.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Texture rows run from the bottom up, as OpenGL reads them.
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, out.data().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return out;
}

std::vector<gl::Target>::iterator GlRenderer::spareTarget(int width, int height) {
    return std::find_if(spareTargets_.begin(), spareTargets_.end(), [&](const gl::Target& t) {
        return t.width == width && t.height == height && t.samples == gl::kSamples;
    });
}

PendingView GlRenderer::renderViewLater(const Camera& camera, int width, int height, Color skyColour,
                                        bool drawGround) {
    auto readback = std::make_shared<gl::ViewReadback>();
    readback->width = width = std::max(1, width);
    readback->height = height = std::max(1, height);
    readback->sky = skyColour;
    if (!gpu_ || !context_->makeCurrent()) {
        readback->lose();
        return PendingView(std::move(readback));
    }
    // A target of its own, so that the next view or frame does not wait for this one: a spare of its size
    // when there is one.
    gl::Target& target = readback->target;
    const auto spare = spareTarget(width, height);
    if (spare != spareTargets_.end()) {
        target = *spare;
        spareTargets_.erase(spare);
    } else {
        target.ensure(width, height, gl::kSamples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.drawFbo());
    glViewport(0, 0, width, height);
    glDisable(GL_FRAMEBUFFER_SRGB);
    drawScene(&camera, width, height, skyColour, drawGround, false);
    // The samples are averaged and read back once the driver has drawn them (see ViewReadback::poll):
    // a software renderer averages them on the spot, so here it would wait for the whole view.
    readback->fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();  // the driver starts on it now, not at the next frame
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    readback->context = context_.get();
    readback->spares = &spareTargets_;
    std::erase_if(readbacks_, [](const std::weak_ptr<gl::ViewReadback>& w) { return w.expired(); });
    readbacks_.push_back(readback);
    return PendingView(std::move(readback));
}

int GlRenderer::viewsInFlight() const {
    int n = 0;
    for (const auto& weak : readbacks_)
        if (auto readback = weak.lock(); readback && !readback->done) ++n;
    return n;
}

bool GlRenderer::prepareViewTarget(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (spareTarget(width, height) != spareTargets_.end()) return true;
    if (!gpu_ || !context_->makeCurrent()) return false;
    if (!preparing_) preparing_ = std::make_unique<gl::Target>();
    const bool ready = preparing_->ensureStep(width, height, gl::kSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (!ready) return false;
    spareTargets_.push_back(*preparing_);
    preparing_.reset();
    return true;
}

}  // namespace engine

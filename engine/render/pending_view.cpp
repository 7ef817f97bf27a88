#include "engine/render/pending_view.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_view_readback.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

namespace engine {

namespace gl {

namespace {
// Targets kept for the next views once theirs have arrived (a photo's is large: the oldest beyond these go).
constexpr std::size_t kSpareTargets = 4;
// How long a view that must be had now waits for the driver before it is given up (nanoseconds).
constexpr GLuint64 kWaitLimit = 10'000'000'000ull;
// How long a look at a view's fence may wait (nanoseconds): as good as not at all.
constexpr GLuint64 kPollWait = 1;
}  // namespace

bool ViewReadback::poll(bool block) {
    if (done) return true;
    if (!context || !fence || !context->makeCurrent()) {
        lose();
        return true;
    }
    // False while the fence is not passed; a fence that never passes gives the view up.
    const auto passed = [&] {
        // Asked without waiting with the shortest wait there is: Mesa's software renderer answers a wait of
        // none from a state its threads never set for some fences, so that they would never pass.
        const GLenum state = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, block ? kWaitLimit : kPollWait);
        if (state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED) return true;
        if (state == GL_TIMEOUT_EXPIRED && !block) return false;
        Log::warning("An off-screen view never came back from the driver; it shows its background");
        release();
        lose();
        return false;
    };
    if (!reading) {
        if (!passed()) return done;
        // Drawn: its samples averaged into the picture and read into the pixel buffer, behind a second fence.
        glDeleteSync(fence);
        target.resolve();
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
        glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(width) * height * 3, nullptr, GL_STREAM_READ);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Texture rows run from the bottom up, as OpenGL reads them.
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        reading = true;
    }
    if (!passed()) return done;
    pixels = Texture2D(width, height);
    const std::size_t size = pixels.data().size();
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    if (const void* mapped = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(size), GL_MAP_READ_BIT)) {
        std::memcpy(pixels.data().data(), mapped, size);
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    } else {
        pixels.fill(sky);
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    release();
    done = true;
    return true;
}

void ViewReadback::release() {
    if (context && context->makeCurrent()) {
        if (fence) glDeleteSync(fence);
        if (buffer) glDeleteBuffers(1, &buffer);
        if (target.fbo && spares) {
            spares->push_back(target);
            if (spares->size() > kSpareTargets) {
                spares->front().release();
                spares->erase(spares->begin());
            }
        } else if (target.fbo) {
            target.release();
        }
    }
    fence = nullptr;
    buffer = 0;
    target = {};
}

void ViewReadback::lose() {
    context = nullptr;
    spares = nullptr;
    fence = nullptr;
    buffer = 0;
    target = {};
    if (!done) pixels = Texture2D(width, height, {sky.r, sky.g, sky.b, 1.f});
    done = true;
}

}  // namespace gl

PendingView::~PendingView() = default;

PendingView::PendingView(PendingView&& other) noexcept : readback_(std::move(other.readback_)) {}

PendingView& PendingView::operator=(PendingView&& other) noexcept {
    if (this != &other) readback_ = std::move(other.readback_);
    return *this;
}

bool PendingView::pending() const { return readback_ && !readback_->poll(false); }

bool PendingView::arrived() { return readback_ && readback_->poll(false); }

Texture2D PendingView::wait() {
    if (!readback_) return {};
    readback_->poll(true);
    Texture2D out = std::move(readback_->pixels);
    readback_.reset();
    return out;
}

Texture2D PendingView::take() {
    if (!arrived()) return {};
    Texture2D out = std::move(readback_->pixels);
    readback_.reset();
    return out;
}

void PendingView::drop() { readback_.reset(); }

// ---- deliveries ----

namespace {
struct Delivery {
    PendingView view;
    Ref<const Component> owner;
    std::function<void(Texture2D)> arrived;
};

std::vector<Delivery>& deliveries() {
    static std::vector<Delivery> list;
    return list;
}

// The frame hook that delivers, added with the first view (the runtime keeps its hooks for the process).
void hookIntoFrames() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Runtime::instance().addHook(FramePhase::BeforeFrame, [] { ViewDeliveries::deliver(); });
    // A reset takes every scene's objects: their views go unread with them.
    Runtime::addResetListener([] { std::erase_if(deliveries(), [](const Delivery& d) { return !d.owner; }); });
}
}  // namespace

void ViewDeliveries::add(PendingView view, const Component& owner, std::function<void(Texture2D)> arrived) {
    if (!view.valid()) return;
    hookIntoFrames();
    deliveries().push_back({std::move(view), Ref<const Component>(&owner), std::move(arrived)});
}

void ViewDeliveries::deliver() {
    auto& list = deliveries();
    if (list.empty()) return;
    // Taken out first: an owner's call may ask for another view.
    std::vector<Delivery> due;
    for (auto it = list.begin(); it != list.end();) {
        if (!it->owner) {
            it = list.erase(it);  // dropped unread
        } else if (it->view.arrived()) {
            due.push_back(std::move(*it));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    for (Delivery& d : due)
        if (d.owner && d.arrived) d.arrived(d.view.take());
}

std::size_t ViewDeliveries::waiting() { return deliveries().size(); }

}  // namespace engine

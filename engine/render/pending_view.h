#pragma once
// A camera's view rendered off-screen without waiting for it: drawn when asked
// for, its pixels read back when the driver is done with them.
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace engine {

class Component;

namespace gl {
struct ViewReadback;
}

/// The pixels of one off-screen view on their way back from the driver (see
/// `renderCameraLater`). The view was drawn as the scene stood when it was asked
/// for; what changes in the scene afterwards does not show. One owner: moving
/// hands the render over; destroying or dropping it lets it go unread.
class PendingView {
public:
    /// None: nothing is on its way.
    PendingView() = default;
    /// Drops a render that has not arrived (its pixels are never read).
    ~PendingView();
    PendingView(PendingView&& other) noexcept;
    /// Drops what it held, then takes over `other`'s render.
    PendingView& operator=(PendingView&& other) noexcept;
    PendingView(const PendingView&) = delete;
    PendingView& operator=(const PendingView&) = delete;

    /// True while it holds a render, arrived or not (false for none, after `take`, `wait` or `drop`).
    bool valid() const { return readback_ != nullptr; }
    /// True while it holds a render whose pixels have not arrived yet (asks the driver without waiting).
    bool pending() const;
    /// True once the pixels are here: asks the driver without waiting; the first true reads them back.
    /// A render whose renderer went first arrives as its sky colour.
    bool arrived();
    /// The pixels, waiting for the driver when they have not arrived; empties the view. None: an empty texture.
    Texture2D wait();
    /// The pixels when they have arrived (empties the view), else an empty texture (the view keeps waiting).
    Texture2D take();
    /// Lets the render go unread.
    void drop();

private:
    friend class GlRenderer;
    explicit PendingView(std::shared_ptr<gl::ViewReadback> readback) : readback_(std::move(readback)) {}
    std::shared_ptr<gl::ViewReadback> readback_;
};

/// Hands views that arrive to their owners, once a frame (before the frame's
/// updates), for owners that would rather be called than ask.
class ViewDeliveries {
public:
    /// `arrived` gets `view`'s pixels in the first frame that finds them there, while `owner` lives; a view
    /// whose owner has gone by then is dropped unread and `arrived` is never called. A view that holds no
    /// render is not kept.
    static void add(PendingView view, const Component& owner, std::function<void(Texture2D)> arrived);
    /// Calls the owners of the views that have arrived and drops those whose owner has gone.
    static void deliver();
    /// Views still waiting for their pixels or their frame.
    static std::size_t waiting();
};

}  // namespace engine

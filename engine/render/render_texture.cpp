/*
 * Forwards to the one shared GlRenderer, so these functions keep no state of their own.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gl_renderer.h"

namespace engine {

Texture2D renderCamera(const Camera& camera, int width, int height, Color sky) {
    return GlRenderer::shared().renderView(camera, width, height, sky);
}

PendingView renderCameraLater(const Camera& camera, int width, int height, Color sky) {
    return GlRenderer::shared().renderViewLater(camera, width, height, sky);
}

// The four-argument overload draws the view now; only the handing over of its pixels is queued,
// with ViewDeliveries.
void renderCameraLater(const Camera& camera, int width, int height, Color sky, const Component& owner,
                       std::function<void(Texture2D)> arrived) {
    ViewDeliveries::add(renderCameraLater(camera, width, height, sky), owner, std::move(arrived));
}

bool prepareCameraLater(int width, int height) { return GlRenderer::shared().prepareViewTarget(width, height); }

}  // namespace engine

/*
 * Renders a camera's view by passing the request unchanged to the shared GlRenderer.
 */
#include "engine/render_texture.h"

#include "engine/gl_renderer.h"

namespace engine {

Texture2D renderCamera(const Camera& camera, int width, int height, Color sky) {
    return GlRenderer::shared().renderView(camera, width, height, sky);
}

}  // namespace engine

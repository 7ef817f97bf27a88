#include "engine/render/render_texture.h"

#include "engine/render/gl_renderer.h"

namespace engine {

Texture2D renderCamera(const Camera& camera, int width, int height, Color sky) {
    return GlRenderer::shared().renderView(camera, width, height, sky);
}

}  // namespace engine

#pragma once
// Rendering a camera's view into a texture: a small software rasteriser that
// draws every visible renderer's shape in its flat colour.
#include "engine/camera.h"
#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

/// The background colour of a rendered view when none is given.
inline constexpr Color kDefaultSkyColor{0.53f, 0.72f, 0.9f, 1.f};

/// What `camera` sees, as a `width` x `height` texture (sizes below 1 are taken
/// as 1). The view is cleared to `sky`; then every enabled renderer on an active
/// object of the loaded scenes is drawn in its colour where its shape is the
/// nearest one in view between the near and far clip planes. The projection is
/// the camera's (field of view or orthographic size, pose from its transform)
/// with the aspect of the texture; the texture's pixel (0, 0) is the view's
/// lower-left corner. Shapes are opaque and unlit.
/// Only the pixels that a renderer's box can cover are tested against it.
Texture2D renderCamera(const Camera& camera, int width, int height, Color sky = kDefaultSkyColor);

/// The same picture computed the plain way, every pixel's ray against every
/// renderer; far slower. Tests hold `renderCamera` to it.
Texture2D renderCameraReference(const Camera& camera, int width, int height, Color sky = kDefaultSkyColor);

}  // namespace engine

#pragma once
// Rendering a camera's view into a texture, by the game's renderer (see GlRenderer):
// at once, or without waiting for the driver.
#include <functional>

#include "engine/core/math.h"
#include "engine/render/pending_view.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"

namespace engine {

class Component;

/// The background colour of a rendered view when none is given.
inline constexpr Color kDefaultSkyColor{0.53f, 0.72f, 0.9f, 1.f};

/// What `camera` sees, as a `width` x `height` texture (sizes below 1 are taken
/// as 1): cleared to `sky`, every enabled renderer on an active object of the
/// loaded scenes drawn lit, with its materials, between the near and far clip
/// planes. The projection is the camera's (field of view or orthographic size,
/// pose from its transform) with the aspect of the texture; the texture's pixel
/// (0, 0) is the view's lower-left corner. Drawn by the shared renderer into an
/// off-screen target and read back, waiting for the whole render; all `sky`
/// where no OpenGL context can be had.
Texture2D renderCamera(const Camera& camera, int width, int height, Color sky = kDefaultSkyColor);

/// The picture `renderCamera` makes, without waiting for it: drawn now, as the
/// scene stands (the caller may move the camera and the objects at once), its
/// pixels arrive in the view returned once the driver is done, usually a frame
/// or so later. For pictures a frame can wait for.
PendingView renderCameraLater(const Camera& camera, int width, int height, Color sky = kDefaultSkyColor);

/// As above, with the pixels handed to `arrived` in the first frame that finds
/// them there (before that frame's updates), while `owner` lives; when the owner
/// has gone by then the render is dropped unread and `arrived` never runs.
void renderCameraLater(const Camera& camera, int width, int height, Color sky, const Component& owner,
                       std::function<void(Texture2D)> arrived);

/// Gets the shared renderer ready, a part a call, to render a view of `width` x
/// `height` later without making its target in that frame (a screen-sized one
/// takes a frame's time to make); true once it is ready.
bool prepareCameraLater(int width, int height);

}  // namespace engine

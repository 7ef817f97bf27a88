#pragma once
// Clipping of interface drawing to a rectangle.
#include "engine/scene/object.h"

namespace engine {

/// While enabled, the graphics below its object (its own included) are drawn
/// only inside the screen rectangle of the RectTransform on its object; nested
/// masks clip to the overlap. Touches are not affected.
class RectMask : public Component {};

}  // namespace engine

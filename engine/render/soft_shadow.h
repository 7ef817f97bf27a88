#pragma once
// A soft drop shadow behind an interface graphic. Nothing is drawn; the size
// is kept for the game and its tests.
#include "engine/scene/object.h"

namespace engine {

/// Soft shadow effect of the graphic on the same object.
class SoftShadow : public Component {
public:
    /// Blur size of the shadow in canvas units (default 4).
    float size() const { return size_; }
    /// Sets the blur size (values below 0 are taken as 0).
    void setSize(float size) { size_ = size < 0.f ? 0.f : size; }

private:
    float size_ = 4.f;
};

}  // namespace engine

#pragma once
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

// Marks a camera to be drawn over a base camera (see UICameraStack).
class UICameraMarker : public engine::Component {
public:
    engine::Camera* Camera = nullptr;
};

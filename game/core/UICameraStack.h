#pragma once
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Camera;
}
class UICameraMarker;

// On its first frame puts the marked cameras, in list order, over its base camera.
class UICameraStack : public engine::Component {
public:
    engine::Camera* Camera = nullptr;
    std::vector<UICameraMarker*> UICameras;

protected:
    void start() override;
};

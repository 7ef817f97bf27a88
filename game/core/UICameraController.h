#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

// Keeps the UI camera an overlay while another base camera of the scene is
// rendering, and a base camera when none is.
class UICameraController : public engine::Component {
public:
    engine::Camera* UICamera = nullptr;
    // Every camera of the scene, collected on the first frame.
    std::vector<engine::Ref<engine::Camera>> Cameras;

protected:
    void start() override;
    void lateUpdate() override;
};

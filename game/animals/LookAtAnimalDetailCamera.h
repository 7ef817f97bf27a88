#pragma once
#include "engine/core/ref.h"
#include "engine/scene/object.h"

// Keeps its object turned toward the animal-detail camera.
class LookAtAnimalDetailCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> cameraTransform;

protected:
    void start() override;
    void update() override;
};

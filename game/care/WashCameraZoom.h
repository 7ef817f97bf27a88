#pragma once
#include <string>

#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/care/MinigamePhase.h"

namespace engine {
class Camera;
}
class KelAnimal;

// Narrows the wash camera's field of view to the washed animal while a wash
// runs and puts the default back when it ends.
class WashCameraZoom : public engine::Component {
public:
    engine::Camera* WashCamera = nullptr;
    float DefaultCameraFOV = 60.f;
    // The model name of the washed animal.
    std::string CurrentAnimal;

    void OnWash(std::uint8_t previous, std::uint8_t current, MinigamePhase phase, KelAnimal* animal);

protected:
    void start() override;

private:
    engine::RoutineHandle delay;
    engine::ScopedConnection washed_;
};

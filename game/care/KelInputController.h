#pragma once
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/core/InputPhase.h"
#include "game/core/MinigameType.h"

namespace engine {
class Camera;
}

// Turns the first touch (or the mouse) into the moves of the running care
// minigame: a press phase per frame, rays against the animal or the cage
// floor, and the camera orbit of the bowl and wash minigames.
class KelInputController : public engine::Component {
public:
    using InputPhase = ::InputPhase;

    // The animals' layer and the cage floors' layer.
    static constexpr int AnimalLayerMask = 8192;
    static constexpr int CageFloorLayerMask = 1048576;

    // Chosen every frame: the shelter camera on the shelter and photo screens, else the
    // animal-detail camera while a minigame runs, else none.
    engine::Camera* raycastCamera = nullptr;
    // Set by the minigame controller's start and stop and by the bandage screen's Next button.
    MinigameType ActiveMinigame = MinigameType::Null;
    // The current touch or mouse position in screen pixels.
    engine::Vector2 InputPosition{0, 0};
    InputPhase Phase = InputPhase::None;

    // One frame of input: camera, position, phase and routing (also run by update).
    void ProcessInput();

    // True while the event system has an interface control selected (the one the
    // latest press landed on); the bowl minigames' camera orbit waits for it.
    static bool InterfaceElementSelected();
    // Euler angles (each 0..360) of the rotation looking along `direction`.
    static engine::Vector3 LookAngles(engine::Vector3 direction);

protected:
    void update() override;

private:
    void ChooseRaycastCamera();
    void RouteActive(float width, float height);
    void StopCurrentAction();

};

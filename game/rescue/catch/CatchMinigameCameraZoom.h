#pragma once
#include "engine/core/math.h"
#include "engine/core/messenger.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}
class CatchMinigameSnackController;
class CatchMinigameAnimal;

// Frames the catch scene: eases the camera toward the pet while it walks, back and up while the
// player aims, after the flying snack, close in while the pet eats, and back to the authored view.
class CatchMinigameCameraZoom : public engine::Component {
public:
    engine::Camera* MinigameCamera = nullptr;
    float ZoomFOV = 40.f;
    float ChangeSpeed = 1.f;
    CatchMinigameSnackController* snackController = nullptr;
    float snackAimingLookAtYOffset = 0.2f;
    float snackAimingBackCameraOffset = 0.35f;
    float snackAimingUpCameraOffset = 0.3f;

    /// Turns the camera to look just above `lookAt`, with that field of view and local position.
    void ZoomCamera(engine::Vector3 lookAt, engine::Vector3 cameraPosition, float zoom, bool instant);
    void RestoreCameraPosition();
    engine::Vector3 GetCameraTargetPosition(float ratio) const;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    CatchMinigameAnimal* animal = nullptr;
    engine::Vector3 defaultPosition;
    engine::Quaternion defaultRotation;
    float defaultFOV = 60.f;
    engine::GameObject* cameraStartPoseCopy = nullptr;
    double SnackDropTime = 0;
    engine::Subscription spawned;
};


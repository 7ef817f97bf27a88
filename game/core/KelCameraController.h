/*
 * Declares the component that holds the camera rigs and the state of one smoothed camera motion.
 * Callers switch a rig on or off, then ask for a move, a turn, a pose or a zoom; lateUpdate and
 * the private update steps belong to the frame-by-frame part. Target, velocities and flags exist
 * once per controller and not once per camera, so they describe whichever camera is driven at the
 * moment. The orbit calls need their pivot, freedoms and distance set up first.
 */
#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"

namespace engine {
class Camera;
class DragPan;
class PinchZoom;
}  // namespace engine
class KelAnimal;

// Owns the game's cameras: switches them for the screens, drives the active one
// smoothly to targets and poses after every frame, and orbits the details camera
// around an animal for the minigames and photo mode.
class KelCameraController : public engine::Component {
public:
    static constexpr float animalDetailsCameraDefaultFov = 65.f;

    // Fixed poses: world positions and Euler angles in degrees.
    static constexpr engine::Vector3 healthCameraPointPosition{19.f, 1.6f, 2.6f};
    static constexpr engine::Vector3 healthCameraPointRotation{22.f, -2.f, 0.f};
    static constexpr engine::Vector3 officeCameraPointPosition{5.3f, 1.9f, -18.9f};
    static constexpr engine::Vector3 officeCameraPointRotation{12.f, 60.f, 0.f};
    static constexpr engine::Vector3 historyPreviewCameraPointPosition{91.f, 0.75f, -66.7f};
    static constexpr engine::Vector3 historyPreviewCameraPointRotation{20.f, 0.f, 0.f};

    // Rigs, set in the scene.
    engine::GameObject* shelterCameraRig = nullptr;
    engine::GameObject* animalPhotoCamera = nullptr;
    engine::GameObject* toolPhotoCamera = nullptr;
    engine::GameObject* animalDetailsCamera = nullptr;
    engine::GameObject* uiCamera = nullptr;

    // Looked up on first use.
    engine::Camera* animalPhotoCameraComponent = nullptr;
    engine::Camera* toolPhotoCameraComponent = nullptr;
    engine::Camera* shelter3DCamera = nullptr;

    // There is one target, one velocity and one flag, so a new move takes over this state from the
    // last one and cannot run beside it.
    engine::Vector3 cameraTarget;
    bool moveCamera = false;
    engine::Vector3 velocity;
    float smoothTime = 0.1f;
    float smoothMultiplier = 1.f;
    engine::Vector3 rotationDirection;
    bool rotateCamera = false;
    engine::Quaternion animalDetailsCameraDefaultRotation;
    engine::GameObject* animalDetailsCameraDefaultParent = nullptr;
    float shelter3DCameraDefaultZoom = 60.f;
    // The driven camera.
    engine::Transform* cameraTransform = nullptr;
    // One speed for each Euler axis, because angles are smoothed separately and each smoothing
    // needs its own speed carried from frame to frame.
    float eulerXVelocity = 0;
    float eulerYVelocity = 0;
    float eulerZVelocity = 0;
    float angleSmoothTime = 0.03f;
    // A single bit of memory: it can tell the shelter camera from "not the shelter camera" and
    // nothing finer. A third camera to return to would need more than a bool.
    bool shelterCameLast = false;
    engine::Vector3 cameraPivot;
    float orbitCameraHorizontalFreedom = 2.f;
    float orbitCameraVerticalFreedom = 4.f;
    // Zero until an orbit is set up.
    float distanceFromRotationPivot = 0;

    // Switching.
    void TurnOnShelter3DCamera();
    void TurnOffShelter3DCamera();
    void TurnOnAnimalDetailsCamera();
    void TurnOffAnimalDetailsCamera();
    void SetCameraDefaultFov();
    void TurnOffActiveCamera();
    void TurnOnLastActiveCamera();

    // Access.
    engine::Camera* GetShelter3DCamera();
    // This getter and the one for the UI camera are const and have no cache field above; the
    // getters for the shelter and the two photo cameras are not const, so they can fill theirs.
    engine::Camera* GetAnimalDetailCamera() const;
    engine::Camera* GetUICamera() const;
    engine::Camera* GetAnimalTextureRenderCamera();
    engine::Camera* GetToolTextureRenderCamera();
    engine::DragPan* ShelterDragPan();
    engine::PinchZoom* ShelterPinchZoom();
    engine::PinchZoom* AnimalDetailsPinchZoom();

    // Moves and turns.
    void MoveAnimalDetailsCameraToTarget(engine::Vector3 target, float movementTime = 1, bool defaultRotation = true);
    void MoveAnimalDetailsCameraToTarget(engine::GameObject* target, float movementTime = 1);
    // To the anchor on the animal's model (defined with the animals, in game/animals/KelAnimalDetailsCamera.cpp).
    void MoveAnimalDetailsCameraToAnimal(KelAnimal* animal, float movementTime = 1);
    void TurnAnimalDetailCameraTowardsTarget(engine::Vector3 target);
    void TurnCameraInDirection(engine::Vector3 direction);
    void ChangeCameraFov(float value, float duration);
    void MoveCameraToHealthPoint(float movementTime);
    void MoveCameraToOfficePoint();
    void MoveCameraToHistoryPreviewPoint();
    void MoveShelterCameraToTarget(engine::Vector3 target, float movementTime = 1);
    void SetShelterCameraZoom(float zoom, bool instant = false);
    void ResetShelterCameraZoom(bool instant = false);
    void AllowShelterCameraZoom(bool allow);
    void AllowShelterCameraMovement(bool allow);
    void AllowAnimalDetailsCameraZoom(bool allow);

    // Orbit around an animal.
    void SetUpCameraOrbitParameters(engine::Vector3 pivot, float horizontalFreedom, float verticalFreedom,
                                    float distanceFromPivot, float animalSizeOffset);
    // The touch, the offset and the direction are the whole input here; pivot, freedoms and
    // distance are not passed, so SetUpCameraOrbitParameters has to come first.
    void MoveCameraWhileInMinigame(engine::Vector2 normalisedPosition, engine::Vector3 pivotOffset,
                                   bool reverse = false);
    // Where MoveCameraWhileInMinigame sends the camera for that touch.
    engine::Vector3 OrbitTarget(engine::Vector2 normalisedPosition, engine::Vector3 pivotOffset, bool reverse) const;

protected:
    void start() override;
    void lateUpdate() override;

private:
    void SetDriven(engine::GameObject* object);
    void MoveToPose(engine::Vector3 position, engine::Vector3 rotation, float movementTime);
    void UpdateMove(float deltaTime);
    void UpdateTurn(float deltaTime);

    engine::DragPan* shelterDragPan = nullptr;
    engine::PinchZoom* shelterPinchZoom = nullptr;
    engine::PinchZoom* animalDetailsPinchZoom = nullptr;
    // Kept beside cameraTransform, a plain pointer that cannot tell by itself when its object is
    // gone. The two must name the same camera.
    engine::Ref<engine::GameObject> drivenObject;
    engine::Tween fovTween;
};

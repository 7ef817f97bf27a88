/*
 * Switches between the shelter and animal details cameras and glides one of them at a time towards
 * a position and a direction. The public calls only store a target and raise moveCamera or
 * rotateCamera; lateUpdate then eases the driven object there over the following frames and lowers
 * each flag on arrival. Both cameras share this one set of targets, flags and velocities, so
 * SetDriven decides which object a request moves. start must run before the calls that go back to
 * a default, since it records the scene's rotation, parent and zoom.
 */
#include "game/core/KelCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/scene/camera_gestures.h"

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kArrivedDistance = 0.01f;
constexpr float kTurnedDegrees = 0.01f;
constexpr float kDefaultAngleSmoothTime = 0.03f;
constexpr const char* kDetailsActiveLog = "REGULAR ANIMAL DETAILS CAMRERA ACTIVE: true";

// Angle between two rotations in degrees, accurate near zero.
double AngleBetween(Quaternion a, Quaternion b) {
    // Takes the turn from a to b and reads its angle from both parts of the quaternion, because an
    // arc cosine of w alone loses precision near 1. The absolute value makes q and -q, which are
    // the same rotation, give the same angle. For a quarter turn v and w are both 0.7071, atan2
    // gives 0.7854, and the result is 90.
    const Quaternion d = a.normalized().inverse() * b.normalized();
    const double v = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    return 2.0 * std::atan2(v, std::fabs(double(d.w))) * 57.29577951308232;
}

Camera* CameraIn(GameObject* rig) { return rig ? rig->getComponentInChildren<Camera>(true) : nullptr; }
}  // namespace

// --- Switching ---

void KelCameraController::TurnOnShelter3DCamera() {
    if (shelterCameraRig) shelterCameraRig->setActive(true);
}

void KelCameraController::TurnOffShelter3DCamera() {
    if (shelterCameraRig) shelterCameraRig->setActive(false);
}

void KelCameraController::TurnOnAnimalDetailsCamera() {
    if (!animalDetailsCamera) return;
    SetDriven(animalDetailsCamera);
    engine::Log::info(kDetailsActiveLog);
    animalDetailsCamera->setActive(true);
}

void KelCameraController::TurnOffAnimalDetailsCamera() {
    if (animalDetailsCamera) animalDetailsCamera->setActive(false);
    // Reset even though the camera has just been switched off, so that a zoom left from this visit
    // does not show at the next one.
    SetCameraDefaultFov();
}

void KelCameraController::SetCameraDefaultFov() {
    // A running fov tween would undo the default.
    fovTween.kill();
    if (Camera* camera = GetAnimalDetailCamera()) camera->setFieldOfView(animalDetailsCameraDefaultFov);
}

void KelCameraController::TurnOffActiveCamera() {
    // Notes which camera was on for TurnOnLastActiveCamera. If both were on, the shelter camera is
    // the one remembered, being tested last; if neither was, the earlier note stands.
    if (animalDetailsCamera && animalDetailsCamera->activeSelf()) {
        animalDetailsCamera->setActive(false);
        shelterCameLast = false;
    }
    if (shelterCameraRig && shelterCameraRig->activeSelf()) {
        shelterCameraRig->setActive(false);
        shelterCameLast = true;
    }
}

void KelCameraController::TurnOnLastActiveCamera() {
    if (shelterCameLast) {
        TurnOnShelter3DCamera();
    } else if (animalDetailsCamera) {
        engine::Log::info(kDetailsActiveLog);
        animalDetailsCamera->setActive(true);
    }
}

// --- Access ---

Camera* KelCameraController::GetShelter3DCamera() {
    // A search that finds nothing is repeated at the next call, so the rig may be assigned later.
    if (!shelter3DCamera) shelter3DCamera = CameraIn(shelterCameraRig);
    return shelter3DCamera;
}

Camera* KelCameraController::GetAnimalDetailCamera() const { return CameraIn(animalDetailsCamera); }

Camera* KelCameraController::GetUICamera() const { return CameraIn(uiCamera); }

Camera* KelCameraController::GetAnimalTextureRenderCamera() {
    if (!animalPhotoCameraComponent) animalPhotoCameraComponent = CameraIn(animalPhotoCamera);
    return animalPhotoCameraComponent;
}

Camera* KelCameraController::GetToolTextureRenderCamera() {
    if (!toolPhotoCameraComponent) toolPhotoCameraComponent = CameraIn(toolPhotoCamera);
    return toolPhotoCameraComponent;
}

engine::DragPan* KelCameraController::ShelterDragPan() {
    if (!shelterDragPan && shelterCameraRig) shelterDragPan = shelterCameraRig->getComponent<engine::DragPan>();
    return shelterDragPan;
}

engine::PinchZoom* KelCameraController::ShelterPinchZoom() {
    if (!shelterPinchZoom && shelterCameraRig)
        shelterPinchZoom = shelterCameraRig->getComponentInChildren<engine::PinchZoom>(true);
    return shelterPinchZoom;
}

engine::PinchZoom* KelCameraController::AnimalDetailsPinchZoom() {
    if (!animalDetailsPinchZoom && animalDetailsCamera)
        animalDetailsPinchZoom = animalDetailsCamera->getComponentInChildren<engine::PinchZoom>(true);
    return animalDetailsPinchZoom;
}

// --- Moves and turns ---

void KelCameraController::MoveAnimalDetailsCameraToTarget(Vector3 target, float movementTime, bool defaultRotation) {
    if (!animalDetailsCamera) return;
    // The parent is restored before the rotation, so that the default rotation is applied under
    // the parent it was recorded with.
    if (animalDetailsCamera->parent() != animalDetailsCameraDefaultParent)
        animalDetailsCamera->setParent(animalDetailsCameraDefaultParent);
    if (defaultRotation) animalDetailsCamera->transform().setRotation(animalDetailsCameraDefaultRotation);
    SetDriven(animalDetailsCamera);
    cameraTarget = target;
    // movementTime is a factor on smoothTime, not a duration: if smoothTime were 0.3, a value of 2
    // would smooth over 0.6.
    smoothMultiplier = movementTime;
    moveCamera = true;
}

void KelCameraController::MoveAnimalDetailsCameraToTarget(GameObject* target, float movementTime) {
    if (!animalDetailsCamera || !target) return;
    SetDriven(animalDetailsCamera);
    cameraTarget = target->transform().position();
    rotationDirection = target->transform().forward();
    smoothMultiplier = movementTime;
    // Gives the turn the same smoothing time as the move; UpdateTurn puts the default back when
    // the turn is done.
    angleSmoothTime = smoothTime * movementTime;
    moveCamera = true;
    rotateCamera = true;
}

void KelCameraController::TurnAnimalDetailCameraTowardsTarget(Vector3 target) {
    if (!animalDetailsCamera) return;
    const Vector3 offset = target - animalDetailsCamera->transform().position();
    // A target at the camera's own position has no direction to normalize, so the zero vector is
    // stored instead.
    rotationDirection = offset.magnitude() <= 0.00001f ? Vector3::zero : offset.normalized();
    rotateCamera = true;
}

void KelCameraController::TurnCameraInDirection(Vector3 direction) {
    // Turns whichever object was last given to SetDriven. With none, the request waits until there
    // is one.
    rotationDirection = direction;
    rotateCamera = true;
}

void KelCameraController::ChangeCameraFov(float value, float duration) {
    Camera* camera = GetAnimalDetailCamera();
    if (!camera) return;
    // The running tween is stopped first, or two of them would write the field of view in turn.
    fovTween.kill();
    // The functions hold a bare camera pointer, so the tween is also given the camera's life
    // token.
    fovTween = engine::Tweens::to([camera] { return camera->fieldOfView(); },
                                  [camera](float fov) { camera->setFieldOfView(fov); }, value, duration)
                   .setTarget(camera, camera->lifeToken());
}

void KelCameraController::MoveToPose(Vector3 position, Vector3 rotation, float movementTime) {
    MoveAnimalDetailsCameraToTarget(position, movementTime, true);
    // The position glides but the rotation is set at once. This has to follow the move call, which
    // sets the default rotation and would overwrite the pose.
    if (animalDetailsCamera) animalDetailsCamera->transform().setEulerAngles(rotation);
}

void KelCameraController::MoveCameraToHealthPoint(float movementTime) {
    MoveToPose(healthCameraPointPosition, healthCameraPointRotation, movementTime);
}

void KelCameraController::MoveCameraToOfficePoint() {
    MoveToPose(officeCameraPointPosition, officeCameraPointRotation, 1);
}

void KelCameraController::MoveCameraToHistoryPreviewPoint() {
    MoveToPose(historyPreviewCameraPointPosition, historyPreviewCameraPointRotation, 1);
}

void KelCameraController::MoveShelterCameraToTarget(Vector3 target, float movementTime) {
    if (!shelterCameraRig) return;
    SetDriven(shelterCameraRig);
    cameraTarget = target;
    smoothMultiplier = movementTime;
    moveCamera = true;
    rotationDirection = shelterCameraRig->transform().forward();
    // The flag is shared, so a turn begun for the details camera would otherwise carry on with the
    // shelter rig.
    rotateCamera = false;
}

void KelCameraController::SetShelterCameraZoom(float zoom, bool instant) {
    if (engine::PinchZoom* pinch = ShelterPinchZoom()) pinch->zoom = zoom;
    // The zoom value is itself a field of view: an instant zoom of 40 sets the camera to 40 in the
    // same call.
    if (instant)
        if (Camera* camera = GetShelter3DCamera()) camera->setFieldOfView(zoom);
}

void KelCameraController::ResetShelterCameraZoom(bool instant) { SetShelterCameraZoom(shelter3DCameraDefaultZoom, instant); }

void KelCameraController::AllowShelterCameraZoom(bool allow) {
    if (engine::PinchZoom* pinch = ShelterPinchZoom()) pinch->setEnabled(allow);
}

void KelCameraController::AllowShelterCameraMovement(bool allow) {
    if (engine::DragPan* pan = ShelterDragPan()) pan->setEnabled(allow);
}

void KelCameraController::AllowAnimalDetailsCameraZoom(bool allow) {
    engine::PinchZoom* pinch = AnimalDetailsPinchZoom();
    if (!pinch) return;
    // Copies the present field of view first, so that the gesture starts from what is on screen
    // and not from an older zoom.
    if (Camera* camera = GetAnimalDetailCamera()) pinch->zoom = camera->fieldOfView();
    pinch->setEnabled(allow);
}

// --- Orbit ---

void KelCameraController::SetUpCameraOrbitParameters(Vector3 pivot, float horizontalFreedom, float verticalFreedom,
                                                     float distanceFromPivot, float animalSizeOffset) {
    cameraPivot = pivot;
    orbitCameraHorizontalFreedom = horizontalFreedom;
    orbitCameraVerticalFreedom = verticalFreedom;
    if (animalDetailsCamera) SetDriven(animalDetailsCamera);
    // For a distance of 2 and a size offset of 0.65 this gives 2.5 + 0.2 = 2.7. An offset of 0.45
    // changes nothing, and a smaller one brings the camera closer.
    distanceFromRotationPivot = distanceFromPivot * 1.25f + (animalSizeOffset - 0.45f);
}

Vector3 KelCameraController::OrbitTarget(Vector2 position, Vector3 pivotOffset, bool reverse) const {
    // Finds a point on a sphere of radius r around the pivot. r / b and h / b are the cosine and
    // sine of the sideways angle, r / c and v / c those of the upward one, so the distance stays r
    // whatever the input. With r = 2, position (0.5, 0) gives the pivot moved by -2 on x, or by +2
    // when reversed. With x = 1 and a horizontal freedom of 4, h is 2 and the shift is -1.41 on x
    // and +1.41 on z.
    const float r = distanceFromRotationPivot;
    const float s = reverse ? -r : r;
    const float h = (position.x - 0.5f) * orbitCameraHorizontalFreedom;
    // Never negative, so with a positive radius the camera does not sink below the pivot.
    const float v = std::max(position.y * orbitCameraVerticalFreedom, 0.f);
    const float b = std::sqrt(h * h + r * r);
    const float c = std::sqrt(r * r + v * v);
    const Vector3 p = cameraPivot + pivotOffset;
    // Both roots are zero only when the radius and the offset are, and dividing would then fail;
    // the pivot itself is returned.
    if (b <= 0.f || c <= 0.f) return p;
    return {p.x - s * (r / b) * (r / c), p.y + r * (v / c), p.z + s * (h / b) * (r / c)};
}

void KelCameraController::MoveCameraWhileInMinigame(Vector2 position, Vector3 pivotOffset, bool reverse) {
    if (!animalDetailsCamera) return;
    SetDriven(animalDetailsCamera);
    cameraTarget = OrbitTarget(position, pivotOffset, reverse);
    // The aim is taken from where the camera is now, not from cameraTarget, so repeated calls
    // refresh it as the camera glides.
    rotationDirection = cameraPivot + pivotOffset - animalDetailsCamera->transform().position();
    smoothMultiplier = 1;
    moveCamera = true;
    rotateCamera = true;
}

// --- Frame ---

void KelCameraController::start() {
    if (animalDetailsCamera) {
        // Recorded before this class has moved the camera, so the defaults are those of the scene.
        animalDetailsCameraDefaultRotation = animalDetailsCamera->transform().rotation();
        animalDetailsCameraDefaultParent = animalDetailsCamera->parent();
    }
    if (engine::PinchZoom* pinch = ShelterPinchZoom()) shelter3DCameraDefaultZoom = pinch->zoom;
    AllowAnimalDetailsCameraZoom(false);
}

void KelCameraController::lateUpdate() {
    GameObject* driven = drivenObject.get();
    // While the driven object is missing or inactive the flags stay raised, and the motion resumes
    // once it is active. The two updates below use cameraTransform without a test of their own and
    // rely on this one.
    if (!driven || !driven->activeInHierarchy()) return;
    const float dt = engine::Time::deltaTime();
    if (moveCamera) UpdateMove(dt);
    if (rotateCamera) UpdateTurn(dt);
}

void KelCameraController::UpdateMove(float dt) {
    engine::Transform& t = *cameraTransform;
    // velocity is carried from frame to frame and is not cleared for a new target, so a redirected
    // move bends smoothly instead of starting from rest.
    t.setPosition(engine::smoothDamp(t.position(), cameraTarget, velocity, smoothTime * smoothMultiplier, dt));
    // The easing only approaches its target, so being within 0.01 counts as arrival; the position
    // is not snapped to it.
    if (Vector3::distance(t.position(), cameraTarget) < kArrivedDistance) moveCamera = false;
}

void KelCameraController::UpdateTurn(float dt) {
    engine::Transform& t = *cameraTransform;
    const Quaternion goal = engine::lookRotation(rotationDirection);
    const Vector3 from = t.eulerAngles();
    const Vector3 to = goal.toEuler();
    // Each axis is eased on its own and needs its own velocity.
    t.setEulerAngles({engine::smoothDampAngle(from.x, to.x, eulerXVelocity, angleSmoothTime, dt),
                      engine::smoothDampAngle(from.y, to.y, eulerYVelocity, angleSmoothTime, dt),
                      engine::smoothDampAngle(from.z, to.z, eulerZVelocity, angleSmoothTime, dt)});
    // Compares whole rotations, not the three angles, because different Euler triples can describe
    // the same rotation.
    if (AngleBetween(t.rotation(), goal) < kTurnedDegrees) {
        rotateCamera = false;
        // Undoes the longer time set by a move to an object, which would otherwise slow later
        // turns.
        angleSmoothTime = kDefaultAngleSmoothTime;
    }
}

void KelCameraController::SetDriven(GameObject* object) {
    // The object and its transform are set together, because lateUpdate tests the one and the
    // updates write through the other.
    drivenObject = object;
    cameraTransform = object ? &object->transform() : nullptr;
}

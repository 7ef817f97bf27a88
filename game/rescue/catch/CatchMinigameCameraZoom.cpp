/*
 * Steers the minigame camera each frame from the pet's state and, while the pet hides or waits,
 * from the snack's state too. The start method records the authored view, and the spawn event
 * supplies the pet and snaps the camera to it; until then update does nothing. Afterwards
 * ZoomCamera and RestoreCameraPosition move rotation, field of view and local position a fraction
 * of the way per frame, so a change of state turns into a glide and not a cut.
 */
#include "game/rescue/catch/CatchMinigameCameraZoom.h"

#include <algorithm>

#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/catch/CatchMinigameAnimal.h"
#include "game/rescue/catch/CatchMinigameAnimalEvents.h"
#include "game/rescue/catch/CatchMinigameSnack.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"

using AnimalState = CatchMinigameAnimal::CatchAnimalState;
using SnackState = CatchMinigameSnackController::SnackStates;

namespace {
double Now() { return static_cast<double>(engine::Time::realtimeSinceStartup()); }
// Normalised interpolation of two rotations the short way round.
engine::Quaternion Blend(engine::Quaternion a, engine::Quaternion b, float k) {
    // A quaternion and its negative are the same rotation, so flipping b on a negative dot takes
    // the shorter arc. With a = (0,0,0,1) and b = (0,0,0,-1) the flip makes both equal; without
    // it, k = 0.5 would give the zero quaternion, which has no direction to normalise.
    if (engine::Quaternion::dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return engine::Quaternion{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k, a.w + (b.w - a.w) * k}
        .normalized();
}
}  // namespace

void CatchMinigameCameraZoom::start() {
    if (MinigameCamera) {
        engine::Transform& t = MinigameCamera->transform();
        // GetCameraTargetPosition and the aiming case read their axes from this copy, because the
        // camera's own axes turn with every ZoomCamera call.
        cameraStartPoseCopy = engine::GameObject::create("cameraTransformStartCopy", &gameObject());
        cameraStartPoseCopy->transform().setPosition(t.position());
        cameraStartPoseCopy->transform().setRotation(t.rotation());
        cameraStartPoseCopy->transform().setLocalScale(t.localScale());
        // Position is kept in local space and rotation in world space; RestoreCameraPosition
        // writes them back through the matching setters, so change both sides together.
        defaultPosition = t.localPosition();
        defaultRotation = t.rotation();
        defaultFOV = MinigameCamera->fieldOfView();
    }
    SnackDropTime = Now();
    spawned = engine::Messenger::global().subscribe<CatchMinigameAnimalSpawnedEvent>([this](const CatchMinigameAnimalSpawnedEvent& e) {
        animal = e.Animal;
        // The first framing is instant, as there is no earlier view of the pet to ease from.
        if (animal) ZoomCamera(animal->Node().position(), defaultPosition, ZoomFOV, true);
    });
}

void CatchMinigameCameraZoom::onDestroy() {
    // The handler captures this, so the subscription is dropped before the component goes away.
    spawned.reset();
    if (cameraStartPoseCopy) engine::Destroy(cameraStartPoseCopy);
}

void CatchMinigameCameraZoom::ZoomCamera(engine::Vector3 lookAt, engine::Vector3 cameraPosition, float zoom, bool instant) {
    if (!MinigameCamera) return;
    engine::Transform& t = MinigameCamera->transform();
    engine::Vector3 d = lookAt + engine::Vector3{0, 0.1f, 0} - t.position();
    // When the camera sits on the look-at point there is no direction to face; d becomes zero and
    // the current rotation is kept as the target.
    d = d.magnitude() > 0.00001f ? d.normalized() : engine::Vector3{};
    const engine::Quaternion target = d.sqrMagnitude() > 0 ? engine::lookRotation(d) : t.rotation();
    if (instant) {
        t.setRotation(target);
        MinigameCamera->setFieldOfView(zoom);
        t.setLocalPosition(cameraPosition);
        return;
    }
    // The fraction of the remaining gap closed this frame. At ChangeSpeed 1 and a 0.02 s frame k
    // is 0.02, so a field of view of 60 heading for 40 becomes 59.6. The upper clamp stops a long
    // frame from overshooting the target.
    const float k = std::clamp(ChangeSpeed * KelGameManager::DeltaTime, 0.f, 1.f);
    t.setRotation(Blend(t.rotation(), target, k));
    MinigameCamera->setFieldOfView(MinigameCamera->fieldOfView() + (zoom - MinigameCamera->fieldOfView()) * k);
    t.setLocalPosition(t.localPosition() + (cameraPosition - t.localPosition()) * k);
}

void CatchMinigameCameraZoom::RestoreCameraPosition() {
    if (!MinigameCamera) return;
    engine::Transform& t = MinigameCamera->transform();
    const float k = std::clamp(ChangeSpeed * KelGameManager::DeltaTime, 0.f, 1.f);
    t.setRotation(Blend(t.rotation(), defaultRotation, k));
    MinigameCamera->setFieldOfView(MinigameCamera->fieldOfView() + (defaultFOV - MinigameCamera->fieldOfView()) * k);
    t.setLocalPosition(t.localPosition() + (defaultPosition - t.localPosition()) * k);
}

// The offset grows linearly with the ratio: 0 gives the default position, and 0.5 with the default
// offsets gives 0.15 up and 0.175 back along the starting axes.
engine::Vector3 CatchMinigameCameraZoom::GetCameraTargetPosition(float ratio) const {
    if (!cameraStartPoseCopy) return defaultPosition;
    const engine::Transform& s = cameraStartPoseCopy->transform();
    return defaultPosition + (s.up() * snackAimingUpCameraOffset - s.forward() * snackAimingBackCameraOffset) * ratio;
}

void CatchMinigameCameraZoom::update() {
    if (!animal || !snackController) return;
    const engine::Vector3 pet = animal->Node().position();
    switch (animal->State) {
        case AnimalState::GoingToHide:
            ZoomCamera(pet, defaultPosition, ZoomFOV, false);
            break;
        case AnimalState::Hiding:
        case AnimalState::WaitingForNextSnack:
            // Once the pet may hide but its first hiding animation has not completed, neither
            // branch runs and the camera holds still.
            if (!animal->AnimalCanGoHide()) {
                ZoomCamera(pet, defaultPosition, ZoomFOV, false);
            } else if (animal->FirstHidingAnimationCompleted()) {
                switch (snackController->SnackState) {
                    case SnackState::Flying:
                    case SnackState::OnGround:
                        // Throw regions 0 and 1 use the narrow ZoomFOV, later ones the wider
                        // default. With no thrown snack the camera stays as it is for this frame.
                        if (CatchMinigameSnack* snack = snackController->ThrownSnack())
                            ZoomCamera(snack->transform().position(), defaultPosition,
                                       snackController->CurrentThrowRegionIndex() < 2 ? ZoomFOV : defaultFOV, false);
                        break;
                    case SnackState::Aiming: {
                        // The look-at point climbs with the throw power while the camera pulls
                        // back: at power 0.5 and the default offset it is 0.1 above the spawn
                        // point, before the 0.1 that ZoomCamera adds.
                        const engine::Vector3 up = cameraStartPoseCopy ? cameraStartPoseCopy->transform().up() : engine::Vector3{0, 1, 0};
                        ZoomCamera(snackController->SnackSpawnPoint + up * (snackAimingLookAtYOffset * snackController->ThrowPower),
                                   GetCameraTargetPosition(snackController->ThrowPower), defaultFOV, false);
                        break;
                    }
                    case SnackState::None:
                    case SnackState::Waiting:
                        RestoreCameraPosition();
                        break;
                }
            }
            break;
        case AnimalState::GoingToSnack:
            if (Now() - SnackDropTime > 0.5) ZoomCamera(pet, defaultPosition, ZoomFOV, false);
            else RestoreCameraPosition();
            break;
        case AnimalState::EatingSnack: {
            // Raises the look-at point stage by stage, up to 0.2: region 0 of 3 gives about 0.067
            // and region 2 of 3 gives 0.2. The max keeps a count of zero from dividing by zero,
            // and the casts avoid integer division.
            const float h = static_cast<float>(snackController->CurrentThrowRegionIndex() + 1) /
                            static_cast<float>(std::max(snackController->ThrowRegionsCount(), 1)) * 0.2f;
            ZoomCamera(pet + engine::Vector3{0, h, 0}, defaultPosition, ZoomFOV - 5.f, false);
            break;
        }
        case AnimalState::AngryAtSnack:
        case AnimalState::MovingAway:
        case AnimalState::RunningAway:
        case AnimalState::WaitingForShop:
        case AnimalState::Caught:
            RestoreCameraPosition();
            // Stamped on every frame of these states, so a GoingToSnack that begins within half a
            // second of them goes on restoring the view before it zooms.
            SnackDropTime = Now();
            break;
    }
}

/*
 * Runs the shelter car's drives as routines: a drive samples its path with an eased progress
 * value, slides the yard gate and pauses before and after the movement. Replacing a car chains two
 * drives, the second started from the first one's completion callback. Both drives write the same
 * phase and progress fields, so they must not overlap. The view is prepared as a drive starts,
 * while camera control and the parked car are handed back after the entering drive.
 */
#include "game/rescue/car/KelCarAnimationsController.h"

#include "engine/scene/tween.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/car/KelCarController.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }

void place(engine::GameObject& car, const engine::SplineSample& s) {
    car.transform().setPosition(s.position);
    car.transform().setRotation(s.rotation);
}
}  // namespace

const char* KelCarAnimationsController::PhaseName(Phase p) {
    switch (p) {
        case Phase::Idle: return "idle";
        case Phase::Removing: return "removing";
        case Phase::Entering: return "entering";
    }
    return "idle";
}

// The getter reads the gate's present z, so a slide starts from where the gate stands. During an
// exchange the gate is told to open twice; the second slide then runs from -6.5 to -6.5 and shows
// nothing.
void KelCarAnimationsController::MoveGate(float z) {
    if (!gate) return;
    engine::Ref<engine::GameObject> g = gate;
    engine::Tweens::to([g] { return g ? g->transform().localPosition().z : 0.f; },
                       [g](float v) {
                           if (!g) return;
                           // Reads the whole local position back and replaces z alone, so x and y
                           // stay as the scene set them.
                           engine::Vector3 p = g->transform().localPosition();
                           p.z = v;
                           g->transform().setLocalPosition(p);
                       },
                       z, GateSeconds)
        .setTarget(gate);
}

// Movement and zoom stay locked when this returns; the entering drive's completion unlocks them,
// so during an exchange the player has no camera control from the first drive to the end of the
// second. cameraFirst decides just whether the engine sound restarts after or before the camera
// move.
void KelCarAnimationsController::PrepareView(engine::Vector3 cameraPosition, bool cameraFirst) {
    KelGameManager* g = gm();
    if (!g) return;
    if (g->uiController) g->uiController->HideAllUI();
    KelCameraController* cameras = g->cameraController;
    if (cameras) {
        cameras->TurnOffAnimalDetailsCamera();
        cameras->TurnOnShelter3DCamera();
        cameras->ResetShelterCameraZoom(true);
        cameras->AllowShelterCameraMovement(false);
        cameras->AllowShelterCameraZoom(false);
    }
    // The removing drive ends with CarEngine still playing, so the sound is stopped before it is
    // started again for the entering drive.
    const auto restartEngine = [g] {
        if (!g->audioController) return;
        g->audioController->StopSFX("CarEngine");
        g->audioController->PlaySFX("CarEngine");
    };
    if (!cameraFirst) restartEngine();
    if (cameras) cameras->MoveShelterCameraToTarget(cameraPosition, 1.f);
    if (cameraFirst) restartEngine();
}

// An empty factory, or one that makes nothing, gives null; the drive then still runs its gate,
// pauses and callbacks without moving a car.
engine::GameObject* KelCarAnimationsController::SpawnCarModel(const CarModel& carModel, const engine::Spline& spline) {
    engine::GameObject* car = carModel ? carModel(nullptr) : nullptr;
    if (car) place(*car, spline.sample(0.f));
    return car;
}

// `properties` is held by reference across the waits, so it must outlive the routine; both callers
// pass members of this component.
engine::Routine KelCarAnimationsController::DoCarAnimation(engine::Ref<engine::GameObject> car,
                                                           const CarAnimationProperties& properties, float duration,
                                                           bool openGate, bool closeGate, std::function<void()> onStart,
                                                           std::function<void()> onComplete) {
    if (onStart) onStart();
    if (openGate) MoveGate(GateOpenZ);
    // Puts the car at the path's start before the pause, so a parked car jumps there from its
    // parking place.
    if (car) place(*car, properties.Spline.sample(0.f));
    co_await engine::waitSeconds(PauseSeconds);
    progress = 0.f;
    while (progress < 1.f) {
        if (car) place(*car, properties.Spline.sample(engine::evaluateEase(properties.AnimationCurve, progress)));
        // With a duration of 2 seconds and a frame of 0.1, progress grows by 0.05 a frame. A
        // duration of 0 or less adds 1, which ends the loop in its first pass.
        progress += duration > 0.f ? KelGameManager::DeltaTime / duration : 1.f;
        if (progress < 1.f) co_await engine::nextFrame();
    }
    // The last step can pass 1 without being drawn, as 0.97 + 0.05 does, so the car is set on the
    // path's end here.
    if (car) place(*car, properties.Spline.sample(engine::evaluateEase(properties.AnimationCurve, 1.f)));
    if (closeGate) MoveGate(GateClosedZ);
    co_await engine::waitSeconds(PauseSeconds);
    // Reset before the callback, because the callback may start the next drive, which uses the
    // same field.
    progress = 0.f;
    if (onComplete) onComplete();
}

void KelCarAnimationsController::StartNewCarEntryAnimation(CarModel newCarModel, float duration,
                                                           std::function<void()> onCompleted) {
    phase = Phase::Entering;
    engine::Ref<engine::GameObject> car = SpawnCarModel(newCarModel, newCarEntryAnimationProperties.Spline);
    const engine::Vector3 camera = newCarEntryAnimationProperties.CameraPosition;
    startRoutine(DoCarAnimation(
        car, newCarEntryAnimationProperties, duration, true, true, [this, camera] { PrepareView(camera, false); },
        [this, car, onCompleted = std::move(onCompleted)] {
            // Set before the callbacks below, so that onCompleted already finds the controller
            // idle and the new car parked.
            phase = Phase::Idle;
            KelGameManager* g = gm();
            if (g && g->cameraController) {
                g->cameraController->AllowShelterCameraMovement(true);
                g->cameraController->AllowShelterCameraZoom(true);
            }
            if (g && g->carController && car) g->carController->SetParkedCar(car.get());
            if (g && g->audioController) {
                g->audioController->StopSFX("CarEngine");
                g->audioController->PlaySFX("CarDoubleHorn");
            }
            if (onCompleted) onCompleted();
        }));
}

void KelCarAnimationsController::StartNewCarEntryAnimation(bool hasCar, CarModel newCarModel, float duration,
                                                           std::function<void()> onCompleted) {
    KelCarController* carController = gm() ? gm()->carController : nullptr;
    engine::Ref<engine::GameObject> oldCar = carController ? carController->ParkedCar() : nullptr;
    // Both conditions are needed: the caller may say there is a car while none is parked, and then
    // there is nothing to drive out.
    if (!hasCar || !oldCar) {
        StartNewCarEntryAnimation(std::move(newCarModel), duration, std::move(onCompleted));
        return;
    }
    const float a = removeCarAnimationProperties.Spline.length();
    const float b = newCarEntryAnimationProperties.Spline.length();
    // Splitting by length gives both drives the same average speed: paths of 10 and 30 with 6
    // seconds give a share of 0.25, so 1.5 seconds out and 4.5 in. The pauses come on top, 1
    // second per drive. Two paths without length split the time in half.
    const float share = a + b > 0.f ? a / (a + b) : 0.5f;
    phase = Phase::Removing;
    const engine::Vector3 camera = removeCarAnimationProperties.CameraPosition;
    // The gate opens here and is left open, since the entering drive closes it.
    startRoutine(DoCarAnimation(
        oldCar, removeCarAnimationProperties, duration * share, true, false,
        [this, camera] { PrepareView(camera, true); },
        [this, share, duration, newCarModel = std::move(newCarModel), onCompleted = std::move(onCompleted)]() mutable {
            // The old car is destroyed before the new one is parked, because SetParkedCar replaces
            // the reference without destroying what it held.
            if (KelCarController* c = gm() ? gm()->carController : nullptr) c->ClearParkedCar();
            StartNewCarEntryAnimation(std::move(newCarModel), duration * (1.f - share), std::move(onCompleted));
        }));
}

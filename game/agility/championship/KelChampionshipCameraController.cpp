/*
 * Keeps two cameras on one body and animates the field of view of the run camera. Setup hands the
 * body to the Follow component of each camera, which then updates itself every frame. Zoom events
 * arrive through the global messenger and start a tween, and a new tween replaces the one before
 * it.
 */
#include "game/agility/championship/KelChampionshipCameraController.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/scene/camera.h"
#include "game/agility/championship/KelChampionshipSceneController.h"
#include "game/animals/KelAnimalModel.h"

using Scene = KelChampionshipSceneController;

// Runs in the late update so that the body has made its move for this frame before the camera
// copies its position.
void KelChampionshipCameraController::Follow::lateUpdate() {
    if (!target) return;
    const engine::Vector3 at = target->transform().position();
    transform().setPosition(at + offset);
    const engine::Vector3 d = at + lookOffset - transform().position();
    const float toDegrees = 180.f / 3.14159265f;
    const float yaw = std::atan2(d.x, d.z) * toDegrees;
    // Looking down is a positive pitch, hence the negated y. The default offsets give d = (0,
    // -5.5, 8), so yaw is 0 and pitch about 34.5 degrees.
    const float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * toDegrees;
    transform().setEulerAngles({pitch, yaw, 0.f});
}

namespace {
engine::Camera* CameraOf(engine::GameObject* o) { return o ? o->getComponent<engine::Camera>() : nullptr; }
}  // namespace

engine::Camera* KelChampionshipCameraController::Camera() const {
    // The close-up camera wins while both are active, so switching it off is what hands taps over
    // to the run camera.
    if (animalDetailCamera && animalDetailCamera->activeInHierarchy()) return CameraOf(animalDetailCamera);
    return CameraOf(runCamera);
}

void KelChampionshipCameraController::Setup(KelAnimalModel* body) {
    SubscribeZoom();
    // A tween left from an earlier run would go on writing the field of view and undo the reset on
    // the next line.
    runCameraFovTween.kill();
    if (engine::Camera* run = CameraOf(runCamera)) run->setFieldOfView(defaultRunCameraFov);
    for (engine::GameObject* camera : {animalDetailCamera, runCamera})
        if (camera)
            if (auto* follow = camera->getComponent<Follow>()) follow->target = body ? &body->gameObject() : nullptr;
}

void KelChampionshipCameraController::SubscribeZoom() {
    // Dropping the old handlers first lets Setup run again without each zoom event being handled
    // twice.
    UnsubscribeZoom();
    engine::Messenger::global().subscribe<Scene::ChampionshipZoomInCameraEvent>(
        this, [this](const Scene::ChampionshipZoomInCameraEvent&) { ZoomInRunCamera(); });
    engine::Messenger::global().subscribe<Scene::ChampionshipZoomOutCameraEvent>(
        this, [this](const Scene::ChampionshipZoomOutCameraEvent&) { ResetRunCameraFov(); });
}

void KelChampionshipCameraController::UnsubscribeZoom() {
    engine::Messenger::global().unsubscribe<Scene::ChampionshipZoomInCameraEvent>(this);
    engine::Messenger::global().unsubscribe<Scene::ChampionshipZoomOutCameraEvent>(this);
}

void KelChampionshipCameraController::SetAnimalDetailCameraActive(bool active) {
    engine::Log::info(std::string("ANIMAL DETAILS CAMERA ACTIVE: ") + (active ? "True" : "False"));
    if (animalDetailCamera) animalDetailCamera->setActive(active);
}

void KelChampionshipCameraController::SetRunCameraActive(bool active) {
    if (runCamera) runCamera->setActive(active);
}

void KelChampionshipCameraController::TweenRunCameraFov(float to) {
    // Two live tweens would write different values to the same camera, for example when the animal
    // leaves a zoom volume before the zoom in has finished.
    runCameraFovTween.kill();
    engine::Camera* run = CameraOf(runCamera);
    if (!run) return;
    runCameraFovTween = engine::Tweens::to([run] { return run->fieldOfView(); }, [run](float v) { run->setFieldOfView(v); },
                                           to, 1.f)
                            .setTarget(runCamera);
}

void KelChampionshipCameraController::ZoomInRunCamera() { TweenRunCameraFov(zoomInCameraFov); }
void KelChampionshipCameraController::ResetRunCameraFov() { TweenRunCameraFov(defaultRunCameraFov); }

void KelChampionshipCameraController::onDestroy() {
    // The handlers and the tween use this object and its camera, so neither may outlive it.
    UnsubscribeZoom();
    runCameraFovTween.kill();
}

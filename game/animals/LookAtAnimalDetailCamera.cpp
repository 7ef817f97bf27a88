/*
 * Turns its object toward the animal-detail camera on each update, using the pitch and yaw of the
 * offset between them; start looks the camera up once, and without it update does nothing.
 */
#include "game/animals/LookAtAnimalDetailCamera.h"

#include <cmath>

#include "engine/scene/camera.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"

void LookAtAnimalDetailCamera::start() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->cameraController) return;
    if (engine::Camera* camera = gm->cameraController->GetAnimalDetailCamera()) cameraTransform = &camera->gameObject();
}

void LookAtAnimalDetailCamera::update() {
    engine::GameObject* target = cameraTransform.get();
    if (!target) return;
    const engine::Vector3 d = target->transform().position() - transform().position();
    // Closer than 0.00001 units there is no usable direction, so the last rotation stays.
    if (d.sqrMagnitude() < 1e-10f) return;
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    // An offset of (0, 1, 1) gives a pitch of -45 and a yaw of 0 degrees; (1, 0, 0) gives a yaw of
    // 90.
    transform().setEulerAngles({-std::atan2(d.y, horizontal) * 57.2957795f, std::atan2(d.x, d.z) * 57.2957795f, 0});
}

/*
 * Gathers the scene's cameras once at start and then, after each frame's updates, picks the UI
 * camera's render type from them.
 */
#include "game/core/UICameraController.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

void UICameraController::start() {
    Cameras.clear();
    if (engine::Scene* scene = gameObject().scene())
        for (engine::Camera* camera : scene->findObjectsOfType<engine::Camera>(true)) Cameras.emplace_back(camera);
}

void UICameraController::lateUpdate() {
    if (!UICamera) return;
    bool otherBaseRendering = false;
    for (const auto& ref : Cameras) {
        engine::Camera* camera = ref.get();
        // An entry whose camera is gone reads as null and is passed over, as is the UI camera
        // itself.
        if (camera && camera != UICamera && camera->isActiveAndEnabled() && camera->isBase()) {
            otherBaseRendering = true;
            break;
        }
    }
    UICamera->setRenderType(otherBaseRendering ? engine::CameraRenderType::Overlay : engine::CameraRenderType::Base);
}

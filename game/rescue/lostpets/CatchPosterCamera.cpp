/*
 * Takes a poster photo of an animal and keeps a list of the poster cameras that have started. For
 * a photo, a temporary model is created, posed, given its coat, rendered to a texture and
 * destroyed. The camera is borrowed for the shot: its position, rotation and active state are
 * saved before and restored after it.
 */
#include "game/rescue/lostpets/CatchPosterCamera.h"

#include <algorithm>

#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"

namespace {
std::vector<CatchPosterCamera*>& cameras() {
    // Built on first use, so the list does not depend on the initialisation order of other
    // globals.
    static std::vector<CatchPosterCamera*> list;
    return list;
}
}  // namespace

const std::vector<CatchPosterCamera*>& CatchPosterCamera::PosterCameras() { return cameras(); }

void CatchPosterCamera::start() {
    // Keeps a repeated start from listing the camera twice.
    if (registered_) return;
    registered_ = true;
    cameras().push_back(this);
}

// The list holds raw pointers, so each camera has to leave it before it dies; for one that never
// started this does nothing.
void CatchPosterCamera::onDestroy() { std::erase(cameras(), this); }

std::shared_ptr<engine::Texture2D> CatchPosterCamera::CreatePictureForPoster(const KelAnimalSo::Template& modelTemplate,
                                                                             const engine::MaterialPtr& coat) {
    // Callers must expect nullptr: no camera, no template or no model means no picture.
    if (!Camera || !modelTemplate) return nullptr;
    engine::GameObject* model = modelTemplate(nullptr);
    if (!model) return nullptr;
    engine::Renderer* renderer = nullptr;
    if (auto* body = model->getComponentInChildren<KelAnimalModel>(true)) {
        body->CatchMinigameClear();
        renderer = body->MeshRenderer();
    }
    // Falls back to a renderer found in the model when there is no animal body or it has no mesh
    // renderer.
    if (!renderer) renderer = model->getComponentInChildren<engine::Renderer>(true);
    engine::Transform& t = model->transform();
    t.setLocalScale({1, 1, 1});
    // The model takes over this component's local pose, so moving a parent of this component does
    // not move the model.
    t.setLocalRotation(transform().localRotation());
    t.setLocalPosition(transform().localPosition());
    // Without a coat the model keeps the material it was created with.
    if (coat && renderer) KelAnimalFactory::SetSelectedAnimalMaterial(renderer, coat);

    engine::GameObject& cameraObject = Camera->gameObject();
    const bool wasActive = cameraObject.activeSelf();
    // Every body marks where a camera frames it whole; the photo is taken from there.
    const engine::Vector3 cameraPosition = cameraObject.transform().position();
    const engine::Quaternion cameraRotation = cameraObject.transform().rotation();
    // A model without the anchor is taken from the camera's current pose.
    if (engine::GameObject* anchor = model->find("CameraAnchorPoint")) {
        cameraObject.transform().setPosition(anchor->transform().position());
        cameraObject.transform().setRotation(anchor->transform().rotation());
    }
    // The camera may be inactive between photos, so it is switched on for this one render.
    cameraObject.setActive(true);
    auto picture = std::make_shared<engine::Texture2D>(
        engine::renderCamera(*Camera, Camera->pixelWidth(), Camera->pixelHeight(), Background));
    cameraObject.setActive(wasActive);
    cameraObject.transform().setPosition(cameraPosition);
    cameraObject.transform().setRotation(cameraRotation);
    // Hidden first, so the model is out of view at once, whenever its destruction takes effect.
    model->setActive(false);
    engine::GameObject::destroy(model);
    return picture;
}

/*
 * Answers whether an option is already unlocked for good and renders its picture inside a slot.
 * The short CreateTexture finds the camera and the installed decoration, then hands over to the
 * long one, which changes the live scene for one render and puts the active states back. Both need
 * a game manager or camera to give a result; otherwise they answer false or nullptr.
 */
#include "game/shelter/KelCustomisationOption.h"

#include <algorithm>

#include "engine/render/render_texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelCageCustomisationController.h"

namespace {
bool listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

bool KelCustomisationOption::IsPersistentUnlocked() const {
    KelGameManager* gm = KelGameManager::instance.get();
    // With no game manager or controller the option counts as not unlocked.
    if (!gm) return false;
    // The lucky spin's won decorations join these lists when the lucky spin pays them out.
    if (Type == CustomisationOptionTypes::PenDecoration)
        return gm->penCustomizationController && listed(gm->penCustomizationController->PersistentUnlockedOptions(), Id);
    if (Type == CustomisationOptionTypes::CageDecoration)
        return gm->cageCustomisationController &&
               listed(gm->cageCustomisationController->PersistentUnlockedOptions(), Id);
    return false;
}

std::shared_ptr<engine::Texture2D> KelCustomisationOption::CreateTexture(engine::GameObject* slot,
                                                                         engine::Vector3 cameraOffset,
                                                                         engine::Vector3 cameraEuler) const {
    KelGameManager* gm = KelGameManager::instance.get();
    engine::Camera* camera = gm && gm->cameraController ? gm->cameraController->GetAnimalTextureRenderCamera() : nullptr;
    // Child 1 exists only from two children up; a slot holding just its markers has no decoration
    // to hide.
    engine::GameObject* current = slot && slot->childCount() >= 2 ? slot->child(1) : nullptr;
    return CreateTexture(camera, cameraOffset, cameraEuler, slot, current);
}

std::shared_ptr<engine::Texture2D> KelCustomisationOption::CreateTexture(engine::Camera* camera,
                                                                         engine::Vector3 cameraOffset,
                                                                         engine::Vector3 cameraEuler,
                                                                         engine::GameObject* slot,
                                                                         engine::GameObject* currentObject) const {
    if (!camera || !slot) return nullptr;
    engine::GameObject& cameraObject = camera->gameObject();
    // Both active states are read before they are changed, so the end of the method can restore
    // exactly what it found.
    const bool wasActive = cameraObject.activeSelf();
    cameraObject.setActive(true);
    const bool currentWasActive = currentObject && currentObject->activeSelf();
    // The installed decoration would otherwise stand in the same place as the copy and show in the
    // picture.
    if (currentObject) currentObject->setActive(false);
    engine::GameObject* copy = UpgradeObjectRef ? UpgradeObjectRef(slot) : nullptr;
    if (copy) copy->setActive(true);
    // The offsets add up in world space: a slot at (10, 0, 5) with offset (0, 4.5, 3) and no
    // option offset puts the camera at (10, 4.5, 8).
    cameraObject.transform().setPosition(slot->transform().position() + cameraOffset + CameraPositionOffset);
    cameraObject.transform().setEulerAngles(cameraEuler);
    auto texture = std::make_shared<engine::Texture2D>(
        engine::renderCamera(*camera, camera->pixelWidth(), camera->pixelHeight()));
    // Destroyed at once, so the copy is neither seen in the scene nor left among the slot's
    // children, whose places carry meaning.
    if (copy) engine::GameObject::destroyImmediate(copy);
    cameraObject.setActive(wasActive);
    if (currentObject) currentObject->setActive(currentWasActive);
    return texture;
}

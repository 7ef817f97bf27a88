#include "app/ViewInspector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelEquipmentItem.h"

namespace {

struct Rect {
    float x0, y0, x1, y1;
};

// The screen box around every shown renderer of `object`, or nothing when none is in front of the camera.
std::optional<Rect> screenRect(const engine::Camera& camera, engine::GameObject& object) {
    Rect r{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
           std::numeric_limits<float>::lowest()};
    bool any = false;
    for (engine::Renderer* renderer : object.getComponentsInChildren<engine::Renderer>(false)) {
        if (!renderer->isActiveAndEnabled()) continue;
        const engine::Bounds b = renderer->bounds();
        for (int c = 0; c < 8; ++c) {
            const engine::Vector3 corner{c & 1 ? b.max().x : b.min().x, c & 2 ? b.max().y : b.min().y,
                                         c & 4 ? b.max().z : b.min().z};
            const engine::Vector3 p = camera.worldToScreenPoint(corner);
            if (p.z <= 0.f) return std::nullopt;  // partly behind the camera: no honest rectangle
            r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
            any = true;
        }
    }
    if (!any) return std::nullopt;
    const float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
    if (r.x1 < 0.f || r.y1 < 0.f || r.x0 > w || r.y0 > h) return std::nullopt;
    return r;
}

double px(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }

}  // namespace

nlohmann::ordered_json ViewInspector::Objects() {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    KelGameManager* gm = KelGameManager::instance.get();
    // The camera the player looks through: the shelter's while it is on, else the details camera.
    engine::Camera* camera = nullptr;
    if (KelCameraController* cameras = gm ? gm->cameraController : nullptr) {
        engine::Camera* shelter = cameras->GetShelter3DCamera();
        engine::Camera* details = cameras->GetAnimalDetailCamera();
        if (shelter && shelter->isActiveAndEnabled()) camera = shelter;
        else if (details && details->isActiveAndEnabled()) camera = details;
    }
    if (!camera) return out;
    const auto add = [&](engine::GameObject* object, const char* kind, const nlohmann::ordered_json& id) {
        if (!object || !object->activeInHierarchy()) return;
        const std::optional<Rect> r = screenRect(*camera, *object);
        if (!r) return;
        out.push_back({{"name", object->name()}, {"kind", kind}, {"id", id},
                       {"rect", {px(r->x0), px(r->y0), px(r->x1 - r->x0), px(r->y1 - r->y0)}}});
    };
    if (KelCageManager* cages = gm->cageManager)
        for (engine::GameObject* root : {cages->DogEnclosure, cages->CatEnclosure, cages->DogCagesBuilding})
            if (root)
                for (KelCage* cage : root->getComponentsInChildren<KelCage>(false)) add(&cage->gameObject(), "cage", cage->ID);
    if (KelAnimalPenCustomisationController* pen = gm->penCustomizationController)
        add(pen->AnimalPen, "pen", pen->AnimalPen ? pen->AnimalPen->name() : "");
    if (KelBuildingController* buildings = gm->buildingController)
        for (const auto& item : buildings->equipmentMenuItems)
            if (item)
                for (const auto& ref : item->stagesInstancesRefs)
                    if (engine::GameObject* stage = ref.get()) add(stage, "equipment", stage->name());
    return out;
}

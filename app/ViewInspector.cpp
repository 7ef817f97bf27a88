/*
 * Works out where world objects show in the camera the frame is drawn with, and writes their
 * rectangles into the dump. AddTo takes the renderer's view camera and hands it to Objects, which
 * goes through the game manager's controllers and asks ScreenRect about each candidate; one
 * without a rectangle gets no entry. The rectangles come from projected bounding boxes, so they
 * can be larger than the outline a player sees.
 */
#include "app/ViewInspector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelEquipmentItem.h"

using nlohmann::ordered_json;

namespace {

// Keeps one decimal: 12.34 becomes 12.3.
ordered_json RectJson(const ViewInspector::Rect& r) {
    const auto round = [](float v) { return std::round(v * 10.f) / 10.f; };
    return ordered_json::array({round(r.x), round(r.y), round(r.width), round(r.height)});
}

// Testing activeSelf is enough here: ScreenRect has already checked that the root is active in its
// hierarchy, and the walk stops at the first inactive child.
void Collect(const engine::GameObject& o, std::vector<const engine::Renderer*>& out) {
    if (!o.activeSelf()) return;
    for (const engine::Renderer* r : o.getComponents<engine::Renderer>())
        if (r->enabled()) out.push_back(r);
    for (const engine::GameObject* child : o.children()) Collect(*child, out);
}

}  // namespace

std::optional<ViewInspector::Rect> ViewInspector::ScreenRect(const engine::Camera& camera,
                                                            const engine::GameObject& root) {
    if (!root.activeInHierarchy()) return std::nullopt;
    std::vector<const engine::Renderer*> renderers;
    Collect(root, renderers);
    // The limits start inside out, so the first projected corner sets all four. `any` records
    // whether there was one, since the starting values are not a usable rectangle.
    float lox = 1e30f, loy = 1e30f, hix = -1e30f, hiy = -1e30f;
    bool any = false;
    for (const engine::Renderer* r : renderers) {
        engine::Vector3 scale;
        const engine::MeshPtr mesh = r->drawnMesh(&scale);
        if (!mesh || mesh->vertices.empty()) continue;
        const engine::Bounds box = mesh->bounds();
        // The three low bits of `corner` choose the signs of the extents: corner 5 (binary 101) is
        // +x, -y, +z.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 e{corner & 1 ? box.extents.x : -box.extents.x,
                                    corner & 2 ? box.extents.y : -box.extents.y,
                                    corner & 4 ? box.extents.z : -box.extents.z};
            // The scale applies to the mesh's box only; the renderer's centre is added after it,
            // and the object's transform then takes the sum to the world.
            const engine::Vector3 local = r->center() + engine::Vector3::scale(box.center + e, scale);
            const engine::Vector3 s = camera.worldToScreenPoint(r->transform().transformPoint(local));
            // A corner behind the camera would project to a misleading place. An object that
            // reaches past the camera gets its box from the corners in front alone.
            if (s.z <= 0.f) continue;
            any = true;
            lox = std::min(lox, s.x);
            loy = std::min(loy, s.y);
            hix = std::max(hix, s.x);
            hiy = std::max(hiy, s.y);
        }
    }
    if (!any) return std::nullopt;
    const float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
    // Only a box wholly outside is rejected. One running from x = -50 to x = 30 is kept uncut, as
    // x = -50 with width 80.
    if (hix < 0.f || hiy < 0.f || lox > w || loy > h) return std::nullopt;
    return Rect{lox, loy, hix - lox, hiy - loy};
}

ordered_json ViewInspector::Objects(const engine::Camera& camera) {
    ordered_json objects = ordered_json::array();
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->animalController)
        for (const auto& animal : gm->animalController->GetAnimalsNotSorted()) {
            const KelAnimalModel* body = animal->MyModel.get();
            // An animal without a model has nothing to project and is passed over.
            if (!body) continue;
            const auto rect = ScreenRect(camera, body->gameObject());
            if (!rect) continue;
            ordered_json o;
            o["kind"] = "animal";
            o["animal"] = animal->AnimalID;
            o["model"] = animal->ModelName;
            o["rect"] = RectJson(*rect);
            objects.push_back(o);
        }
    if (!gm) return objects;
    // Null objects and those without a rectangle are dropped here, so the callers below need not
    // test for either.
    const auto add = [&](engine::GameObject* object, const char* kind, const ordered_json& id) {
        if (!object) return;
        const auto rect = ScreenRect(camera, *object);
        if (!rect) return;
        objects.push_back({{"kind", kind}, {"name", object->name()}, {"id", id}, {"rect", RectJson(*rect)}});
    };
    // Each enclosure root may be null. ScreenRect turns away an inactive cage whatever the
    // component search returns.
    if (KelCageManager* cages = gm->cageManager)
        for (engine::GameObject* root : {cages->DogEnclosure, cages->CatEnclosure, cages->DogCagesBuilding})
            if (root)
                for (KelCage* cage : root->getComponentsInChildren<KelCage>(false)) add(&cage->gameObject(), "cage", cage->ID);
    if (KelAnimalPenCustomisationController* pen = gm->penCustomizationController)
        add(pen->AnimalPen, "pen", pen->AnimalPen ? pen->AnimalPen->name() : "");
    // Each live stage instance is judged alone, so one equipment item can give several entries or
    // none.
    if (KelBuildingController* buildings = gm->buildingController)
        for (const auto& item : buildings->equipmentMenuItems)
            if (item)
                for (const auto& ref : item->stagesInstancesRefs)
                    if (engine::GameObject* stage = ref.get()) add(stage, "equipment", stage->name());
    return objects;
}

// With no view camera the field is still written, with a null `camera` and an empty `objects`.
void ViewInspector::AddTo(ordered_json& dump) {
    ordered_json view;
    const engine::Camera* camera = engine::GlRenderer::viewCamera();
    view["camera"] = camera ? ordered_json(camera->gameObject().name()) : ordered_json(nullptr);
    view["screen"] = ordered_json::array({engine::Screen::width(), engine::Screen::height()});
    view["objects"] = camera ? Objects(*camera) : ordered_json::array();
    dump["view"] = view;
}

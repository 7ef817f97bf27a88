/*
 * Resolves slash-separated paths to scene objects, and turns the live interface and the shelter's
 * state into JSON. Find gathers candidates from the loaded scenes and prefers an active one;
 * WhyNotPressable builds on it and takes the conditions of `pressable` one at a time, so that each
 * failure gets its own sentence. VisibleElements walks down from the root canvases, while
 * ShelterState reads the controllers that hang on the game manager and projects upgrade slots
 * through their cameras. No results are kept between calls, so an answer describes the scenes only
 * as they were at that moment.
 */
#include "app/UiInspector.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelDecorationItem.h"
#include "game/ui/LocalizedTMPText.h"

namespace {

// Empty segments are dropped: "/Canvas//Panel/" and "Canvas/Panel" both give {Canvas, Panel},
// while "" and "/" give an empty list, which Find treats as no match.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/'))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Every object, depth first, reached by `rest` from an object named `name`.
void findPaths(engine::GameObject* root, const std::string& name, const std::string& rest,
               std::vector<engine::GameObject*>& out) {
    // An empty `rest` makes the named object itself the result. The search goes on below a match,
    // so an object nested under another of the same name is tried too, after its ancestor.
    if (root->name() == name)
        if (engine::GameObject* end = rest.empty() ? root : root->find(rest)) out.push_back(end);
    for (engine::GameObject* child : root->children()) findPaths(child, name, rest, out);
}

// The first component found decides, so an object with both a Button and a TextLabel is a
// "Button". Null means the object gets no entry in `collect`, though its children are still
// visited.
const char* kindOf(engine::GameObject* o) {
    if (o->getComponent<engine::Button>()) return "Button";
    if (o->getComponent<engine::Toggle>()) return "Toggle";
    if (o->getComponent<engine::Slider>()) return "Slider";
    if (o->getComponent<engine::Dropdown>()) return "Dropdown";
    if (o->getComponent<engine::InputField>()) return "InputField";
    if (o->getComponent<engine::TextLabel>()) return "Text";
    return nullptr;
}

// The engine's own localisation component wins over the game's. An empty key means that there is
// no text object, or that it carries neither component.
std::string keyOf(engine::GameObject* textObject) {
    if (!textObject) return {};
    if (auto* l = textObject->getComponent<engine::LocalizedText>()) return l->key();
    if (auto* l = textObject->getComponent<_SCRIPTS::Qiv::LocalizedTMPText>()) return l->LocalizationKey;
    return {};
}

// A point a finger can reach: inside the screen.
bool onScreen(engine::Vector2 p) {
    // The upper bounds are exclusive: on a screen 1280 wide, x = 1279.5 is inside and x = 1280 is
    // not.
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Screen::width()) &&
           p.y < static_cast<float>(engine::Screen::height());
}

// Asks the event system which control a tap at the rectangle's centre would reach, and accepts
// only this very one. A control covered at its centre is therefore not pressable even if its edges
// are free. WhyNotPressable repeats the same conditions with messages; change both together, or
// the two will disagree.
bool pressable(engine::GameObject* o) {
    auto* selectable = o->getComponent<engine::Selectable>();
    auto* rect = o->getComponent<engine::RectTransform>();
    if (!selectable || !rect || !(selectable->isActiveAndEnabled() && selectable->isInteractableInHierarchy())) return false;
    const engine::Vector2 center = rect->screenCenter();
    return onScreen(center) && engine::EventSystem::selectableAt(center) == selectable;
}

// A text a player can see: drawn, not empty, not fully transparent.
bool seen(engine::TextLabel* text) {
    return text && text->isActiveAndEnabled() && !text->text().empty() && text->effectiveAlpha() > 0;
}

// An inactive object ends the walk for its whole subtree. An object that merely gets no entry does
// not: its children are still searched, since plain containers hold the controls.
void collect(engine::GameObject* o, nlohmann::ordered_json& out) {
    if (!o->activeInHierarchy()) return;
    const char* kind = kindOf(o);
    // A control's own label is shown with the control.
    const bool controlLabel = kind && std::string(kind) == "Text" && o->parent() &&
                              o->parent()->getComponent<engine::Selectable>();
    // This drops free-standing texts only. A control whose label cannot be seen keeps its entry,
    // with an empty `text` and `key`.
    const bool hiddenText = kind && std::string(kind) == "Text" && !seen(o->getComponent<engine::TextLabel>());
    if (kind && !controlLabel && !hiddenText) {
        engine::TextLabel* text = o->getComponent<engine::TextLabel>();
        // A control without a label of its own borrows the first one found among its children. If
        // that one is not seen, no other child is tried.
        if (!text) text = o->getComponentInChildren<engine::TextLabel>();
        if (!seen(text)) text = nullptr;
        nlohmann::ordered_json e;
        e["path"] = o->path();
        e["kind"] = kind;
        e["text"] = text ? text->text() : "";
        e["key"] = keyOf(text ? &text->gameObject() : nullptr);
        e["pressable"] = pressable(o);
        out.push_back(e);
    }
    // The children of a listed control are visited as well, so a control nested in another gets
    // its own entry after its parent's.
    for (engine::GameObject* child : o->children()) collect(child, out);
}

}  // namespace

engine::GameObject* UiInspector::Find(const std::string& path) {
    const auto parts = split(path);
    if (parts.empty()) return nullptr;
    std::string rest;
    // "Canvas/Panel/Ok" leaves "Panel/Ok" here. A path of one segment leaves `rest` empty, which
    // findPaths takes as the object itself.
    for (std::size_t k = 1; k < parts.size(); ++k) rest += (k > 1 ? "/" : "") + parts[k];
    // Prefer a visible match: several screens may hold a "Panel" with the same children.
    std::vector<engine::GameObject*> found;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (engine::GameObject* root : engine::SceneManager::getSceneAt(i)->rootObjects())
            findPaths(root, parts[0], rest, found);
    for (engine::GameObject* o : found)
        if (o->activeInHierarchy()) return o;
    // Falling back to an inactive match lets WhyNotPressable say that an element is hidden rather
    // than that it does not exist.
    return found.empty() ? nullptr : found.front();
}

// The order of the checks matters: each relies on the pointers tested before it, and the first
// that fails gives the most basic reason.
std::string UiInspector::WhyNotPressable(const std::string& path) {
    engine::GameObject* o = Find(path);
    if (!o) return "no element at '" + path + "'";
    if (!o->activeInHierarchy()) return "element '" + path + "' is hidden";
    auto* selectable = o->getComponent<engine::Selectable>();
    if (!selectable) return "element '" + path + "' is not a control that can be pressed";
    if (!(selectable->isActiveAndEnabled() && selectable->isInteractableInHierarchy())) return "element '" + path + "' is not interactable";
    auto* rect = o->getComponent<engine::RectTransform>();
    if (!rect) return "element '" + path + "' has no rectangle";
    const engine::Vector2 center = rect->screenCenter();
    if (!onScreen(center)) {
        std::ostringstream where;
        where << "element '" << path << "' has its centre off the screen, at (" << std::lround(center.x) << ", "
              << std::lround(center.y) << ") of " << engine::Screen::width() << "x" << engine::Screen::height();
        return where.str();
    }
    engine::Selectable* hit = engine::EventSystem::selectableAt(center);
    if (hit == selectable) return {};
    // What lies on top need not be a control, so the message names the topmost graphic rather than
    // the selectable that was hit.
    engine::Graphic* top = engine::EventSystem::topmostTarget(center);
    return "element '" + path + "' is covered at its centre by '" + (top ? top->gameObject().path() : "nothing") + "'";
}

nlohmann::ordered_json UiInspector::VisibleElements() {
    // Made an array at once, so that a scene set without canvases yields [] and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // Only root canvases start a walk. A nested canvas is reached from its root, and starting
    // there as well would list its elements twice.
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (auto* canvas : engine::SceneManager::getSceneAt(i)->findObjectsOfType<engine::Canvas>())
            if (canvas->isRootCanvas()) collect(&canvas->gameObject(), out);
    return out;
}

// `why` is written only when null is returned; on success it keeps whatever the caller had in it.
engine::InputField* UiInspector::TextField(std::string& why) {
    std::vector<engine::InputField*> shown;
    for (engine::InputField* field : engine::SceneManager::findObjectsOfType<engine::InputField>())
        if (pressable(&field->gameObject())) shown.push_back(field);
    if (shown.size() == 1) return shown.front();
    if (shown.empty()) {
        why = "no text field is shown";
    } else {
        why = "several text fields are shown:";
        for (engine::InputField* field : shown) why.append(" ").append(field->gameObject().path());
    }
    return nullptr;
}

// ---- the shelter's buildings and upgrade slots ----

namespace {

// `index` counts within one owner and starts again at 0 for each cage, so an entry is identified
// by `slot` together with the `owner` the caller adds.
nlohmann::ordered_json slotJson(const KelCustomisationSlot& slot, int index, engine::Camera* camera) {
    nlohmann::ordered_json s;
    s["slot"] = index;
    s["name"] = slot.Name();
    const KelCustomisationOption* option = slot.GetEnabledOption();
    // Both branches are wrapped in JSON because the conditional needs one common type; a slot with
    // no enabled option shows null.
    s["option"] = option ? nlohmann::ordered_json(option->NameKey) : nlohmann::ordered_json(nullptr);
    s["touch"] = nullptr;
    if (camera && slot.SlotReference && camera->isActiveAndEnabled() && slot.SlotReference->activeInHierarchy()) {
        // Aims half a unit above the slot object's position rather than at the position itself.
        const engine::Vector3 p = camera->worldToScreenPoint(slot.SlotReference->transform().position() +
                                                             engine::Vector3{0, 0.5f, 0});
        // The depth test is needed because a point behind the camera can still project to x and y
        // within the picture.
        if (p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(camera->pixelWidth()) &&
            p.y < static_cast<float>(camera->pixelHeight()))
            s["touch"] = {std::round(p.x), std::round(p.y)};
    }
    return s;
}

}  // namespace

// Every controller may be absent. The keys stay the same even then: with no game manager the
// result has empty `items`, `decorations` and `slots`, a false `buildBadge` and null
// `decayIntervals`.
nlohmann::ordered_json UiInspector::ShelterState() {
    nlohmann::ordered_json out;
    KelGameManager* gm = KelGameManager::instance.get();
    KelBuildingController* b = gm ? gm->buildingController : nullptr;
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    nlohmann::ordered_json applied = nlohmann::ordered_json::object();
    if (b) {
        for (const KelBuildMenuItem* item : b->BuildMenuItems) {
            nlohmann::ordered_json i;
            i["id"] = item->Id;
            i["owned"] = item->OwnedAmount;
            i["amount"] = item->AmountToPurchase;
            i["active"] = item->Active();
            i["cost"] = item->Cost();
            i["currency"] = item->Currency == Currency::GoldCoins ? "GoldCoins" : "Money";
            i["bonus"] = item->Bonus();
            items.push_back(i);
        }
        // A decoration counts as applied once its owned amount reaches the amount to purchase. If
        // two in one category qualify, the later in the list replaces the earlier under the same
        // key.
        for (const auto& d : b->decorationMenuItems)
            if (d->OwnedAmount >= d->AmountToPurchase) applied[DecorationCategoryName(d->_decorationCategory)] = d->Id;
    }
    out["items"] = items;
    out["decorations"] = applied;
    out["buildBadge"] = b && b->BuildingAvailable();
    if (KelAnimalController* a = gm ? gm->animalController : nullptr)
    {
        // Rounds to thousandths in double: 0.1f widened as it is would print as
        // 0.10000000149011612, and here it becomes 0.1.
        const auto ms = [](float seconds) { return std::round(static_cast<double>(seconds) * 1000.0) / 1000.0; };
        out["decayIntervals"] = {{"health", ms(a->timeToHealthDecrese)}, {"food", ms(a->timeToFoodDecrese)},
                                 {"hygiene", ms(a->timeToHygieneDecrese)}, {"fun", ms(a->timeToFunDecrese)}};
    }
    else
        out["decayIntervals"] = nullptr;

    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    KelCameraController* cameras = gm ? gm->cameraController : nullptr;
    if (KelAnimalPenCustomisationController* pen = gm ? gm->penCustomizationController : nullptr) {
        // Pen slots are projected through the shelter camera and cage slots through the animal
        // detail camera. With no camera the slots are still listed, with a null `touch`.
        engine::Camera* shelterCamera = cameras ? cameras->GetShelter3DCamera() : nullptr;
        for (int i = 0; i < KelAnimalPenCustomisationController::SlotCount; ++i) {
            nlohmann::ordered_json s = slotJson(pen->GetCustomisationSlot(i), i, shelterCamera);
            s["owner"] = "pen";
            slots.push_back(s);
        }
    }
    if (KelCageCustomisationController* cages = gm ? gm->cageCustomisationController : nullptr) {
        engine::Camera* detailCamera = cameras ? cameras->GetAnimalDetailCamera() : nullptr;
        for (const auto& [cage, list] : cages->_customisationSlots)
            for (std::size_t j = 0; j < list.size(); ++j) {
                nlohmann::ordered_json s = slotJson(list[j], static_cast<int>(j), detailCamera);
                // A null cage key gives a null owner instead of being dereferenced.
                s["owner"] = cage ? nlohmann::ordered_json(cage->ID) : nlohmann::ordered_json(nullptr);
                slots.push_back(s);
            }
    }
    out["slots"] = slots;
    return out;
}

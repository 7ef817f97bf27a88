/*
 * Turns the "AgilityPen" JSON into live scene objects and hands them to the pen controller found
 * on the game manager. The nutriments are read first, then one parent object is placed and the
 * stand points, slots and viewing points are created under it. Missing keys fall back to defaults,
 * so an empty document still gives a pen, with no slots and no stand points.
 */
#include "game/agility/pen/AgilityPenSceneBuilder.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelAgilityPenControllerDatabaseLinking.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"

namespace {

using nlohmann::json;
using engine::GameObject;

// A point [x, y, z, heading] under the pen.
GameObject* Point(GameObject* pen, const std::string& name, const json& j) {
    GameObject* point = GameObject::create(name, pen);
    // Fewer than three numbers leave the point where it was created; [1, 0, 2, 90] puts it at (1,
    // 0, 2) under the pen, turned 90 about the vertical.
    if (j.is_array() && j.size() >= 3)
        point->transform().setLocalPosition({j[0].get<float>(), j[1].get<float>(), j[2].get<float>()});
    if (j.is_array() && j.size() >= 4) point->transform().setLocalEulerAngles({0.f, j[3].get<float>(), 0.f});
    return point;
}

KelNutriment Nutriment(const json& j, bool isSuper) {
    KelNutriment n;
    n.IsSuper = isSuper;
    n.GoldCoinsPrice = j.value("price", 0);
    n.TrainingLevelBoost = j.value("boost", 0);
    n.ExtraGoldCoins = j.value("extraGoldCoins", 0);
    return n;
}

}  // namespace

void AgilityPenSceneBuilder::Build(KelGameManager* gm) {
    KelAgilityPenController* pen = gm->AgilityPenController;
    if (!pen) return;
    const auto text = engine::Resources::loadText("AgilityPen");
    if (!text) engine::Log::error("Missing data AgilityPen");
    // Parsing with exceptions off yields a discarded value for bad text; the next line swaps that,
    // or a non-object, for {}, because value() throws on anything else.
    json doc = json::parse(text.value_or("{}"), nullptr, false);
    if (!doc.is_object()) doc = json::object();
    pen->databaseLinking = pen->gameObject().addComponent<KelAgilityPenControllerDatabaseLinking>();
    pen->settings.NormalNutriment = Nutriment(doc.value("normalNutriment", json::object()), false);
    pen->settings.SuperNutriment = Nutriment(doc.value("superNutriment", json::object()), true);

    GameObject* area = GameObject::create("AgilityPen");
    area->transform().setPosition(KelAnimalPenCustomisationController::PenCustomizationCameraPosition);
    const json points = doc.value("movePoints", json::array());
    for (std::size_t i = 0; i < points.size(); ++i)
        pen->movePoints.push_back(Point(area, "AgilityPenMovePoint" + std::to_string(i), points[i]));
    for (const json& id : doc.value("slots", json::array())) {
        auto* slot = GameObject::create("AgilityPenSlot" + std::to_string(id.get<int>()), area)->addComponent<KelAgilityPenSlot>();
        slot->id = id.get<int>();
        pen->slots.push_back(slot);
    }
    // An absent key still creates a point, so these three pointers are set after every full build.
    pen->animalAdoptionPoint = Point(area, "AgilityPenViewingPoint", doc.value("viewingPoint", json::array()));
    pen->otherAnimalPointWhileAdoption = Point(area, "AgilityPenAsidePoint", doc.value("asidePoint", json::array()));
    pen->onAdoptionAnimalMovePoint = Point(area, "AgilityPenAdoptionWalkPoint", doc.value("adoptionWalkPoint", json::array()));
}

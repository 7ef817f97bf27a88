/*
 * Builds the shelter scene in code: cages, buildings, build menu items, customisation slots, the
 * overview camera and the first-person objects. BuildCages comes first, because the later steps
 * find the cages through the three group roots it stores in the cage manager. BuildBuildings then
 * replaces the shared model library with a fresh one that carries the paint materials, and the
 * customisation and first-person steps take their models from that library through Models().
 * Colours, costs, positions and camera values come from JSON resources, with a fallback in code
 * for values that are absent. Much of the wiring goes by object name, layer number or child index,
 * so names given in one method are looked up in another.
 */
#include "game/shelter/ShelterSceneBuilder.h"
#include "game/care/KelBowl.h"
#include "game/economy/KelOfficeComputer.h"
#include "game/fpp/AnimalCageInteractable.h"
#include "game/fpp/BallBasket.h"
#include "game/fpp/CageBowlInteractable.h"
#include "game/fpp/CageBroomInteractable.h"
#include "game/fpp/CageShitInteractable.h"
#include "game/fpp/CageShitSpawner.h"
#include "game/fpp/CarInteractable.h"
#include "game/fpp/DisableIfFPPActive.h"
#include "game/fpp/FPPAnimalListInteractable.h"
#include "game/fpp/FPPCoin.h"
#include "game/fpp/FPPCoinList.h"
#include "game/fpp/FPPMarker.h"
#include "game/fpp/ShitTrash.h"
#include "game/fpp/VetTableInteractable.h"
#include "game/fpp/WashInteractable.h"
#include "game/rescue/car/KelCarController.h"
#include "game/core/WorldModelLibrary.h"

#include "engine/core/di_container.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "engine/scene/audio.h"
#include "engine/scene/camera.h"
#include "engine/scene/camera_gestures.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/IntVarHolder.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/core/Species.h"
#include "game/fpp/FPPObstacle.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuilding.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelBuildingControllerDatabaseLinking.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCageCustomizationDatabaseLinking.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelCageManagerDatabaseLinking.h"
#include "game/shelter/KelDecorationItem.h"
#include "game/shelter/KelEquipmentItem.h"
#include "game/shelter/KelPenCustomisationControllerDatabaseLinking.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;

// Creates the three group roots, fills each with its cages and hands the roots to the cage
// manager. gm and its cageManager must be set, as neither is checked. The cages come out switched
// off and still without bars or bowls, which BuildBuildings adds afterwards.
void ShelterSceneBuilder::BuildCages(KelGameManager* gm) {
    auto* cageManager = gm->cageManager;
    cageManager->gameObject().addComponent<KelCageManagerDatabaseLinking>();
    // One floor and one dirt material serve all the cages made here. The floor's is a first
    // choice: BuildBuildings puts the shared interiors material in the same slot, so that floors
    // follow the interior paint.
    const auto floorMaterial = engine::Material::make(engine::Material("CageFloor", {0.62f, 0.6f, 0.56f, 1.f}));
    const auto dirtMaterial = engine::Material::make(engine::Material("CageDirt", {0.42f, 0.3f, 0.18f, 1.f}));

    // A cage place: floor, camera anchor, dirt overlay, two name labels and the first-person need bars.
    const auto makeCage = [&](GameObject* group, int id, Species preferred, engine::Vector3 localPosition) {
        GameObject* cageObject = GameObject::create("Cage" + std::to_string(id), group);
        cageObject->transform().setLocalPosition(localPosition);
        auto* cage = cageObject->addComponent<KelCage>();
        cage->ID = id;
        cage->PrefferedAnimalSpecies = preferred;

        auto* floor = GameObject::create("Floor", cageObject)->addComponent<engine::Renderer>();
        floor->setSize({3.f, CageFloorTop, 3.f});
        // The centre is raised by half the thickness, so the slab's underside lies at the cage's
        // origin and its top at CageFloorTop. The dirt below is placed from that same constant, so
        // the two move together when the thickness changes.
        floor->setCenter({0.f, CageFloorTop * 0.5f, 0.f});
        floor->setSharedMaterial(0, floorMaterial);
        // A built cage stands in the way of the first-person walk and of animals walking by (an
        // unbuilt one is inactive); its own animal walks inside it.
        cageObject->addComponent<FPPObstacle>()->Size = {3.f, 1.f, 3.f};
        cageObject->addComponent<engine::NavMeshObstacle>()->size = {3.f, 1.f, 3.f};

        GameObject::create("CameraAnchor", cageObject)->transform().setLocalPosition({0.8f, 1.4f, -2.2f});

        GameObject* dirtRoot = GameObject::create("Cage Dirt", cageObject);
        GameObject* dirt = GameObject::create("Dirt", dirtRoot);
        // Lifted 0.01 above the floor's top, so that the dirt does not share a plane with the
        // floor and flicker against it.
        dirt->transform().setLocalPosition({0.f, CageFloorTop + 0.01f, 0.f});
        auto* dirtRenderer = dirt->addComponent<engine::Renderer>();
        dirtRenderer->setSize({2.6f, 0.02f, 2.6f});
        dirtRenderer->setSharedMaterial(0, dirtMaterial);
        dirt->addComponent<engine::MaterialCloner>(0);
        dirt->addComponent<engine::PaintableTexture>(0, 32, 32);
        dirt->addComponent<engine::PaintChangeCounter>();
        dirt->setActive(false);

        GameObject* labels = GameObject::create("Labels", cageObject);
        labels->transform().setLocalPosition({0.f, 2.2f, 0.f});
        GameObject::create("JustAnimalName", labels)->addComponent<engine::TextLabel>();
        GameObject::create("FPPAnimalName", labels)->addComponent<engine::TextLabel>();

        GameObject* needs = GameObject::create("FPPNeeds", labels);
        needs->transform().setLocalPosition({0.f, 0.5f, 0.f});
        // Each word is used in three names: for "Food" the loop makes FoodIcon, FoodBar and the
        // sprite name StatIconFood. Changing a word here therefore needs a sprite of the matching
        // name. The loop's count of 4 has to follow the length of this list.
        const char* stats[] = {"Health", "Food", "Hygiene", "Fun"};
        for (int i = 0; i < 4; ++i) {
            const std::string stat = stats[i];
            GameObject* icon = GameObject::create(stat + "Icon", needs);
            icon->addComponent<engine::RectTransform>()->setSizeDelta({24, 24});
            icon->addComponent<engine::Image>()->setSpriteName("StatIcon" + stat);
            // Each stat takes a row 0.25 below the one before: Health at 0, Food at -0.25, Hygiene
            // at -0.5 and Fun at -0.75. The bar further down uses the same height, which keeps it
            // level with its icon.
            icon->transform().setLocalPosition({-0.7f, -0.25f * static_cast<float>(i), 0.f});
            icon->setActive(false);
            GameObject* barObject = GameObject::create(stat + "Bar", needs);
            barObject->addComponent<engine::RectTransform>()->setSizeDelta({120, 16});
            barObject->transform().setLocalPosition({0.1f, -0.25f * static_cast<float>(i), 0.f});
            GameObject* foreground = GameObject::create("BarForeground", barObject);
            foreground->addComponent<engine::RectTransform>()->stretch();
            foreground->addComponent<engine::Image>();
            // Added after the BarForeground child, so that the child is already there when the bar
            // component arrives.
            barObject->addComponent<KelUIBar>();
            barObject->setActive(false);
        }
        // Unbuilt until the save lists it.
        cageObject->setActive(false);
    };

    // Ids 0 to 3 are built in a new game; each group keeps room for the cages that the next purchases add
    // (dog enclosure 4th and 7th, cat enclosure 5th and 8th, building 6th and 9th to 12th).
    struct CageGroup {
        const char* name;
        engine::Vector3 position;
        Species preferred;
        std::vector<int> ids;
    };
    // The place of an id in its list decides where the cage stands; the id itself decides which
    // cage it is. The lists use 0 to 11 once each, and a new id must stay unique too, since it
    // goes into KelCage::ID and into the object names. Reordering a list moves cages that a player
    // already owns.
    const CageGroup groups[] = {
        {"DogEnclosure", {-14.f, 0.f, 6.f}, Species::Dog, {1, 3, 4}},
        {"CatEnclosure", {-14.f, 0.f, -4.f}, Species::Cat, {0, 5, 6}},
        {"DogCagesBuilding", {4.f, 0.f, 2.f}, Species::Dog, {2, 7, 8, 9, 10, 11}},
    };
    // Filled in the order of groups, and the assignments after the loop rely on it: index 0 is the
    // dog enclosure, 1 the cat enclosure, 2 the building. A fourth group needs a larger array, a
    // larger loop bound and a field to store it in.
    GameObject* roots[3] = {};
    for (int g = 0; g < 3; ++g) {
        roots[g] = GameObject::create(groups[g].name);
        roots[g]->transform().setPosition(groups[g].position);
        const auto& ids = groups[g].ids;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Three cages to a row, further rows toward negative z. In the building's list, id 10
            // has i = 4, so column 1 and row 1, which gives the local place (3.5, 0, -4) and, with
            // the group at (4, 0, 2), the world place (7.5, 0, -2). Cages are 3 wide and deep, so
            // the steps of 3.5 and 4 leave gaps of 0.5 and 1.
            const float column = static_cast<float>(i % 3);
            const float row = static_cast<float>(i / 3);
            makeCage(roots[g], ids[i], groups[g].preferred, {column * 3.5f, 0.f, -row * 4.f});
        }
    }
    cageManager->DogEnclosure = roots[0];
    cageManager->CatEnclosure = roots[1];
    cageManager->DogCagesBuilding = roots[2];
}

namespace {

using nlohmann::json;

// Reads a JSON resource and gives an empty object when the text is absent or does not parse, so
// that the callers' value() calls fall through to their defaults. A document that parses must have
// an object at its top, because value() throws on an array or a plain value.
json loadData(const char* name) {
    const auto text = engine::Resources::loadText(name);
    if (!text) {
        engine::Log::error(std::string("Missing data ") + name);
        return json::object();
    }
    // The last argument turns exceptions off: bad text yields a discarded value instead of a
    // throw, and the next line turns that into an empty object.
    json doc = json::parse(*text, nullptr, false);
    return doc.is_discarded() ? json::object() : doc;
}

// Takes the first three elements of an array and ignores further ones. Null, a non-array or a
// short array gives the fallback, so [1, 2] is replaced as a whole instead of being filled up with
// a zero. The elements must be numbers, since get<float>() throws on a string.
engine::Vector3 vec(const json& j, engine::Vector3 fallback = {0, 0, 0}) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Same reading rule as vec, with white as the fallback. Alpha is fixed at 1, so a fourth number in
// the data has no effect.
engine::Color color(const json& j) {
    if (!j.is_array() || j.size() < 3) return engine::Color::white;
    return engine::Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), 1.f);
}

// The match is exact and case-sensitive. Absent, misspelt or non-text values give the caller's
// fallback, which differs by use: Health for equipment, Hygiene for decorations, Fun for
// customisation options.
StatType stat(const json& j, StatType fallback) {
    const std::string s = j.is_string() ? j.get<std::string>() : "";
    if (s == "Health") return StatType::Health;
    if (s == "Food") return StatType::Food;
    if (s == "Hygiene") return StatType::Hygiene;
    if (s == "Fun") return StatType::Fun;
    return fallback;
}

// Every value other than the exact text "GoldCoins", null included, means Money.
Currency currency(const json& j) { return j.is_string() && j.get<std::string>() == "GoldCoins" ? Currency::GoldCoins : Currency::Money; }

// Unknown names count as PaintBuildings, the same category that BuildBuildings assumes for a
// decoration without one.
DecorationCategory category(const std::string& s) {
    if (s == "PaintRoofs") return DecorationCategory::PaintRoofs;
    if (s == "PaintMetal") return DecorationCategory::PaintMetal;
    if (s == "PaintInteriors") return DecorationCategory::PaintInteriors;
    return DecorationCategory::PaintBuildings;
}

// A footprint that neither the first-person body nor a walking animal enters, around the object's origin plus `center`.
void solid(GameObject* o, engine::Vector3 size, engine::Vector3 center = {}) {
    auto* obstacle = o->addComponent<FPPObstacle>();
    obstacle->Size = size;
    obstacle->Center = center;
    auto* around = o->addComponent<engine::NavMeshObstacle>();
    around->size = size;
    around->center = center;
}

// A box standing on its object's origin.
engine::Renderer* box(GameObject* o, engine::Vector3 size, engine::MaterialPtr material) {
    auto* r = o->addComponent<engine::Renderer>();
    r->setSize(size);
    // Raised by half the height, so a box 0.6 high has its centre at 0.3 and its base on the
    // origin. The first-person boards want the box around the origin instead and set the centre
    // back to zero after this call.
    r->setCenter({0, size.y * 0.5f, 0});
    r->setSharedMaterial(0, std::move(material));
    return r;
}

// The models of the scene being built.
std::shared_ptr<WorldModelLibrary>& library() {
    // Empty until Models() or BuildBuildings fills it. The accessor returns a reference to the
    // pointer itself, which lets BuildBuildings swap the library, while factories that captured
    // the earlier pointer keep their own library alive.
    static std::shared_ptr<WorldModelLibrary> models;
    return models;
}

// Every cage of the three groups, in group order.
std::vector<KelCage*> allCages(KelCageManager* manager) {
    std::vector<KelCage*> all;
    if (!manager) return all;
    // Tolerates a root that is not set yet, so a call before BuildCages gives an empty list
    // instead of failing. The `true` asks for inactive objects as well; without it the cages would
    // be missed, because BuildCages switches each of them off.
    for (GameObject* root : {manager->DogEnclosure, manager->CatEnclosure, manager->DogCagesBuilding})
        if (root)
            for (KelCage* c : root->getComponentsInChildren<KelCage>(true)) all.push_back(c);
    return all;
}

// A model of the library put at `at`, turned by `degrees`, under `parent` (nullptr: the scene's root).
GameObject* place(WorldModelLibrary& models, const std::string& model, GameObject* parent, engine::Vector3 at,
                  engine::Vector3 degrees = {}, const std::string& name = "") {
    // Build can give null, in which case nothing is placed and the caller gets null too. Position
    // and rotation are local to the parent, so they are world values when there is none.
    GameObject* o = models.Build(model, parent, name);
    if (o) {
        o->transform().setLocalPosition(at);
        o->transform().setLocalEulerAngles(degrees);
    }
    return o;
}

}  // namespace

// Loads the library on first use and gives the same one afterwards, until BuildBuildings replaces
// it. A pointer fetched before that replacement still works but refers to a library without the
// shared paint materials, so callers that want painted models ask after BuildBuildings.
std::shared_ptr<WorldModelLibrary> ShelterSceneBuilder::Models() {
    if (!library()) library() = std::make_shared<WorldModelLibrary>(WorldModelLibrary::Load());
    return library();
}

// Makes the shared materials first, then the models that use them, then the build menu's equipment
// and decorations. gm and its buildingController must be set; a null cageManager is tolerated and
// leaves out the cages, the enclosures and the dog-cages building. Menu items are appended, so a
// second call on the same controller would list them twice.
void ShelterSceneBuilder::BuildBuildings(KelGameManager* gm) {
    KelBuildingController* b = gm->buildingController;
    b->gameObject().addComponent<KelBuildingControllerDatabaseLinking>();
    const json doc = loadData("ShelterBuildings");
    // value() returns a copy; binding it to a const reference keeps that copy alive for the whole
    // method, including the lambda below that reads it.
    const json& materials = doc.value("materials", json::object());
    const auto shared = [&](const char* name, engine::MaterialPtr& live, engine::MaterialPtr& fallback) {
        // Two separate materials get the same colour. The live one goes onto the models and can be
        // repainted, while the default one keeps the starting colour to return to. They must not
        // become one object, or repainting would change the default as well. A name without an
        // entry in the data gives white for both.
        const engine::Color c = color(materials.value(name, json::array()));
        live = engine::Material::make(engine::Material(std::string("Shared") + name, c));
        fallback = engine::Material::make(engine::Material(std::string("Default") + name, c));
    };
    shared("PaintBuildings", b->BuildingMaterial, b->BuildingDefaultMaterial);
    shared("PaintRoofs", b->RoofsMaterial, b->RoofsDefaultMaterial);
    shared("PaintMetal", b->MetalMaterial, b->MetalDefaultMaterial);
    shared("PaintInteriors", b->InteriorsMaterial, b->InteriorsDefaultMaterial);

    // Every model paints its walls, roofs, metal and interiors with the shared materials, so that
    // a decoration repaints the whole shelter.
    library() = std::make_shared<WorldModelLibrary>(WorldModelLibrary::Load());
    // The reference is for use inside this method; the stage factories further down take the
    // shared pointer, since they run after it has returned. The four materials are set before the
    // first Build call, so that every model built here gets them.
    WorldModelLibrary& models = *library();
    models.SetMaterial("PaintBuildings", b->BuildingMaterial);
    models.SetMaterial("PaintRoofs", b->RoofsMaterial);
    models.SetMaterial("PaintMetal", b->MetalMaterial);
    models.SetMaterial("PaintInteriors", b->InteriorsMaterial);

    // The cages: bars, a door, a bed and bowls on the floor of each built cage, and every place's
    // foundation, which stays when the cage is not built.
    for (KelCage* cage : allCages(gm->cageManager)) {
        GameObject* cageObject = &cage->gameObject();
        if (GameObject* floor = cageObject->find("Floor"))
            if (auto* r = floor->getComponent<engine::Renderer>()) r->setSharedMaterial(0, b->InteriorsMaterial);
        models.Build("Cage", cageObject, "CageModel");
        // The object's name matters: BuildFirstPerson finds it under the cage as "CageBowls" to
        // hide it while the first-person bowls are in use. With another name that lookup would
        // skip it without notice.
        models.Build("CageBowls", cageObject, "CageBowls");
        // The foundation hangs on the group, not on the cage, since an unbuilt cage is inactive
        // and would hide it. Cage and foundation share that parent, so the cage's local position
        // can be used unchanged.
        place(models, "CageFoundation", cageObject->parent(), cageObject->transform().localPosition(), {},
              "Foundation" + std::to_string(cage->ID));
    }
    if (gm->cageManager) {
        for (GameObject* enclosure : {gm->cageManager->DogEnclosure, gm->cageManager->CatEnclosure})
            if (enclosure) models.Build("Enclosure", enclosure, "EnclosureGround");
    }
    // The yard: paths, fences, trees and the places of the care minigames, the photos and the office.
    GameObject* yard = GameObject::create("Yard");
    for (const WorldModelLibrary::Placement& p : models.Yard()) place(models, p.model, yard, p.position, p.rotation);
    GameObject* office = GameObject::create("Office");
    office->transform().setPosition({9.5f, 0.f, -15.5f});
    models.Build("Office", office, "OfficeRoom");
    // Built apart from the room, so that KelBuilding gets an object holding just the roof. Without
    // a roof model the result is null and the list below stays empty.
    GameObject* officeRoof = models.Build("OfficeRoof", office, "Roof");
    // The obstacle centres are relative to the office at (9.5, 0, -15.5), so this wall stands at
    // world z = -11.5 and the side wall at x = 14. No obstacle is placed along the two opposite
    // sides, which leaves them open to walk through.
    solid(GameObject::create("OfficeBackWall", office), {9.f, 3.f, 0.2f}, {0.f, 0.f, 4.f});
    solid(GameObject::create("OfficeSideWall", office), {0.2f, 3.f, 8.f}, {4.5f, 0.f, 0.f});
    solid(GameObject::create("OfficeDesk", office), {1.6f, 1.f, 1.2f}, {0.2f, 0.f, 0.5f});
    auto* officeBuilding = office->addComponent<KelBuilding>();
    if (officeRoof) officeBuilding->roofsGameObjects.push_back(officeRoof);
    auto* officeTrigger = office->addComponent<engine::BoxCollider>();
    officeTrigger->setIsTrigger(true);
    // Eight high around y = 3, so it reaches from -1 to 7. Starting below the ground, it also
    // takes in the camera's trigger, which sits at the height of the point looked at.
    officeTrigger->setSize({9.f, 8.f, 8.f});
    officeTrigger->setCenter({0.f, 3.f, 0.f});

    // The dog-cages building: walls, roofs, a metal fence and the floor inside, in the shared materials.
    if (GameObject* building = gm->cageManager ? gm->cageManager->DogCagesBuilding : nullptr) {
        GameObject* shell = GameObject::create("BuildingShell", building);
        // The middle of the cage grid: columns stand at x = 0, 3.5 and 7, rows at z = 0 and -4, so
        // the centre is (3.5, -2). If the spacing in BuildCages changes, this offset and the wall
        // sizes have to change with it.
        shell->transform().setLocalPosition({3.5f, 0, -2});
        models.Build("DogCagesBuilding", shell, "Walls");
        GameObject* fence = GameObject::create("Fence", shell);
        // First person walks in past the fence's ends; the walls' back and sides hold it in.
        solid(fence, {12, 1.2f, 0.1f}, {0, 0, 5});
        solid(GameObject::create("BackWall", shell), {12, 3, 0.2f}, {0, 0, -10.1f});
        // In the shell's space the side walls run from z = -10.2 to -0.2 and the fence stands at z
        // = 5. The stretch between them is the opening at each side; a longer wall would close the
        // way in.
        solid(GameObject::create("LeftWall", shell), {0.2f, 3, 10}, {-5.9f, 0, -5.2f});
        solid(GameObject::create("RightWall", shell), {0.2f, 3, 10}, {5.9f, 0, -5.2f});
        auto* kb = building->addComponent<KelBuilding>();
        if (GameObject* roof = models.Build("DogCagesRoof", shell, "Roof")) kb->roofsGameObjects.push_back(roof);
        // The building's trigger, on the building itself, which hears the camera's trigger: over
        // the walls, the floor inside and the fence.
        auto* trigger = building->addComponent<engine::BoxCollider>();
        trigger->setIsTrigger(true);
        // Measured from the building's origin, not from the shell's. It spans z from -12.3 to 3.1;
        // the shell's offset of -2 puts the back wall at -12.1 and the fence at 3, so both lie
        // just inside.
        trigger->setSize({12, 8, 15.4f});
        trigger->setCenter({3.5f, 3, -4.6f});
        b->BuildingDogCages = building;
    }
    // The prefab is a function, not an object: each call makes a new dust sphere with a material
    // of its own, so changing one does not touch another.
    b->BuildingParticleEffectPrefab = [] {
        GameObject* dust = GameObject::create("BuildingDust");
        auto* r = dust->addComponent<engine::Renderer>(engine::RendererShape::Sphere);
        r->setRadius(0.5f);
        r->setSharedMaterial(0, engine::Material::make(engine::Material("Dust", {0.8f, 0.75f, 0.65f, 1.f})));
        return dust;
    };

    // One menu item per entry, with its stages in the order of the data. Each stage keeps a
    // factory instead of an object, so nothing of the equipment enters the scene until that
    // factory is called.
    for (const json& e : doc.value("equipment", json::array())) {
        auto item = std::make_shared<KelEquipmentItem>();
        item->Id = e.value("id", std::string{});
        item->Name = e.value("name", std::string{});
        item->Category = BuildMenuCategory::Equipment;
        item->StatType = stat(e.value("stat", json{}), StatType::Health);
        item->Currency = currency(e.value("currency", json{}));
        int index = 0;
        for (const json& s : e.value("stages", json::array())) {
            EquipmentStage stage;
            stage._stageTexture = s.value("texture", std::string{});
            stage._bonus = s.value("bonus", 0);
            stage._cost = s.value("cost", 0);
            const engine::Vector3 at = vec(s.value("position", json{}));
            const engine::Vector3 size = vec(s.value("size", json{}), {1, 1, 1});
            const auto material = engine::Material::make(engine::Material(item->Id, color(s.value("color", json{}))));
            // Stages are numbered from 0 in the object names: an item with id X gets XStage0,
            // XStage1 and so on. The name is copied into the factory below, so the factory does
            // not need the item; capturing the item's shared pointer would make the item hold
            // itself alive.
            const std::string name = item->Id + "Stage" + std::to_string(index++);
            const std::string model = s.value("model", std::string{});
            // Everything is captured by value, because the loop's variables are gone when the
            // factory runs. The library goes in as a shared pointer for the same reason, and it is
            // the one with the paint materials, set earlier in this method.
            stage._stageObject = [name, at, size, material, model, shared = library()] {
                GameObject* o = GameObject::create(name);
                o->transform().setPosition(at);
                if (model.empty() || !shared->AddTo(model, o)) box(o, size, material);
                // The footprint comes from the data's size even when a model is drawn, so that
                // size should fit the model and not just the plain box that stands in for it. An
                // entry without a size gets 1 by 1 by 1.
                solid(o, size);
                // Handed out inactive, obstacle included; the object shows once the caller
                // activates it.
                o->setActive(false);
                return o;
            };
            item->_stages.push_back(std::move(stage));
        }
        // One purchase per stage, so an item with three stages can be bought three times.
        // Decorations have no stages and are set to 1 below.
        item->AmountToPurchase = static_cast<int>(item->_stages.size());
        b->equipmentMenuItems.push_back(item);
    }
    const json& descriptions = doc.value("descriptions", json::object());
    for (const json& d : doc.value("decorations", json::array())) {
        auto item = std::make_shared<KelDecorationItem>();
        item->Id = d.value("id", std::string{});
        item->Name = d.value("name", std::string{});
        item->Category = BuildMenuCategory::Decorations;
        const std::string cat = d.value("category", std::string("PaintBuildings"));
        item->_decorationCategory = category(cat);
        // Looked up by the category's text in the data, not by the enum value. A new category
        // therefore needs a case in category() and an entry of the same spelling under
        // "descriptions"; without the entry the description is empty.
        item->_mainDescription = descriptions.value(cat, std::string{});
        item->_myTexture = item->Id;
        item->_cost = d.value("cost", 0);
        item->_bonus = d.value("bonus", 0);
        item->_default = d.value("default", false);
        item->StatType = stat(d.value("stat", json{}), StatType::Hygiene);
        item->Currency = currency(d.value("currency", json{}));
        item->AmountToPurchase = 1;
        item->_newMaterial = engine::Material::make(engine::Material(item->Id, color(d.value("color", json{}))));
        b->decorationMenuItems.push_back(item);
    }
}

namespace {

// Turns a list of data entries into options of one type, used for both pens and cages. Each option
// holds a factory that builds its object under the slot's parent when called. Unlike the equipment
// stages, these objects come out active and without an obstacle.
std::vector<KelCustomisationOptionPtr> options(const json& list, KelCustomisationOption::CustomisationOptionTypes type,
                                                const std::shared_ptr<WorldModelLibrary>& models) {
    std::vector<KelCustomisationOptionPtr> out;
    for (const json& o : list) {
        auto option = std::make_shared<KelCustomisationOption>();
        option->Type = type;
        option->Id = o.value("id", std::string{});
        option->NameKey = o.value("nameKey", std::string{});
        option->Cost = o.value("cost", 0);
        option->Currency = currency(o.value("currency", json{}));
        option->StatBonus = o.value("bonus", 0);
        option->StatType = stat(o.value("stat", json{}), StatType::Fun);
        const engine::Vector3 size = vec(o.value("size", json{}), {1, 1, 1});
        const auto material = engine::Material::make(engine::Material(option->Id, color(o.value("color", json{}))));
        const std::string name = option->Id;
        const std::string model = o.value("model", std::string{});
        option->UpgradeObjectRef = [name, size, material, model, models](GameObject* parent) {
            GameObject* d = GameObject::create(name, parent);
            // The plain coloured box appears when the entry names no model or the library cannot
            // add it. AddTo is not tried for an empty name.
            if (model.empty() || !models->AddTo(model, d)) box(d, size, material);
            return d;
        };
        out.push_back(option);
    }
    return out;
}

// A slot object: markers (child 0) and a layer-17 collider carrying the slot number.
GameObject* slotObject(GameObject* parent, const std::string& name, engine::Vector3 local, int number, float size,
                       const engine::MaterialPtr& markerMaterial) {
    GameObject* slot = GameObject::create(name, parent);
    slot->transform().setLocalPosition(local);
    slot->setLayer(17);
    // The number is the slot's index in the controller's list, which lets code that has found the
    // collider tell which slot it belongs to. The callers must pass the same index they use for
    // storing the slot.
    slot->addComponent<IntVarHolder>(number);
    auto* collider = slot->addComponent<engine::BoxCollider>();
    collider->setSize({size, 1, size});
    collider->setCenter({0, 0.5f, 0});
    // Must stay the first child of the slot, because BuildCustomisation fetches it as child(0) for
    // the marker lists. It is a holder around the visible marker, and switching the holder on or
    // off shows or hides what is in it.
    GameObject* markers = GameObject::create("Markers", slot);
    GameObject* marker = GameObject::create("Marker", markers);
    auto* r = marker->addComponent<engine::Renderer>();
    r->setSize({size, 0.02f, size});
    r->setSharedMaterial(0, markerMaterial);
    markers->setActive(false);
    return slot;
}

}  // namespace

// Sets the overview camera from the "cameras" data. Without a game manager, camera controller or
// rig it does nothing, and the pan and pinch settings are skipped when the rig lacks those
// components. It adds a new trigger object on every call, so it is meant to run once per rig.
void ShelterSceneBuilder::FrameShelterCamera(KelGameManager* gm) {
    GameObject* rig = gm && gm->cameraController ? gm->cameraController->shelterCameraRig : nullptr;
    if (!rig) return;
    const json shelter = loadData("cameras").value("shelter", json::object());
    // The rig is the point looked at, the camera stands back from it along the rig's view.
    rig->transform().setPosition(vec(shelter.value("lookAt", json{}), {0, 0, 0}));
    rig->transform().setEulerAngles({shelter.value("pitch", 45.f), shelter.value("yaw", 0.f), 0.f});
    if (auto* pan = rig->getComponent<engine::DragPan>()) {
        // The bounds are authored as [x, z] pairs.
        const auto bound = [](const json& j, engine::Vector2 fallback) {
            // The second number of the pair is a z coordinate but lands in the vector's y
            // component. A missing or short pair gives the whole fallback, -50 or 50 on both axes.
            return j.is_array() && j.size() >= 2 ? engine::Vector2{j[0].get<float>(), j[1].get<float>()} : fallback;
        };
        pan->clampToBounds = true;
        pan->boundsMin = bound(shelter.value("panMin", json{}), {-50, -50});
        pan->boundsMax = bound(shelter.value("panMax", json{}), {50, 50});
    }
    if (engine::PinchZoom* pinch = rig->getComponentInChildren<engine::PinchZoom>(true)) {
        GameObject& cameraObject = pinch->gameObject();
        // The distance is positive in the data and negated here, so the default of 20 puts the
        // camera at local z = -20, behind the point looked at. Turning the rig then swings the
        // camera around that point.
        cameraObject.transform().setLocalPosition({0, 0, -shelter.value("distance", 20.f)});
        // Zoom is a field of view in degrees here. The start value is not limited to the range, so
        // the data has to keep it between the minimum and the maximum, as the defaults 20, 60 and
        // 80 do. The camera gets the same value below, so the two agree before the first pinch.
        pinch->zoom = shelter.value("fieldOfView", 60.f);
        pinch->minZoom = shelter.value("minFieldOfView", 20.f);
        pinch->maxZoom = shelter.value("maxFieldOfView", 80.f);
        if (auto* camera = cameraObject.getComponent<engine::Camera>()) camera->setFieldOfView(pinch->zoom);
    }
    // Where the view's middle comes near a building, its roofs go (see KelBuilding).
    GameObject* trigger = GameObject::create("CameraTrigger", rig);
    trigger->setTag(KelBuilding::CameraTriggerTag);
    trigger->addComponent<engine::SphereCollider>()->setRadius(shelter.value("roofTriggerRadius", 5.f));
    trigger->getComponent<engine::SphereCollider>()->setIsTrigger(true);
    auto* body = trigger->addComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the trigger moves with the rig instead of falling away
    // from it.
    body->setIsKinematic(true);
    body->setUseGravity(false);
}

// Builds the pen with its slots, then the slots of each cage. BuildCages must have run, or there
// are no cages to give slots to, and BuildBuildings too, so that Models() gives the painted
// library. gm and both customisation controllers must be set.
void ShelterSceneBuilder::BuildCustomisation(KelGameManager* gm) {
    const json doc = loadData("ShelterCustomisation");
    const auto markerMaterial = engine::Material::make(engine::Material("SlotMarker", {1.f, 0.85f, 0.2f, 1.f}));

    KelAnimalPenCustomisationController* pen = gm->penCustomizationController;
    pen->gameObject().addComponent<KelPenCustomisationControllerDatabaseLinking>();
    pen->allPenCustomisationOptions =
        options(doc.value("penOptions", json::array()), KelCustomisationOption::CustomisationOptionTypes::PenDecoration, Models());
    // One list is shared by all pen slots, and its entries are the same option objects that the
    // controller holds. A change to an option therefore shows in every slot.
    auto penList = std::make_shared<KelCustomisationOptionsList>();
    penList->options = pen->allPenCustomisationOptions;
    GameObject* penObject = GameObject::create("AnimalPen");
    penObject->transform().setPosition(KelAnimalPenCustomisationController::PenCustomizationCameraPosition);
    Models()->Build("AnimalPen", penObject, "PenGround");
    solid(penObject, {12, 1, 9});
    pen->AnimalPen = penObject;
    GameObject* holder = GameObject::create("PenUpgrades", penObject);
    pen->PenUpgradesHolder = holder;
    const json& penSlots = doc.value("penSlots", json::array());
    for (int i = 0; i < KelAnimalPenCustomisationController::SlotCount; ++i) {
        // The pen has a fixed number of slots whatever the data says. Slots beyond the end of
        // "penSlots" land on the holder's origin, and entries beyond SlotCount are not read.
        const engine::Vector3 at = i < static_cast<int>(penSlots.size()) ? vec(penSlots[static_cast<std::size_t>(i)]) : engine::Vector3{};
        GameObject* slot = slotObject(holder, "PenSlot" + std::to_string(i), at, i, 2.5f, markerMaterial);
        pen->_customizationSlots[static_cast<std::size_t>(i)].SlotReference = slot;
        pen->_customizationSlots[static_cast<std::size_t>(i)].SlotUpgradeOptions = penList;
        // Pushed in slot order, so in an empty list the marker's index equals the slot's number.
        pen->PenUpgradesMarkers.push_back(slot->child(0));
    }

    KelCageCustomisationController* cages = gm->cageCustomisationController;
    cages->gameObject().addComponent<KelCageCustomizationDatabaseLinking>();
    cages->allCageDecorations =
        options(doc.value("cageOptions", json::array()), KelCustomisationOption::CustomisationOptionTypes::CageDecoration, Models());
    auto cageList = std::make_shared<KelCustomisationOptionsList>();
    cageList->options = cages->allCageDecorations;
    const json& cageSlots = doc.value("cageSlots", json::array());
    // The cage options are already stored at this point, so without a cage manager just the slots
    // are left out.
    if (!gm->cageManager) return;
    // Each cage's slots go under the cage, so that an unbuilt cage hides them.
    for (KelCage* cage : allCages(gm->cageManager)) {
        std::vector<KelCustomisationSlot> slots;
        // Unlike the pen, a cage has as many slots as the data lists, and the numbers start again
        // at 0 for each cage. The marker list is one flat list over all cages: with 3 slots per
        // cage, slot 1 of the second cage visited is marker 1 * 3 + 1 = 4.
        for (std::size_t j = 0; j < cageSlots.size(); ++j) {
            GameObject* slot = slotObject(&cage->gameObject(), "Cage" + std::to_string(cage->ID) + "Slot" + std::to_string(j),
                                          vec(cageSlots[j]), static_cast<int>(j), 1.f, markerMaterial);
            KelCustomisationSlot s;
            s.SlotReference = slot;
            s.SlotUpgradeOptions = cageList;
            slots.push_back(s);
            cages->CageUpgradesMarkers.push_back(slot->child(0));
        }
        cages->_customisationSlots.emplace_back(cage, std::move(slots));
    }
}

namespace {
// A first-person target: on the targets' layer, with a box the hand's ray can hit.
GameObject* fppTarget(GameObject* parent, const std::string& name, engine::Vector3 at, engine::Vector3 size) {
    // With a null parent the object goes to the scene's root, and the local position set next is
    // then a world position. The visible shape is left to the caller; what is made here is the
    // part that can be aimed at.
    GameObject* o = GameObject::create(name, parent);
    o->transform().setLocalPosition(at);
    o->setLayer(3);
    o->addComponent<engine::BoxCollider>()->setSize(size);
    return o;
}
}  // namespace

// Builds what first person needs and returns the player's body and the ground; the ground is still
// switched off. It runs after BuildCages and BuildBuildings, since it hangs targets on the cages
// and looks up objects those methods named. A null gm is tolerated and leaves just the car
// unlinked.
ShelterSceneBuilder::FirstPersonScene ShelterSceneBuilder::BuildFirstPerson(KelGameManager* gm) {
    const std::shared_ptr<WorldModelLibrary> models = Models();
    // Draws `o` as the model instead of its simple shape (the shape stays where there is no such model).
    const auto look = [&models](GameObject* o, const char* model, engine::Renderer* shape = nullptr) {
        // The shape is switched off, not removed, so pointers to it stay valid after the model is
        // added. When the library has no such model the method leaves early and the shape remains
        // visible.
        if (!models->AddTo(model, o)) return;
        if (shape) shape->setEnabled(false);
    };
    const auto brown = engine::Material::make(engine::Material("Poop", {0.36f, 0.22f, 0.1f, 1.f}));
    const auto gold = engine::Material::make(engine::Material("Coin", {1.f, 0.8f, 0.1f, 1.f}));
    const auto bowlColor = engine::Material::make(engine::Material("FPPBowl", {0.3f, 0.5f, 0.9f, 1.f}));

    GameObject* body = GameObject::create("FPPBody");
    // At eye height, facing away from the dog-cages building's fence, toward the office, the boards and the car.
    const json firstPerson = loadData("cameras").value("firstPerson", json::object());
    const engine::Vector3 start = vec(firstPerson.value("start", json{}), {3.5f, 0.f, 6.f});
    // The y of "start" is ignored and the eye height takes its place, so with the defaults the
    // body is at (3.5, 1.6, 6). Gravity is off below, which keeps it at that height.
    body->transform().setPosition({start.x, firstPerson.value("eyeHeight", 1.6f), start.z});
    body->transform().setEulerAngles({0.f, firstPerson.value("heading", 0.f), 0.f});
    auto* rb = body->addComponent<engine::Rigidbody>();
    rb->setUseGravity(false);
    body->setLayer(6);

    // The ground a carried animal is put down on; only there in first person (see the toggle).
    GameObject* ground = GameObject::create("FPPGround");
    auto* groundBox = ground->addComponent<engine::BoxCollider>();
    groundBox->setSize({80.f, 0.1f, 80.f});
    // The box is 0.1 thick and centred 0.05 below zero, so its top lies exactly at y = 0. It
    // reaches 40 to each side of the scene's origin.
    groundBox->setCenter({0.f, -0.05f, 0.f});
    ground->setActive(false);

    // Looked up once: the scene is large, and the cages stay the same while first person is built.
    const std::vector<KelCage*> cages = engine::SceneManager::findObjectsOfType<KelCage>(true);
    for (KelCage* cage : cages) {
        GameObject* cageObject = &cage->gameObject();
        // Under the cage, so that an unbuilt, inactive cage takes its first-person targets out of
        // play with it.
        GameObject* fpp = GameObject::create("FirstPerson", cageObject);
        for (const MinigameType type : {MinigameType::Food, MinigameType::Water}) {
            const bool food = type == MinigameType::Food;
            GameObject* holder = GameObject::create(food ? "FoodBowl" : "WaterBowl", fpp);
            auto* target = holder->addComponent<CageBowlInteractable>();
            target->CageContainingElement = cageObject;
            target->FoodMinigameType = type;
            // The two bowls are 0.4 wide and stand 0.5 apart, at x = -1 for food and -0.5 for
            // water, which leaves 0.1 between their boxes. A wider box would make the hand's ray
            // hit the neighbour.
            GameObject* bowlObject = fppTarget(holder, "Bowl", {food ? -1.f : -0.5f, 0.1f, 1.1f}, {0.4f, 0.2f, 0.4f});
            if (!models->AddTo("FPPBowlDish", bowlObject)) box(bowlObject, {0.4f, 0.15f, 0.4f}, bowlColor);
            auto* bowl = bowlObject->addComponent<KelBowl>();
            GameObject* content = GameObject::create("Content", bowlObject);
            auto* fill = content->addComponent<engine::Renderer>(engine::RendererShape::Sphere);
            fill->setSize({0.28f, 0.03f, 0.28f});
            fill->setSharedMaterial(0, models->Material(food ? "Food" : "Water"));
            bowl->BowlContent = content;
            bowl->_maxBowlContentHeight = 0.06f;
            target->Bowl = bowl;
            // The dish is switched off, but the holder with the interactable stays active, so the
            // component can still act while its bowl is hidden.
            bowlObject->setActive(false);
        }
        GameObject* broomHolder = fppTarget(fpp, "Broom", {1.2f, 0.6f, 1.1f}, {0.3f, 1.2f, 0.3f});
        auto* broom = broomHolder->addComponent<CageBroomInteractable>();
        broom->CageContainingElement = cageObject;
        broom->BroomParent = broomHolder;
        // The cage's name board: aiming up at it inspects the cage's animal.
        fppTarget(fpp, "NameBoard", {0.f, 2.1f, 0.f}, {1.6f, 0.3f, 1.6f})
            ->addComponent<AnimalCageInteractable>()
            ->CageContainingElement = cageObject;
        GameObject* spotObject = GameObject::create("PoopSpot", fpp);
        spotObject->transform().setLocalPosition({0.6f, 0.f, -0.6f});
        spotObject->addComponent<CageShitInteractable>()->CageContainingElement = cageObject;
    }

    GameObject* dumpster = fppTarget(nullptr, "FPPDumpsterBin", {10.f, 0.75f, -6.f}, {2.f, 1.5f, 1.2f});
    dumpster->addComponent<ShitTrash>()->ShitPath = {{0.f, 1.2f, 0.f}, {0.f, 0.3f, 0.f}};

    GameObject* spawnerObject = GameObject::create("CageShitSpawner");
    auto* spawner = spawnerObject->addComponent<CageShitSpawner>();
    // The factory captures the material and the library by value, because the spawner can call it
    // after this method has returned.
    spawner->ShitCollectionWithSizes.push_back({[brown, models](GameObject* parent) {
                                                    GameObject* poop = GameObject::create("Poop", parent);
                                                    poop->setLayer(3);
                                                    auto* r = poop->addComponent<engine::Renderer>(engine::RendererShape::Sphere);
                                                    r->setSharedMaterial(0, brown);
                                                    // Starts as a brown sphere and changes to the
                                                    // library's mesh and material if there is one. The
                                                    // first mesh alone is used, so the model should
                                                    // consist of a single piece; each entry pairs a
                                                    // material name with a mesh.
                                                    if (const auto& meshes = models->MeshesOf("Poop"); !meshes.empty()) {
                                                        r->setMesh(meshes.front().second);
                                                        r->setSharedMaterial(0, models->Material(meshes.front().first));
                                                    }
                                                    poop->addComponent<engine::SphereCollider>()->setRadius(0.3f);
                                                    return poop;
                                                },
                                                {0.6f, 1.2f}});

    GameObject::create("FPPCoinList")->addComponent<FPPCoinList>();
    const engine::Vector3 coinPlaces[] = {{0, 0, 4},  {4, 0, 6},   {7, 0, 2},  {-3, 0, 2},
                                          {2, 0, 9},  {8, 0, -2},  {-2, 0, 7}, {5, 0, 3}};
    int n = 0;
    for (const auto& at : coinPlaces) {
        GameObject* coinObject = GameObject::create("Coin" + std::to_string(n++));
        coinObject->transform().setPosition(at);
        coinObject->setLayer(3);
        coinObject->addComponent<engine::SphereCollider>()->setRadius(0.3f);
        auto* r = coinObject->addComponent<engine::Renderer>(engine::RendererShape::Sphere);
        r->setSharedMaterial(0, gold);
        // Takes the mesh but keeps the gold material, unlike the poop above, which takes the
        // model's material as well. Without a mesh the coin stays a sphere.
        if (const auto& meshes = models->MeshesOf("Coin"); !meshes.empty()) r->setMesh(meshes.front().second);
        coinObject->addComponent<FPPCoin>()->MeshRenderer = r;
    }

    GameObject* basket = fppTarget(nullptr, "BallBasket", {1.f, 0.3f, 6.f}, {0.6f, 0.6f, 0.6f});
    // A position of its own, 0.4 above the basket's origin and not derived from it. When the
    // basket moves, this value has to be moved along.
    basket->addComponent<BallBasket>()->BallSpawnPosition = {1.f, 0.7f, 6.f};

    // The office computer, the animal boards (the animals list, the vet table and the wash spot) and the car.
    const auto furniture = engine::Material::make(engine::Material("FPPFurniture", {0.55f, 0.4f, 0.3f, 1.f}));
    const auto signColor = engine::Material::make(engine::Material("FPPMarker", {1.f, 0.85f, 0.2f, 1.f}));
    // The aim box is the monitor's; the desk under it stands on the ground and is what the walk goes around.
    GameObject* computer = fppTarget(nullptr, "FPPOfficeComputer", {7.f, 1.2f, 9.f}, {0.8f, 0.6f, 0.2f});
    engine::Renderer* computerShape = box(computer, {0.8f, 0.6f, 0.2f}, furniture);
    // Undoes the raise that box() gives, so that the drawn monitor is centred on the target's
    // origin, from y = 0.9 to 1.5, instead of standing on it.
    computerShape->setCenter({});
    GameObject* desk = GameObject::create("ComputerDesk", computer);
    // The computer's origin is 1.2 above the ground, so -1.2 brings the desk down to y = 0.
    desk->transform().setLocalPosition({0.1f, -1.2f, -0.05f});
    look(desk, "ComputerDesk", computerShape);
    solid(computer, {1.1f, 0.6f, 0.6f}, {0.1f, 0.f, -0.05f});
    computer->addComponent<KelOfficeComputer>();
    GameObject* animalsBoard = fppTarget(nullptr, "FPPAnimalsBoard", {5.f, 1.6f, 10.f}, {1.2f, 0.8f, 0.1f});
    look(animalsBoard, "BoardStand", box(animalsBoard, {1.2f, 0.8f, 0.1f}, furniture));
    animalsBoard->getComponent<engine::Renderer>()->setCenter({});
    solid(animalsBoard, {1.2f, 0.8f, 0.1f});
    animalsBoard->addComponent<FPPAnimalListInteractable>()->InteractableName = "UI.ANIMALS";
    // Makes a board that also takes the animal being carried, used for the vet table and the wash
    // spot. One size serves the aim box, the fallback shape and the obstacle, so they stay in
    // step. The caller still has to connect InteractWithHeldAnimal to the component that handles
    // the animal.
    const auto handOver = [&](const std::string& name, engine::Vector3 at, engine::Vector3 size, const char* key,
                              const char* model) {
        GameObject* o = fppTarget(nullptr, name, at, size);
        engine::Renderer* shape = box(o, size, furniture);
        shape->setCenter({});
        look(o, model, shape);
        solid(o, size);
        auto* board = o->addComponent<FPPAnimalListInteractable>();
        board->InteractableName = key;
        board->CanInteractWithHeldAnimal = true;
        return o;
    };
    GameObject* vet = handOver("FPPVetTable", {-1.f, 0.9f, 10.f}, {1.5f, 0.1f, 0.8f}, "UI.HEALTH", "VetTable");
    auto* vetTable = vet->addComponent<VetTableInteractable>();
    vet->getComponent<FPPAnimalListInteractable>()->InteractWithHeldAnimal.connect(
        [vetTable](KelAnimal* a) { vetTable->Interact(a); });
    GameObject* washSpot = handOver("FPPWashSpot", {-4.f, 0.5f, 10.f}, {1.2f, 1.f, 1.2f}, "UI.WASH", "WashTub");
    auto* wash = washSpot->addComponent<WashInteractable>();
    washSpot->getComponent<FPPAnimalListInteractable>()->InteractWithHeldAnimal.connect(
        [wash](KelAnimal* a) { wash->Interact(a); });
    // The parked car's place: held in first person it drives to the map. The car's own model stands there;
    // without a car (level 0) the place is off.
    GameObject* car = fppTarget(nullptr, "FPPCar", {12.f, 0.8f, 10.f}, {2.f, 1.6f, 4.f});
    solid(car, {2.f, 1.6f, 4.f});
    car->addComponent<CarInteractable>();
    if (gm && gm->carController) {
        gm->carController->CarCollider = car;
        // Set once, from the car's level at build time. Switching the car off also hides the sign,
        // which is added as its child below, and takes the obstacle out with it.
        car->setActive(gm->carController->CarLevel() > 0);
    }
    // A sign floating over the car stands for it.
    GameObject* sign = fppTarget(car, "FPPCarMarker", {0.f, 1.6f, 0.f}, {0.5f, 0.5f, 0.5f});
    auto* signRenderer = sign->addComponent<engine::Renderer>(engine::RendererShape::Sphere);
    signRenderer->setSize({0.4f, 0.4f, 0.4f});
    signRenderer->setSharedMaterial(0, signColor);
    auto* marker = sign->addComponent<FPPMarker>();
    marker->MeshRenderer = signRenderer;
    // The starting height of 1.6 lies inside this range.
    marker->MinMaxBobbleHeight = {1.5f, 1.8f};
    // The sign has an aim box of its own on the targets' layer, so it names the car as the object
    // that the interaction is for.
    marker->InteractTarget = car;

    // The cages' top-view names go at once when first person shows.
    auto* topViewOnly = GameObject::create("FPPTopViewOnly")->addComponent<DisableIfFPPActive>();
    // The cage's own bowls make way for the first person's, which show how full they are.
    for (KelCage* cage : cages) {
        // Found by the names that BuildCages gave, so renaming "Labels" or "JustAnimalName" there
        // must be matched here. A cage without the object is skipped, which also covers
        // "CageBowls" when BuildBuildings has not made it.
        if (GameObject* name = cage->gameObject().find("Labels/JustAnimalName")) topViewOnly->GOToDisable.push_back(name);
        if (GameObject* bowls = cage->gameObject().find("CageBowls")) topViewOnly->GOToDisable.push_back(bowls);
    }
    return {body, ground};
}

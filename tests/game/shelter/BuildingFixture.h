/*
 * Prepares the state that the building tests start from and gives them short helpers to add items
 * and read the save. startManager wires the game-wide controllers first, then SetUp fills an
 * inactive building controller with its materials and items, and activates it once the menu is
 * complete. The items write to the save through the controller and change the roster's decay
 * intervals, so a test can follow one purchase in all three places. Published building events are
 * collected in a list in the order they arrive.
 */
#pragma once
// A small shelter of build-menu items: a three-stage food storage, a one-stage
// dumpster and the four default paints with one roof paint for sale, a building
// controller with its save adapter over an in-memory save, and the roster whose
// decay intervals the items change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/data_store.h"
#include "engine/core/messenger.h"
#include "engine/core/paths.h"
#include "engine/ui/localization.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelBuildingControllerDatabaseLinking.h"
#include "game/shelter/KelBuildingEvent.h"
#include "game/shelter/KelDecorationItem.h"
#include "game/shelter/KelEquipmentItem.h"
#include "game/ui/KelUIController.h"

namespace buildingtest {

using engine::GameObject;

// A fresh process with the English texts and a game manager over the in-memory save `store`, with its
// database controller (loaded), roster and screen controller.
inline void startManager(engine::DataStore& store, KelGameManager*& gm, KelDatabaseController*& db) {
    // The reset comes first, so the objects created below do not meet leftovers of an earlier
    // test.
    gametest::resetGameState();
    engine::Paths::setResourcesPath(LORVALE_BUILTIN_DATA_DIR);
    // A failed load returns here with gm and db still unset, so callers have to check for a fatal
    // failure before they use them.
    ASSERT_TRUE(engine::Localization::load());
    // The tests compare whole English sentences such as Built 1/3, so the language is set
    // explicitly.
    engine::Localization::setCurrentLanguage("English");
    gm = GameObject::create("GameManager")->addComponent<KelGameManager>();
    db = GameObject::create("Database")->addComponent<KelDatabaseController>();
    // The controller borrows the store and does not own it, so the store has to outlive the game
    // state. The fixture keeps it as a member and resets the game in TearDown, before members are
    // destroyed.
    db->runtimeData = &store;
    db->dbInitLoaded = true;
    gm->databaseController = db;
    gm->animalController = GameObject::create("Animals")->addComponent<KelAnimalController>();
    gm->uiController = GameObject::create("UI")->addComponent<KelUIController>();
}

// The item pointers are plain views: the controller's menu lists share ownership of the items, so
// the pointers are good for as long as the controller keeps them.
class BuildingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT inside startManager ends just that function. This wrapper ends SetUp too,
        // before a null gm is used.
        ASSERT_NO_FATAL_FAILURE(startManager(store, gm, db));

        GameObject* o = GameObject::create("BuildingController");
        // The object stays inactive while it is filled, so whatever its components do on becoming
        // active finds the materials and the full menu.
        o->setActive(false);
        buildings = o->addComponent<KelBuildingController>();
        link = o->addComponent<KelBuildingControllerDatabaseLinking>();
        gm->buildingController = buildings;
        // Each slot gets a material of its own. With a shared one, painting the roofs would
        // recolour the other categories as well, and the colour checks would prove nothing.
        for (auto* m : {&buildings->BuildingMaterial, &buildings->RoofsMaterial, &buildings->MetalMaterial,
                        &buildings->InteriorsMaterial, &buildings->BuildingDefaultMaterial,
                        &buildings->RoofsDefaultMaterial, &buildings->MetalDefaultMaterial,
                        &buildings->InteriorsDefaultMaterial})
            *m = engine::Material::make(engine::Material("Paint", kDefaultColor));

        // Each pair is a bonus and a cost, in the order the stages are bought: the first food
        // stage gives 5 for 100, the third 15 for 300.
        food = equipment("EquipmentFoodStorage", "UI.EQUIPMENTFOODSTORAGE", StatType::Food, {{5, 100}, {10, 200}, {15, 300}});
        dumpster = equipment("EquipmentDumpster", "UI.EQUIPMENTDUMPSTER", StatType::Hygiene, {{10, 400}});
        paint("DecorationPaintNormal", DecorationCategory::PaintBuildings, true, 0, 0, StatType::Hygiene);
        roofNormal = paint("DecorationRoofNormal", DecorationCategory::PaintRoofs, true, 0, 0, StatType::Health);
        roofPink = paint("DecorationRoofPink", DecorationCategory::PaintRoofs, false, 50, 5, StatType::Health);
        paint("DecorationMetalNormal", DecorationCategory::PaintMetal, true, 0, 0, StatType::Fun);
        paint("DecorationInteriorNormal", DecorationCategory::PaintInteriors, true, 0, 0, StatType::Food);
        o->setActive(true);
        // The test subscribes after the activation, so events sent during the set-up are not in
        // the list.
        engine::Messenger::global().subscribe<KelBuildingEvent>(this,
            [this](const KelBuildingEvent& e) { events.push_back(e.Status); });
    }
    void TearDown() override {
        // One frame runs first, so that work put off to a later frame, such as pending destroys,
        // is finished while the objects still exist.
        frames(1);
        gametest::resetGameState();
        engine::Paths::setResourcesPath({});
    }

    KelEquipmentItem* equipment(const std::string& id, const std::string& name, StatType stat,
                                std::vector<std::pair<int, int>> bonusAndCost) {
        auto item = std::make_shared<KelEquipmentItem>();
        item->Id = id;
        item->Name = name;
        item->Category = BuildMenuCategory::Equipment;
        item->StatType = stat;
        int i = 0;
        for (auto [bonus, cost] : bonusAndCost) {
            // Stages are numbered from 0, so the first food stage is EquipmentFoodStorageStage0
            // and its picture is that name followed by Picture.
            const std::string stage = id + "Stage" + std::to_string(i++);
            // The name is captured by value because the function runs when a stage is built, long
            // after this loop has ended. The object is made inactive at height 0, which is where a
            // rising stage comes to rest.
            item->_stages.push_back({stage + "Picture", [stage] {
                                         GameObject* g = GameObject::create(stage);
                                         g->transform().setPosition({5, 0, 5});
                                         g->setActive(false);
                                         return g;
                                     },
                                     bonus, cost});
        }
        // One purchase per stage: three for the food storage, one for the dumpster.
        item->AmountToPurchase = static_cast<int>(item->_stages.size());
        buildings->equipmentMenuItems.push_back(item);
        return item.get();
    }
    KelDecorationItem* paint(const std::string& id, DecorationCategory category, bool isDefault, int cost, int bonus,
                             StatType stat) {
        auto item = std::make_shared<KelDecorationItem>();
        item->Id = id;
        // The paints share one display name, so tests have to tell them apart by Id.
        item->Name = "UI.COLORPINK";
        item->Category = BuildMenuCategory::Decorations;
        item->_decorationCategory = category;
        item->_default = isDefault;
        item->_cost = cost;
        item->_bonus = bonus;
        item->StatType = stat;
        // Default paints and paints for sale differ in colour, so a category's colour shows which
        // kind was applied last.
        item->_newMaterial = engine::Material::make(engine::Material(id, isDefault ? kDefaultColor : kPink));
        buildings->decorationMenuItems.push_back(item);
        return item.get();
    }
    int saved(const std::string& id) {
        // -1 means that the save has no entry for the item. A stored 0 means that it was written
        // as not owned, and the loading test depends on this difference.
        std::int32_t v = -1;
        store.tryGet<std::int32_t>("Buildings", id, "OwnedAmount", v);
        return v;
    }
    KelAnimalController& roster() { return *gm->animalController; }
    void frames(int n) { driver.runFrames(n); }

    static constexpr engine::Color kDefaultColor{0.6f, 0.2f, 0.2f, 1.f};
    static constexpr engine::Color kPink{0.9f, 0.5f, 0.65f, 1.f};
    engine::DataStore store;
    KelGameManager* gm = nullptr;
    KelDatabaseController* db = nullptr;
    KelBuildingController* buildings = nullptr;
    KelBuildingControllerDatabaseLinking* link = nullptr;
    KelEquipmentItem* food = nullptr;
    KelEquipmentItem* dumpster = nullptr;
    KelDecorationItem* roofNormal = nullptr;
    KelDecorationItem* roofPink = nullptr;
    std::vector<BuildingStatus> events;
    engine::HeadlessDriver driver{60};
};

}  // namespace buildingtest

/*
 * Puts together the scene that cage tests act on, with helpers to add cages, a cage manager and
 * animals to it. SetUp wires the controllers into the game manager and gives the shelter menu a
 * way to make nameplates. A test then builds its cages under roots of its own and hands those
 * roots to makeManager, which comes after the cages. Animals belong to the fixture and are handed
 * out as plain pointers that last until TearDown.
 */
#pragma once
#include "tests/game/economy/MissionProbe.h"
// A small shelter: a game manager with the controllers the cages talk to, cage
// objects with their labels, bars and dirt, and animals without bodies.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/random.h"
#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalData.h"
#include "game/animals/KelSpeciesController.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelMissionsController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIShelterMenu.h"

namespace cagetest {

using engine::GameObject;

// makeCage and makeManager are static and cannot see the fixture's members, so makeManager reaches
// the game manager through its instance pointer. SetUp must have run by then.
class CageTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetGameState();
        // A fixed seed makes random choices come out the same on each run.
        engine::Random::global().seed(77);
        gm = GameObject::create("GameManager")->addComponent<KelGameManager>();
        gm->uiController = GameObject::create("UIController")->addComponent<KelUIController>();
        gm->missionsController = GameObject::create("Missions")->addComponent<KelMissionsController>();
        MissionProbe::Arm(*gm->missionsController);
        gm->buildingController = GameObject::create("Buildings")->addComponent<KelBuildingController>();
        gm->animalController = GameObject::create("Animals")->addComponent<KelAnimalController>();
        gm->SpeciesController = GameObject::create("Species")->addComponent<KelSpeciesController>();
        // Each species gets an icon name of its own, so a test can tell from the icon whether a
        // cat or a dog is shown.
        gm->SpeciesController->SpeciesPropertiesMap[Species::Cat].Icon = "IconCat";
        gm->SpeciesController->SpeciesPropertiesMap[Species::Dog].Icon = "IconDog";
        // Five materials, CleanDirt1 to CleanDirt5, are added in rising order, so the material of
        // level 1 sits at index 0 and that of level 5 at index 4.
        for (int level = 1; level <= 5; ++level)
            gm->animalController->CleanDirtMaterials.push_back(
                engine::Material::make(engine::Material("CleanDirt" + std::to_string(level))));

        GameObject* menuObject = GameObject::create("ShelterMenu");
        menu = menuObject->addComponent<KelUIShelterMenu>();
        menu->NameplateHolder = GameObject::create("Nameplates", menuObject);
        // This takes the place of a prefab: a call makes a new plate under the given parent, with
        // a button on the plate itself and children named Text and Icon. It captures nothing, so
        // it does not depend on the fixture's lifetime.
        menu->nameplateTemplate = [](GameObject* parent) {
            GameObject* plate = GameObject::create("Nameplate", parent);
            plate->addComponent<engine::Button>();
            GameObject::create("Text", plate)->addComponent<engine::TextLabel>();
            GameObject::create("Icon", plate)->addComponent<engine::Image>();
            return plate;
        };
        gm->uiController->shelterMenu = menu;
    }
    void TearDown() override {
        frames(1);  // finishes destroys still pending (replaced nameplates) before the scenes go
        // The animals go after that last frame, because a cage updated in it may still point to
        // its animal, and before the reset, so they are freed while the game state still exists.
        animals.clear();
        gametest::resetGameState();
    }

    // A cage object with the children a cage finds: anchor, labels, bars, icons and dirt.
    static KelCage* makeCage(GameObject* parent, int id, Species preferred, bool built = true) {
        // The object names are part of the contract: a child that is renamed here is no longer
        // found by the cage.
        GameObject* o = GameObject::create("Cage" + std::to_string(id), parent);
        // The cage is inactive while its ID, its species and its children are put in place, so it
        // does not come to life half built.
        o->setActive(false);
        auto* cage = o->addComponent<KelCage>();
        cage->ID = id;
        cage->PrefferedAnimalSpecies = preferred;
        GameObject::create("CameraAnchor", o)->transform().setLocalPosition({1.f, 1.f, -2.f});
        // The dirt sits two levels down, in an object named Cage Dirt, and is hidden after its
        // components are added.
        GameObject* dirt = GameObject::create("Dirt", GameObject::create("Cage Dirt", o));
        dirt->addComponent<engine::Renderer>();
        dirt->addComponent<engine::MaterialCloner>(0);
        dirt->addComponent<engine::PaintableTexture>(0, 4, 4);
        dirt->addComponent<engine::PaintChangeCounter>();
        dirt->setActive(false);
        GameObject::create("JustAnimalName", o)->addComponent<engine::TextLabel>();
        GameObject::create("FPPAnimalName", o)->addComponent<engine::TextLabel>();
        // Each stat gets an icon and a bar named after it, HealthIcon and HealthBar for example,
        // both hidden at first. The foreground image is made before KelUIBar is added, so the bar
        // has it whenever it looks for its child.
        for (const char* stat : {"Health", "Food", "Hygiene", "Fun"}) {
            GameObject* icon = GameObject::create(std::string(stat) + "Icon", o);
            icon->addComponent<engine::Image>();
            icon->setActive(false);
            GameObject* bar = GameObject::create(std::string(stat) + "Bar", o);
            GameObject::create("BarForeground", bar)->addComponent<engine::Image>();
            bar->addComponent<KelUIBar>();
            bar->setActive(false);
        }
        // Enable comes last because it works on a cage that already has its children. With built
        // set to false the call is left out and the cage stays unbuilt.
        if (built) cage->Enable();
        return cage;
    }

    // A manager over the given roots, created after its cages as in the scene.
    static KelCageManager* makeManager(GameObject* dogs, GameObject* cats, GameObject* building) {
        GameObject* o = GameObject::create("CageManager");
        // The roots are assigned while the object is inactive, so the manager already has them
        // when it becomes active.
        o->setActive(false);
        auto* manager = o->addComponent<KelCageManager>();
        manager->DogEnclosure = dogs;
        manager->CatEnclosure = cats;
        manager->DogCagesBuilding = building;
        o->setActive(true);
        KelGameManager::instance->cageManager = manager;
        return manager;
    }

    KelAnimal* animal(Species species, const std::string& name, std::uint8_t cageDirt = 0) {
        auto a = std::make_unique<KelAnimal>();
        // Animals made here share the same numbers and differ in species, name and cage dirt, so a
        // difference between two cages comes from those.
        a->myData = std::make_shared<KelAnimalData>(species, name, 80, 60, 4, 50, 3, 3, 3, 3);
        a->cleanDirt = cageDirt;
        animals.push_back(std::move(a));
        // The pointer stays good when the vector grows, because growing moves the unique_ptr and
        // not the animal it owns.
        return animals.back().get();
    }

    void frames(int n) { driver.runFrames(n); }

    KelGameManager* gm = nullptr;
    KelUIShelterMenu* menu = nullptr;
    std::vector<std::unique_ptr<KelAnimal>> animals;
    engine::HeadlessDriver driver{60};
};

}  // namespace cagetest

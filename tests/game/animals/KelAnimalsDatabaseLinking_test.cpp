#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalsDatabaseLinking.h"
#include "game/animals/KelWaitingAnimalController.h"
#include "game/core/KelCameraController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIShelterMenu.h"

namespace {

struct SavedAnimal {
    const char* id;
    const char* name;
    const char* model;
    int health, food, hygiene, fun;
};

// One "Animals" entry of a version-0 save; `skip` leaves that value out.
std::string entryJson(const SavedAnimal& a, const std::string& skip = "") {
    const std::vector<std::pair<std::string, std::string>> values = {
        {"CageId", R"({"int":-100})"},
        {"Name", std::string(R"({"string":")") + a.name + "\"}"},
        {"ModelName", std::string(R"({"string":")") + a.model + "\"}"},
        {"TextureIndex", R"({"int":0})"},
        {"Health", "{\"int\":" + std::to_string(a.health) + "}"},
        {"ActiveExamine", R"({"bool":false})"},
        {"ActiveMedicine", R"({"bool":false})"},
        {"ActiveBandage", R"({"bool":false})"},
        {"WoundLevel", R"({"int":0})"},
        {"WoundLocation", R"({"int":-1})"},
        {"WoundAngle", R"({"float":0.0})"},
        {"HasBandage", R"({"bool":false})"},
        {"Food", "{\"int\":" + std::to_string(a.food) + "}"},
        {"ActiveFood", R"({"bool":true})"},
        {"ActiveWater", R"({"bool":false})"},
        {"ActiveSnacke", R"({"bool":false})"},
        {"Hygiene", "{\"int\":" + std::to_string(a.hygiene) + "}"},
        {"WashLevel", R"({"int":0})"},
        {"CleanLevel", R"({"int":0})"},
        {"ActiveClean", R"({"bool":false})"},
        {"ActiveWash", R"({"bool":false})"},
        {"Fun", "{\"int\":" + std::to_string(a.fun) + "}"},
        {"ActiveWalk", R"({"bool":false})"},
        {"ActivePet", R"({"bool":true})"},
        {"ActiveBall", R"({"bool":false})"},
    };
    std::string out = "\"" + std::string(a.id) + "\":{";
    bool first = true;
    for (const auto& [name, json] : values) {
        if (name == skip) continue;
        out += (first ? "\"" : ",\"") + name + "\":" + json;
        first = false;
    }
    return out + "}";
}

const std::vector<SavedAnimal> kAnimals = {
    {"4", "Mittens", "CatTabby", 90, 50, 35, 70},
    {"7", "Biscuit", "DogBeagle", 55, 80, 65, 40},
    {"5", "Pepper", "CatTabby", 20, 30, 95, 60},
};

class AnimalsSaveTest : public gametest::GameTest {
protected:
    // A version-0 save whose "Animals" table holds the three animals in this order.
    void writeVersionZeroSave(const std::string& brokenId = "", const std::string& missingValue = "") {
        engine::Preferences::setInt("saveVersion", 0);
        std::string animals;
        for (const auto& a : kAnimals)
            animals += (animals.empty() ? "" : ",") + entryJson(a, a.id == brokenId ? missingValue : "");
        writeSave(R"({"ProgressionData":{"GameManager":{"Money":{"int":1234}}},"Animals":{)" + animals + "}}");
    }
    KelAnimalController& roster() { return *gm().animalController; }
    std::vector<std::string> rosterIds() {
        std::vector<std::string> ids;
        for (const auto& a : roster().animals) ids.push_back(a->AnimalID);
        return ids;
    }
};

TEST_F(AnimalsSaveTest, ThreeAnimalsRoundTripThroughTheSaveInTableOrder) {
    writeVersionZeroSave();
    startMainScene();
    ASSERT_EQ(rosterIds(), (std::vector<std::string>{"4", "7", "5"}));
    for (const auto& saved : kAnimals) {
        SCOPED_TRACE(saved.id);
        const KelAnimal* a = roster().GetAnimal(saved.id);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Name(), saved.name);
        EXPECT_EQ(a->ModelName, saved.model);
        EXPECT_EQ(a->Status().Health, saved.health);
        EXPECT_EQ(a->Status().Fun, saved.fun);
        EXPECT_TRUE(a->IsMinigameActive(StatType::Fun, MinigameType::Pet));
    }

    // Changes go to the save database at once.
    KelAnimal* biscuit = roster().GetAnimal("7");
    biscuit->SetName("Rusty");
    biscuit->myData->IncreaseAnimalHealth(10);
    biscuit->SaveAnimalHealth();
    EXPECT_EQ(db().GetData<std::string>("Animals", "7", "Name"), "Rusty");
    EXPECT_EQ(db().GetData<std::int32_t>("Animals", "7", "Health"), 65);

    // A new animal's entry is whole as soon as it joins.
    auto* joined = new KelAnimal(std::make_shared<KelAnimalData>(Species::Dog, "Nova", 60, 61, 62, 63, 3, 3, 3, 3),
                                 nullptr, static_cast<KelAgilityPenSlot*>(nullptr), roster().GetFreeAnimalID(),
                                 "DogBeagle", 1);
    EXPECT_EQ(joined->AnimalID, "8");
    roster().AddAnimalToList(joined);
    EXPECT_EQ(GameDataboxes::Runtime().valueNames("Animals", "8").size(), 25u);
    EXPECT_EQ(db().GetData<std::int32_t>("Animals", "8", "Hygiene"), 62);

    // Removing one deletes its entry.
    roster().RemoveAnimal(roster().GetAnimal("5"));
    EXPECT_FALSE(db().EntryExists("Animals", "5"));
    frames(1);  // the body goes at the end of the frame

    quitGame();
    startMainScene();
    ASSERT_EQ(rosterIds(), (std::vector<std::string>{"4", "7", "8"}));
    EXPECT_EQ(roster().GetAnimal("7")->Name(), "Rusty");
    EXPECT_EQ(roster().GetAnimal("7")->Status().Health, 65);
    EXPECT_EQ(roster().GetAnimal("8")->Status().Fun, 63);
    EXPECT_EQ(roster().GetAnimal("8")->TextureIndex, 1);
}

TEST_F(AnimalsSaveTest, UnreadableEntrySkipsOnlyThatAnimal) {
    writeVersionZeroSave("7", "Health");
    engine::LogCapture log;
    startMainScene();
    frames(40);  // the start is written (the checks below read through the database)
    EXPECT_TRUE(log.contains("7", engine::LogLevel::Error));
    EXPECT_EQ(rosterIds(), (std::vector<std::string>{"4", "5"}));
    // The broken entry stays as it was saved.
    EXPECT_TRUE(db().EntryExists("Animals", "7"));
    EXPECT_FALSE(db().ValueExists<std::int32_t>("Animals", "7", "Health"));
    EXPECT_EQ(db().GetData<std::string>("Animals", "7", "Name"), "Biscuit");

    // The completion step still runs after the broken entry: in a new game it holds the decay.
    gm().tutorialController->mainTutorials.assign(1, KelTutorialStep{});
    db().LoadDatabase();
    EXPECT_FALSE(roster().AllowForStatDecrease());
    EXPECT_EQ(rosterIds(), (std::vector<std::string>{"4", "5"}));
}

// ---- restoring into a consistent shelter ----

// One saved animal of the shelter tests; the values not named here are as a healthy animal saves them.
struct ShelterAnimal {
    const char* id;
    const char* model;
    int cageId;
    int texture = 0;
    int health = 80;
    int cleanLevel = 0;
};

std::string shelterEntryJson(const ShelterAnimal& a) {
    const auto i = [](int v) { return "{\"int\":" + std::to_string(v) + "}"; };
    const char* no = R"({"bool":false})";
    return "\"" + std::string(a.id) + "\":{\"CageId\":" + i(a.cageId) + R"(,"Name":{"string":"Pet)" + a.id +
           R"("},"ModelName":{"string":")" + a.model + "\"},\"TextureIndex\":" + i(a.texture) +
           ",\"Health\":" + i(a.health) + ",\"ActiveExamine\":" + no + ",\"ActiveMedicine\":" + no +
           ",\"ActiveBandage\":" + no + ",\"WoundLevel\":" + i(0) + ",\"WoundLocation\":" + i(-1) +
           R"(,"WoundAngle":{"float":0.0},"HasBandage":)" + no + ",\"Food\":" + i(80) + ",\"ActiveFood\":" + no +
           ",\"ActiveWater\":" + no + ",\"ActiveSnacke\":" + no + ",\"Hygiene\":" + i(80) +
           ",\"WashLevel\":" + i(0) + ",\"CleanLevel\":" + i(a.cleanLevel) + ",\"ActiveClean\":" +
           (a.cleanLevel > 0 ? R"({"bool":true})" : no) + ",\"ActiveWash\":" + no + ",\"Fun\":" + i(80) +
           ",\"ActiveWalk\":" + no + ",\"ActivePet\":" + no + ",\"ActiveBall\":" + no + "}";
}

class ShelterRestoreTest : public gametest::GameTest {
protected:
    // A version-0 save with these built cages, these animals in table order and these waiting animals.
    void writeShelter(const std::vector<int>& builtCages, const std::vector<ShelterAnimal>& animals,
                      const std::vector<std::string>& waitingModels = {}) {
        engine::Preferences::setInt("saveVersion", 0);
        std::string cages;
        for (int id : builtCages) cages += (cages.empty() ? "" : ",") + std::to_string(id);
        std::string entries;
        for (const auto& a : animals) entries += (entries.empty() ? "" : ",") + shelterEntryJson(a);
        std::string waiting;
        for (std::size_t i = 0; i < waitingModels.size(); ++i)
            waiting += (waiting.empty() ? "\"" : ",\"") + std::to_string(i) + R"(":{"AnimalModel":{"string":")" +
                       waitingModels[i] +
                       R"("},"AnimalTextureIndex":{"int":0},"AnimalSpriteIndex":{"int":1},"AdoptionCondition":{"string":"Orange"}})";
        writeSave(R"({"ProgressionData":{"CageManager":{"EnabledCages":{"intList":[)" + cages + "]}}},\"Animals\":{" +
                  entries + "},\"WaitingAnimals\":{" + waiting + "}}");
    }
    // The real scene, with the portraits drawn small so that many animals restore quickly.
    void startShelter() {
        GameScenes::Register();
        engine::SceneManager::loadScene(GameScenes::MainSceneIndex);
        gm().cameraController->GetAnimalTextureRenderCamera()->setTargetSize(16, 16);
        frames(1);
    }
    KelAnimalController& roster() { return *gm().animalController; }
    KelCage* cage(int id) { return gm().cageManager->GetCageById(id); }
    int savedCage(const std::string& id) { return db().GetData<std::int32_t>("Animals", id, "CageId"); }
    // Every roster animal sits in a built cage that holds it and no other, as the save says.
    void expectConsistentShelter() {
        std::set<int> taken;
        for (const auto& a : roster().animals) {
            SCOPED_TRACE("animal " + a->AnimalID);
            ASSERT_NE(a->MyCage.get(), nullptr);
            EXPECT_TRUE(a->MyCage->isEnabled);
            EXPECT_EQ(a->MyCage->Animal, a.get());
            EXPECT_TRUE(taken.insert(a->MyCage->ID).second) << "cage " << a->MyCage->ID << " holds two animals";
            EXPECT_EQ(savedCage(a->AnimalID), a->MyCage->ID);
        }
        EXPECT_EQ(roster().GetNumberOfAnimalsInCages(), static_cast<int>(roster().animals.size()));
        EXPECT_EQ(roster().GetAnimalsForUIDisplay().size(), roster().animals.size());
    }
};

// The cages have loaded when the animals come in: both name labels, the cage dirt and the body's place
// come from the cage, as does the nameplate of the shelter view.
TEST_F(ShelterRestoreTest, AnimalsComeIntoLoadedCagesWithLabelsDirtAndPlace) {
    writeShelter({0, 1, 2, 3}, {{"4", "CatTabby", 3, 0, 80, 4}, {"7", "DogBeagle", 1}});
    startShelter();
    for (const auto& [id, cageId, dirty] : {std::tuple{"4", 3, true}, std::tuple{"7", 1, false}}) {
        SCOPED_TRACE(id);
        KelAnimal* animal = roster().GetAnimal(id);
        ASSERT_NE(animal, nullptr);
        KelCage* home = cage(cageId);
        ASSERT_EQ(animal->MyCage.get(), home);
        ASSERT_TRUE(home->NameClipboardText);
        EXPECT_EQ(home->NameClipboardText->text(), std::string("Pet") + id);
        ASSERT_TRUE(home->FPPNameClipboardText);
        EXPECT_EQ(home->FPPNameClipboardText->text(), std::string("Pet") + id);
        EXPECT_EQ(home->GetDirt()->activeSelf(), dirty);
        const engine::Vector3 body = animal->MyModel->transform().position();
        EXPECT_NE(home->SpawnPosition, (engine::Vector3{0, 0, 0}));
        EXPECT_NEAR(body.x, home->SpawnPosition.x, 1e-3);
        EXPECT_NEAR(body.z, home->SpawnPosition.z, 1e-3);
        EXPECT_TRUE(gm().uiController->shelterMenu->UpdateNameplate(&home->gameObject(), std::string("Pet") + id));
    }
    // Level 4 shows the fourth dirt material, on the cage's own copy.
    ASSERT_GE(gm().animalController->CleanDirtMaterials.size(), 4u);
    EXPECT_EQ(cage(3)->GetDirt()->getComponent<engine::Renderer>()->sharedMaterial(0)->name(),
              gm().animalController->CleanDirtMaterials[3]->name());
    expectConsistentShelter();
}

// Each saved cage id that the shelter cannot honour is repaired by the free-cage rule and logged; a saved
// cage that is built and free is kept even when an earlier animal looks for a free cage.
TEST_F(ShelterRestoreTest, CageIdsThatCannotBeKeptTakeAFreeCageAndAreLogged) {
    struct Case {
        ShelterAnimal animal;
        const char* logged;  // the repair's words, or nullptr when the saved rules place it
    };
    const std::vector<Case> cases = {
        {{"10", "DogBeagle", 1}, nullptr},
        {{"11", "CatTabby", -1}, nullptr},                  // no cage given: its preferred free cage
        {{"12", "CatTabby", -100, 0, 0}, nullptr},          // a zero stat: fresh stats and a free cage
        {{"13", "DogBeagle", -100}, "no agility-pen slot"},  // no pen slot is saved for it
        {{"14", "DogBeagle", 57}, "names no cage"},
        {{"15", "DogBeagle", 9}, "is not built"},
        {{"16", "CatTabby", 1}, "already holds another animal"},
        {{"17", "DogBeagle", 3}, nullptr},                  // kept, though 11 to 16 looked for cages first
    };
    std::vector<ShelterAnimal> animals;
    for (const auto& c : cases) animals.push_back(c.animal);
    writeShelter({0, 1, 2, 3, 4, 5, 6, 7}, animals);
    engine::LogCapture log;
    startShelter();

    ASSERT_EQ(roster().animals.size(), cases.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animal.id);
        const std::string id = c.animal.id;
        EXPECT_NE(roster().GetAnimal(id), nullptr);
        if (c.logged) {
            EXPECT_TRUE(log.contains("Animal " + id + ": ", engine::LogLevel::Warning));
            EXPECT_TRUE(log.contains(c.logged, engine::LogLevel::Warning));
        } else {
            EXPECT_FALSE(log.contains("Animal " + id + ":", engine::LogLevel::Warning));
        }
    }
    EXPECT_EQ(roster().GetAnimal("10")->MyCage->ID, 1);
    EXPECT_EQ(roster().GetAnimal("17")->MyCage->ID, 3);
    // The free-cage rule offers a cage of the animal's species first.
    EXPECT_EQ(roster().GetAnimal("11")->MyCage->PrefferedAnimalSpecies, Species::Cat);
    expectConsistentShelter();
}

// More saved animals than built cages: those left without a cage join the waiting queue behind the
// animals already waiting, with their model and coat, and leave the "Animals" table.
TEST_F(ShelterRestoreTest, AnimalsBeyondTheBuiltCagesJoinTheWaitingQueue) {
    writeShelter({0, 1, 2},
                 {{"1", "CatTabby", 0}, {"2", "DogBeagle", 1}, {"3", "DogBeagle", 2}, {"4", "CatTabby", 0, 2},
                  {"5", "DogLabrador", -1}},
                 {"CatPersian"});
    engine::LogCapture log;
    startShelter();
    EXPECT_EQ(roster().animals.size(), 3u);
    expectConsistentShelter();
    const auto& queue = gm().waitingAnimalController->waitingAnimals;
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].ModelName, "CatPersian");
    EXPECT_EQ(queue[1].ModelName, "CatTabby");
    EXPECT_EQ(queue[1].TextureIndex, 2);
    EXPECT_EQ(queue[2].ModelName, "DogLabrador");
    for (const char* id : {"4", "5"}) {
        EXPECT_FALSE(db().EntryExists("Animals", id)) << id;
        EXPECT_TRUE(log.contains("Animal " + std::string(id) + " has no free cage", engine::LogLevel::Warning));
    }
    EXPECT_EQ(db().GetTableEntries("WaitingAnimals"), (std::vector<std::string>{"0", "1", "2"}));
}

// A long queue (hundreds of animals waiting, and hundreds more saved beyond the cages) keeps every
// animal, in order, with its model and coat, through the boot's one write and a save and load after it.
TEST_F(ShelterRestoreTest, ALongQueueKeepsEveryAnimalInOrderThroughASaveAndALoad) {
    constexpr int kWaiting = 150, kBeyond = 250;
    const char* models[] = {"CatTabby", "DogBeagle", "DogLabrador"};
    std::vector<std::string> waitingModels;
    for (int n = 0; n < kWaiting; ++n) waitingModels.push_back(models[n % 3]);
    std::vector<std::string> ids;
    for (int n = 0; n < 2 + kBeyond; ++n) ids.push_back(std::to_string(n + 1));
    std::vector<ShelterAnimal> animals;
    for (int n = 0; n < 2 + kBeyond; ++n) animals.push_back({ids[n].c_str(), models[n % 2], n < 2 ? n : 0, n % 2});
    writeShelter({0, 1}, animals, waitingModels);
    startShelter();
    EXPECT_EQ(roster().animals.size(), 2u);

    // Waiting first, then the animals beyond the cages in their table order.
    const auto expectQueue = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto& queue = gm().waitingAnimalController->waitingAnimals;
        ASSERT_EQ(queue.size(), static_cast<std::size_t>(kWaiting + kBeyond));
        for (int n = 0; n < kWaiting; ++n) {
            EXPECT_EQ(queue[n].ModelName, waitingModels[n]) << n;
            EXPECT_EQ(queue[n].TextureIndex, 0) << n;
        }
        for (int n = 0; n < kBeyond; ++n) {
            EXPECT_EQ(queue[kWaiting + n].ModelName, models[(n + 2) % 2]) << n;
            EXPECT_EQ(queue[kWaiting + n].TextureIndex, (n + 2) % 2) << n;
        }
        const std::vector<std::string> entries = db().GetTableEntries("WaitingAnimals");
        ASSERT_EQ(entries.size(), queue.size());
        for (std::size_t n = 0; n < entries.size(); ++n) {
            EXPECT_EQ(entries[n], std::to_string(n));
            EXPECT_EQ(db().GetData<std::string>("WaitingAnimals", entries[n], "AnimalModel"), queue[n].ModelName) << n;
            EXPECT_EQ(db().GetData<std::int32_t>("WaitingAnimals", entries[n], "AnimalTextureIndex"),
                      queue[n].TextureIndex) << n;
        }
    };
    expectQueue("after the boot");
    db().Save();
    gm().waitingAnimalController->ClearQueue();
    db().LoadDatabase();
    expectQueue("after a save and a load");
}

// An entry whose model the catalogue does not know stays in the save as it was; an unknown coat
// falls back to the model's first coat.
TEST_F(ShelterRestoreTest, UnknownModelKeepsItsEntryAndUnknownCoatTakesTheFirst) {
    writeShelter({0, 1, 2}, {{"1", "Dragon", 0}, {"2", "CatTabby", 1, 42}});
    engine::LogCapture log;
    startShelter();
    EXPECT_EQ(roster().GetAnimal("1"), nullptr);
    EXPECT_TRUE(log.contains("model Dragon is unknown", engine::LogLevel::Error));
    EXPECT_EQ(db().GetData<std::string>("Animals", "1", "ModelName"), "Dragon");
    EXPECT_EQ(savedCage("1"), 0);
    ASSERT_NE(roster().GetAnimal("2"), nullptr);
    EXPECT_EQ(roster().GetAnimal("2")->TextureIndex, 0);
    EXPECT_EQ(db().GetData<std::int32_t>("Animals", "2", "TextureIndex"), 0);
    EXPECT_TRUE(log.contains("coat 42", engine::LogLevel::Warning));
    expectConsistentShelter();
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalsDatabaseLinking.h"
#include "game/economy/KelTutorialController.h"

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
    EXPECT_TRUE(log.contains("7", engine::LogLevel::Error));
    EXPECT_EQ(rosterIds(), (std::vector<std::string>{"4", "5"}));
    // The broken entry stays as it was saved.
    EXPECT_TRUE(db().EntryExists("Animals", "7"));
    EXPECT_FALSE(db().ValueExists<std::int32_t>("Animals", "7", "Health"));
    EXPECT_EQ(db().GetData<std::string>("Animals", "7", "Name"), "Biscuit");

    // The completion step still runs after the broken entry: in a new game it holds the decay.
    gm().tutorialController->completed.clear();
    db().LoadDatabase();
    EXPECT_FALSE(roster().AllowForStatDecrease());
    EXPECT_EQ(rosterIds(), (std::vector<std::string>{"4", "5"}));
}

}  // namespace

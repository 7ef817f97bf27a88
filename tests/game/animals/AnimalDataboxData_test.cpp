/*
 * Checks how an animal is turned into a save record, written to the store, read back and applied
 * to an animal again. Owned animals are written to an entry of their own under their id, while map
 * animals share one entry and are told apart by a slot prefix on each value name. The fixture puts
 * a real database controller over an empty in-memory store, so tests can look at single values,
 * replace them or remove them between saving and loading. The name lists fix both the spelling and
 * the order of the stored values.
 */
#include "game/animals/AnimalDataboxData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnimalFixture.h"
#include "engine/core/data_store.h"
#include "engine/scene/object.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/core/KelDatabaseController.h"
#include "game/shelter/KelCage.h"

namespace {

using engine::GameObject;

// The 25 values of an owned animal in the order they are written. The spelling is that of the
// save, "ActiveSnacke" included; a changed name would no longer find the value in a stored game.
const std::vector<std::string> kOwnedOrder = {
    "CageId",        "Name",          "ModelName",    "TextureIndex", "Health",      "ActiveExamine", "ActiveMedicine",
    "ActiveBandage", "WoundLevel",    "WoundLocation", "WoundAngle",  "HasBandage",  "Food",          "ActiveFood",
    "ActiveWater",   "ActiveSnacke",  "Hygiene",      "WashLevel",    "CleanLevel",  "ActiveClean",   "ActiveWash",
    "Fun",           "ActiveWalk",    "ActivePet",    "ActiveBall"};

// The 21 values of a map animal, listed without their slot prefix. Compared with an owned animal,
// Chance takes the place of CageId and the four wound values are not written.
const std::vector<std::string> kMapOrder = {
    "Chance",       "Name",       "ModelName",   "TextureIndex", "Health",    "ActiveExamine", "ActiveMedicine",
    "ActiveBandage", "Food",      "ActiveFood",  "ActiveWater",  "ActiveSnacke", "Hygiene",    "WashLevel",
    "CleanLevel",   "ActiveClean", "ActiveWash", "Fun",          "ActiveWalk", "ActivePet",    "ActiveBall"};

// Compares what both kinds of record share. Cage, entry id, chance and slots are left to the
// caller, and withWound is false for map records, whose wound values do not survive saving.
void ExpectSameAnimalValues(const AnimalDataboxData& a, const AnimalDataboxData& b, bool withWound) {
    EXPECT_EQ(a.BaseStats.Name, b.BaseStats.Name);
    EXPECT_EQ(a.BaseStats.Model, b.BaseStats.Model);
    EXPECT_EQ(a.BaseStats.Texture, b.BaseStats.Texture);
    const auto &ha = a.HealthStats, &hb = b.HealthStats;
    EXPECT_EQ(ha.Health, hb.Health);
    EXPECT_EQ(ha.ActiveExamine, hb.ActiveExamine);
    EXPECT_EQ(ha.ActiveMedicine, hb.ActiveMedicine);
    EXPECT_EQ(ha.ActiveBandage, hb.ActiveBandage);
    if (withWound) {
        EXPECT_EQ(ha.WoundLevel, hb.WoundLevel);
        EXPECT_EQ(ha.WoundLocation, hb.WoundLocation);
        EXPECT_FLOAT_EQ(ha.WoundAngle, hb.WoundAngle);
        EXPECT_EQ(ha.HasBandage, hb.HasBandage);
    }
    EXPECT_EQ(a.FoodStats.Food, b.FoodStats.Food);
    EXPECT_EQ(a.FoodStats.ActiveFood, b.FoodStats.ActiveFood);
    EXPECT_EQ(a.FoodStats.ActiveWater, b.FoodStats.ActiveWater);
    EXPECT_EQ(a.FoodStats.ActiveSnack, b.FoodStats.ActiveSnack);
    const auto &ya = a.HygieneStats, &yb = b.HygieneStats;
    EXPECT_EQ(ya.Hygiene, yb.Hygiene);
    EXPECT_EQ(ya.WashDirtLevel, yb.WashDirtLevel);
    EXPECT_EQ(ya.CleanDirtLevel, yb.CleanDirtLevel);
    EXPECT_EQ(ya.ActiveClean, yb.ActiveClean);
    EXPECT_EQ(ya.ActiveWash, yb.ActiveWash);
    EXPECT_EQ(a.FunStats.Fun, b.FunStats.Fun);
    EXPECT_EQ(a.FunStats.ActiveWalk, b.FunStats.ActiveWalk);
    EXPECT_EQ(a.FunStats.ActivePet, b.FunStats.ActivePet);
    EXPECT_EQ(a.FunStats.ActiveBall, b.FunStats.ActiveBall);
}

// A save controller over an in-memory runtime database without shipped defaults.
class AnimalDataboxDataTest : public animaltest::AnimalTest {
protected:
    // Declared before the controller, which holds a plain pointer to it, so the store is destroyed
    // after the controller.
    engine::DataStore store;
    KelDatabaseController db;
    KelAnimalModel* model = nullptr;
    KelCage* cage = nullptr;

    void SetUp() override {
        AnimalTest::SetUp();
        // Connects the controller to the store by hand and marks its start-up load as done, so no
        // file is involved.
        db.runtimeData = &store;
        db.dbInitLoaded = true;
        GameObject* body = GameObject::create("Body");
        model = body->addComponent<KelAnimalModel>();
        model->MyChampionshipController = body->addComponent<KelAnimalChampionshipController>();
        cage = GameObject::create("Cage")->addComponent<KelCage>();
        cage->ID = 4;
    }

    // A caged animal whose every saved value differs from its neighbours'.
    std::unique_ptr<KelAnimal> distinctAnimal() {
        // The animal shares this data object, so the activity flags set through d after
        // construction still reach it. The four stats 61, 72, 83 and 94 differ, so two values
        // swapped on the way cannot go unnoticed.
        auto d = data(61, 72, 83, 94, "Rex");
        auto animal = std::make_unique<KelAnimal>(d, model, cage, "7", "Beagle", 3);
        d->LoadHealthMingamesActive(true, false, true);
        d->LoadFoodMingamesActive(false, true, false);
        d->LoadHygieneMingamesActive(true, false);
        d->LoadFunMingamesActive(false, false, true);
        // The clean level comes first and the wash level second; the record checks below expect
        // clean 2 and wash 4.
        animal->SetDirtLevel(2, 4);
        animal->SetWoundLevel(5, 1, 30.5f, true);
        return animal;
    }
};

TEST_F(AnimalDataboxDataTest, OwnedAnimalRoundTripsThroughItsTwentyFiveValuesInOrder) {
    auto animal = distinctAnimal();
    const AnimalDataboxData record = AnimalDataboxData::CreateOwnedAnimal(*animal);
    EXPECT_EQ(record.OwnedStats.AnimalEntryID, "7");
    EXPECT_EQ(record.OwnedStats.CageID, 4);
    // Chance belongs to map animals and stays zero in an owned record.
    EXPECT_EQ(record.MapStats.Chance, 0);
    EXPECT_EQ(record.BaseStats.Model, "Beagle");
    EXPECT_EQ(record.HealthStats.Health, 61);
    EXPECT_TRUE(record.HealthStats.ActiveBandage);
    EXPECT_EQ(record.HealthStats.WoundLevel, 5);
    EXPECT_EQ(record.HealthStats.WoundLocation, 1);
    EXPECT_TRUE(record.HealthStats.HasBandage);
    EXPECT_EQ(record.HygieneStats.WashDirtLevel, 4);
    EXPECT_EQ(record.HygieneStats.CleanDirtLevel, 2);
    EXPECT_TRUE(record.FunStats.ActiveBall);

    record.SaveOwnedAnimal(db);
    // Compares the names as a sequence, so a value that is missing, added or written in another
    // place fails here.
    EXPECT_EQ(store.valueNames("Animals", "7"), kOwnedOrder);
    EXPECT_EQ(*store.peek<std::int32_t>("Animals", "7", "CageId"), 4);
    EXPECT_EQ(*store.peek<std::string>("Animals", "7", "Name"), "Rex");
    EXPECT_EQ(*store.peek<bool>("Animals", "7", "ActiveSnacke"), false);
    EXPECT_FLOAT_EQ(*store.peek<float>("Animals", "7", "WoundAngle"), 30.5f);
    EXPECT_EQ(*store.peek<std::int32_t>("Animals", "7", "WashLevel"), 4);

    // Loading gets only the entry id and the store, so everything that matches below came through
    // the save.
    const AnimalDataboxData loaded = AnimalDataboxData::LoadOwnedAnimal(db, "7");
    EXPECT_EQ(loaded.OwnedStats.AnimalEntryID, "7");
    EXPECT_EQ(loaded.OwnedStats.CageID, 4);
    ExpectSameAnimalValues(loaded, record, true);

    // The record rebuilds the animal it was made from.
    KelCage* otherCage = GameObject::create("Cage2")->addComponent<KelCage>();
    GameObject* otherBody = GameObject::create("Body2");
    // The last argument is 0 here but 3 in distinctAnimal, and the cage is another one. Values
    // that match afterwards therefore come from the loaded record and not from equal construction.
    KelAnimal rebuilt(std::make_shared<KelAnimalData>(Species::Dog, loaded, 3, 3, 3, 3),
                      otherBody->addComponent<KelAnimalModel>(), otherCage, "7", "Beagle", 0);
    rebuilt.LoadData(loaded);
    ExpectSameAnimalValues(AnimalDataboxData::CreateOwnedAnimal(rebuilt), record, true);
}

TEST_F(AnimalDataboxDataTest, DirtAndWoundLevelsReadFromASaveAreClampedToTheirRanges) {
    AnimalDataboxData::CreateOwnedAnimal(*distinctAnimal()).SaveOwnedAnimal(db);
    // Dirt runs from 0 to 5 and wounds from 0 to 6. Loading turns 9 into 5, -2 into 0 and 40 into
    // 6.
    store.replace<std::int32_t>("Animals", "7", "WashLevel", 9);
    store.replace<std::int32_t>("Animals", "7", "CleanLevel", -2);
    store.replace<std::int32_t>("Animals", "7", "WoundLevel", 40);
    AnimalDataboxData loaded = AnimalDataboxData::LoadOwnedAnimal(db, "7");
    EXPECT_EQ(loaded.HygieneStats.WashDirtLevel, 5);
    EXPECT_EQ(loaded.HygieneStats.CleanDirtLevel, 0);
    EXPECT_EQ(loaded.HealthStats.WoundLevel, 6);

    // The wound level is checked at its lower end as well: -3 becomes 0.
    store.replace<std::int32_t>("Animals", "7", "WoundLevel", -3);
    EXPECT_EQ(AnimalDataboxData::LoadOwnedAnimal(db, "7").HealthStats.WoundLevel, 0);

    // A record holding levels out of range still gives the animal levels in range.
    loaded.HygieneStats.WashDirtLevel = 300;
    loaded.HygieneStats.CleanDirtLevel = 6;
    loaded.HealthStats.WoundLevel = 7;
    KelAnimal animal(data(100, 100, 100, 100), model, cage, "7", "Beagle", 0);
    animal.LoadData(loaded);
    EXPECT_EQ(animal.washDirt, 5);
    EXPECT_EQ(animal.cleanDirt, 5);
    EXPECT_EQ(animal.woundLevel, 6);
}

TEST_F(AnimalDataboxDataTest, AgilityPenAnimalSavesCageIdMinus100) {
    auto animal = distinctAnimal();
    // The animal still has its cage with ID 4, but being in a pen slot takes precedence and the
    // record gets -100.
    animal->SetInAgilityPenSlot(GameObject::create("Slot")->addComponent<KelAgilityPenSlot>());
    AnimalDataboxData record = AnimalDataboxData::CreateOwnedAnimal(*animal);
    EXPECT_EQ(record.OwnedStats.CageID, -100);
    // Saves only the owned part of the record, which writes the cage id and nothing else.
    record.OwnedStats.SaveOwnedAnimal(db);
    EXPECT_EQ(store.valueNames("Animals", "7"), std::vector<std::string>{"CageId"});
    EXPECT_EQ(*store.peek<std::int32_t>("Animals", "7", "CageId"), -100);
}

TEST_F(AnimalDataboxDataTest, MapAnimalValuesArePrefixedWithTheirSlots) {
    // The prefix is the location slot, the letter A and the animal slot, so location 2 with animal
    // 1 gives "2A1". It keeps map animals apart inside their shared entry.
    EXPECT_EQ(AnimalDataboxData::MapValueName(2, 1, "Name"), "2A1Name");
    EXPECT_EQ(AnimalDataboxData::MapValueName(1, 2, "Fun"), "1A2Fun");
    EXPECT_EQ(AnimalDataboxData::MapValueName(3, 0, "ActiveSnacke"), "3A0ActiveSnacke");

    auto animal = distinctAnimal();
    // The arguments after the animal are location slot, animal slot and chance, in this order.
    const AnimalDataboxData record = AnimalDataboxData::CreateMapAnimal(*animal, 2, 1, 45);
    EXPECT_EQ(record.MapStats.Chance, 45);
    EXPECT_EQ(record.MapStats.LocationSlot, 2);
    EXPECT_EQ(record.MapStats.AnimalSlotID, 1);
    // A map animal has no entry of its own, so the id stays empty and the cage zero even though
    // the source animal has both.
    EXPECT_TRUE(record.OwnedStats.AnimalEntryID.empty());
    EXPECT_EQ(record.OwnedStats.CageID, 0);
    EXPECT_EQ(record.HealthStats.WoundLevel, 5) << "kept in memory";

    record.SaveMapAnimal(db);
    std::vector<std::string> expected;
    for (const std::string& name : kMapOrder) expected.push_back("2A1" + name);
    EXPECT_EQ(store.valueNames("ProgressionData", "MapController"), expected);
    EXPECT_EQ(*store.peek<std::string>("ProgressionData", "MapController", "2A1Name"), "Rex");
    EXPECT_EQ(*store.peek<std::int32_t>("ProgressionData", "MapController", "2A1Chance"), 45);

    const AnimalDataboxData loaded = AnimalDataboxData::LoadMapAnimal(db, 2, 1);
    EXPECT_EQ(loaded.MapStats.Chance, 45);
    EXPECT_EQ(loaded.MapStats.LocationSlot, 2);
    EXPECT_EQ(loaded.MapStats.AnimalSlotID, 1);
    // Wounds are left out of the comparison: the record in memory still has level 5, but the
    // loaded one starts again from zero, as the checks below require.
    ExpectSameAnimalValues(loaded, record, false);
    EXPECT_EQ(loaded.HealthStats.WoundLevel, 0);
    EXPECT_EQ(loaded.HealthStats.WoundLocation, 0);
    EXPECT_FLOAT_EQ(loaded.HealthStats.WoundAngle, 0.f);
    EXPECT_FALSE(loaded.HealthStats.HasBandage);
    EXPECT_TRUE(loaded.OwnedStats.AnimalEntryID.empty());
}

TEST_F(AnimalDataboxDataTest, AValueMissingFromTheSaveIsAFailure) {
    AnimalDataboxData::CreateOwnedAnimal(*distinctAnimal()).SaveOwnedAnimal(db);
    // One missing value out of 25 is enough: loading throws and does not fill in a default.
    store.removeValue("Animals", "7", "Fun");
    EXPECT_THROW(AnimalDataboxData::LoadOwnedAnimal(db, "7"), MissingSaveDataError);
    // No map animal was saved at all, so loading one from slots 0 and 0 fails in the same way.
    EXPECT_THROW(AnimalDataboxData::LoadMapAnimal(db, 0, 0), MissingSaveDataError);
}

}  // namespace

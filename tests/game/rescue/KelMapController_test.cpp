// The rescue map: the boost table, chance and place ranges, the draw, the species pools, and the
// slot rules at run time and on load (expiry, cooldown, refill) through the real save.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/rescue/car/KelCarController.h"
#include "game/rescue/map/KelMapController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/economy/MissionProbe.h"

namespace {

using Chances = std::array<std::int32_t, 3>;
// The map keeps its deadlines and cooldowns as ticks in 64-bit integers, so the tests write
// durations as multiples of this.
constexpr std::int64_t Minute = engine::DateTime::TicksPerMinute;
// The clock moves with every frame: times are compared to the second.
constexpr double Second = static_cast<double>(engine::DateTime::TicksPerSecond);
// Deadlines are compared as doubles with one second of room on either side; an exact comparison
// would fail as soon as a frame ran between the two readings.
#define EXPECT_TICKS(a, b) EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), Second)

// The four points are shared by the other two slots, two each: 30/40/30 with slot 0 becomes
// 34/38/28. A slot that has less than two gives what it has and the other makes up the rest: in
// 95/1/4 the middle gives 1 and the last gives 3, which leaves 99/0/1.
TEST(MapChances, TheBoostTakesFourPointsFromTheOthersAndKeepsTheSum) {
    struct Case {
        Chances before;
        int index;
        Chances after;
    };
    // From 97 upwards four points would pass a hundred, so the raise stops there: 97/1/2 ends as
    // 100/0/0 and the others never fall below zero.
    const Case cases[] = {
        {{30, 40, 30}, 0, {34, 38, 28}}, {{97, 1, 2}, 0, {100, 0, 0}}, {{98, 1, 1}, 0, {100, 0, 0}},
        {{96, 2, 2}, 0, {100, 0, 0}},    {{95, 1, 4}, 0, {99, 0, 1}},  {{95, 4, 1}, 0, {99, 1, 0}},
        {{30, 40, 30}, 2, {28, 38, 34}}, {{1, 90, 9}, 1, {0, 94, 6}},  {{2, 96, 2}, 1, {0, 100, 0}},
    };
    for (const Case& c : cases) {
        // The boost changes the array in place, so it works on a copy and the failure message can
        // still show the values before it.
        Chances chances = c.before;
        KelMapLocation::IncreaseChance(chances, c.index);
        EXPECT_EQ(chances, c.after) << c.before[0] << "/" << c.before[1] << "/" << c.before[2] << " slot " << c.index;
    }
}

TEST(MapChances, FreshChancesLieInTheirRangeAndSumToAHundred) {
    // The fixed seed gives the same 3000 draws on each run, so the check for every first value
    // below cannot fail by bad luck.
    engine::Random::global().seed(7);
    std::set<int> firsts;
    for (int i = 0; i < 3000; ++i) {
        const Chances c = KelMapLocation::GenerateRandomChances();
        for (int v : c) {
            EXPECT_GE(v, KelMapLocation::minAnimalChance);
            EXPECT_LE(v, KelMapLocation::maxAnimalChance);
        }
        EXPECT_EQ(c[0] + c[1] + c[2], 100);
        firsts.insert(c[0]);
    }
    // 41 - 25 + 1 = 17 values, both ends included.
    EXPECT_EQ(firsts.size(), 17u) << "the first chance takes every value 25 to 41";
}

TEST(MapChances, TheDrawFollowsTheChancesAndTheTutorialGivesTheThird) {
    engine::Random::global().seed(3);
    // The slots hold chances but no animals, which is enough, as the draw looks at the chances
    // alone.
    KelMapLocation location(AnimalStartingCondition::Green, {Species::Cat}, KelMapLocation::Never, 0, 0,
                            {AnimalSlot{nullptr, 25}, AnimalSlot{nullptr, 41}, AnimalSlot{nullptr, 34}});
    std::array<int, 3> hits{};
    // With this many draws the share of a slot strays by about 0.35 points as a standard
    // deviation, so the 1.5 allowed below is wide enough for chance and still tells 25, 34 and 41
    // apart.
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) ++hits[location.GetRandomSlot(false)];
    const Chances expected{25, 41, 34};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(100.0 * hits[i] / draws, expected[i], 1.5) << "slot " << i;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(location.GetRandomSlot(true), 2);
    // The draw also leaves its result in the location. The rescue tests rely on this: they draw
    // first and then hand over the location without a slot number.
    EXPECT_EQ(location.CurrentlyDrawnSlot, 2);
}

TEST(MapRandom, LongRandomIsUniformInItsRangeFromTheSharedSeededGenerator) {
    // The upper bound is not part of the range, so equal bounds leave nothing to pick and are
    // refused just like reversed ones.
    EXPECT_THROW(KelMapController::LongRandom(5, 5), std::out_of_range);
    EXPECT_THROW(KelMapController::LongRandom(6, 5), std::out_of_range);
    engine::Random::global().seed(11);
    std::set<std::int64_t> seen;
    std::vector<std::int64_t> first;
    for (int i = 0; i < 50; ++i) {
        const std::int64_t v = KelMapController::LongRandom(5 * Minute, 120 * Minute);
        EXPECT_GE(v, 5 * Minute);
        EXPECT_LT(v, 120 * Minute);
        seen.insert(v);
        first.push_back(v);
    }
    EXPECT_GT(seen.size(), 45u) << "durations differ from one location to the next";
    // The same seed must bring back the same fifty values in order. That holds only if LongRandom
    // takes its numbers from the shared generator and from nowhere else.
    engine::Random::global().seed(11);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(KelMapController::LongRandom(5 * Minute, 120 * Minute), first[i]);
}

// These tests run the real map controller against a clock they move by hand. A slot is either open
// with a location or cooling until a set time, and TryGetMapLocation brings it up to date: the
// tests move the clock and look the slot up with no frame in between, so expiry, cooldown and
// refill are settled inside that lookup. Loading applies the same rules to the saved deadlines,
// which is why some tests write a save with startWith and others go through restart().
class MapTest : public gametest::GameTest {
protected:
    KelMapController& map() { return *gm().mapController; }
    KelCarController& car() { return *gm().carController; }
    std::int64_t now() const { return engine::WallClock::now().ticks(); }
    // The saved keys are the slot number followed directly by the suffix, as in 0Quality.
    std::string text(int slot, const std::string& suffix) {
        return db().GetData<std::string>("ProgressionData", "MapController", std::to_string(slot) + suffix);
    }
    // A saved value is wrapped in an object that names its type, so slot 0's quality reads
    // "0Quality":{"string":"Green"}.
    static std::string value(const std::string& name, const std::string& v) {
        return "\"" + name + "\":{\"string\":\"" + v + "\"}";
    }
    // A save past the tutorial with the given map values.
    void startWith(const std::string& mapValues, int carLevel = 1) {
        // The map values are put between the braces as they are, so the caller supplies the commas
        // between them and none at the ends.
        writeSave(R"({"ProgressionData":{"CarController":{"CarLevel":{"int":)" + std::to_string(carLevel) +
                  R"(}},"MapController":{)" + mapValues + "}}}");
        startMainScene();
    }
    void fillCages() {
        // The cages are marked as occupied without putting animals in them, so the number of
        // animals in the shelter stays the same for tests that count it.
        for (KelCage* cage : gm().cageManager->GetEmptyCages()) cage->isOccupied = true;
    }
    // Quits and starts again at the same moment of the fixed clock.
    void restart() {
        // Read before the last frame and the shutdown, then set again before the start, so that
        // the time left on deadlines and cooldowns is not shortened by the restart.
        const auto at = engine::WallClock::now();
        frames(1);
        quitGame();
        engine::WallClock::setLocal(at, 3600);
        startMainScene();
    }
    // Name, model and coat of the location's animals.
    static std::vector<std::string> animals(KelMapLocation& location) {
        // Slots without an animal are skipped, so the list can be shorter than three, or empty.
        // The name comes first in each text, which a later test uses to look for a saved name.
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i)
            if (KelAnimal* a = location.GetLocalAnimal(i))
                out.push_back(a->Name() + "/" + a->ModelName + "/" + std::to_string(a->TextureIndex));
        return out;
    }
    void moveClock(std::int64_t ticks) {
        engine::WallClock::setLocal(engine::WallClock::now().addTicks(ticks), 3600);
    }
};

TEST_F(MapTest, AFirstRunFillsEverySlotWithItsDefaultDeadlineAndSavesIt) {
    startMainScene();
    // Indexed by slot: slot 0 gets one minute, slot 1 gets 196, slot 2 gets 60 and slot 3 gets
    // 120.
    const std::array<std::int64_t, 4> defaults{Minute, 196 * Minute, 60 * Minute, 120 * Minute};
    for (int i = 0; i < 4; ++i) {
        const auto& slot = map().locationSlots[i];
        ASSERT_TRUE(slot.available) << i;
        ASSERT_TRUE(slot.location) << i;
        EXPECT_TICKS(slot.location->availableUntil, now() + defaults[i]) << i;
        EXPECT_EQ(slot.availableAt, 0);
        // The slots have separate bands across the map. Slot 0 lies between 0.02 and about 0.063
        // and slot 1 starts at 0.19, so locations of different slots cannot share a horizontal
        // position.
        EXPECT_GE(slot.location->XCoord, 0.17f * i + 0.02f);
        EXPECT_LE(slot.location->XCoord, 0.17f * i + 0.02f + 0.042742208f);
        EXPECT_GE(slot.location->YCoord, 0.4f);
        EXPECT_LE(slot.location->YCoord, 0.95f);
        EXPECT_FALSE(slot.location->localSpecies.empty());
        // The key has to be spelled exactly as it is here, since this is the name under which the
        // deadline is stored and read back.
        EXPECT_EQ(text(i, "AvailableUnitl"), std::to_string(slot.location->availableUntil)) << "saved at the end of the load";
        EXPECT_FALSE(text(i, "Species").empty());
    }
}

TEST_F(MapTest, ARandomLocationLiesInItsBandAndExpiresWithinTwoHours) {
    startMainScene();
    for (int i = 0; i < 40; ++i) {
        const auto location = map().GetRandomLocation(2);
        // The band of slot 2 from the formula in the test above: 0.17 * 2 + 0.02 = 0.36, plus the
        // width of about 0.0427.
        EXPECT_GE(location->XCoord, 0.36f);
        EXPECT_LE(location->XCoord, 0.402742208f);
        // No frame runs between making the location and reading the clock, so the limits can be
        // exact here without the one-second allowance. The upper one is strict because LongRandom
        // never returns its upper bound.
        EXPECT_GE(location->availableUntil, now() + 5 * Minute);
        EXPECT_LT(location->availableUntil, now() + 120 * Minute);
        EXPECT_GE(location->localSpecies.size(), 1u);
        EXPECT_LE(location->localSpecies.size(), 3u);
    }
}

TEST_F(MapTest, SavedLocationsComeBackWithTheirAnimalsAndChances) {
    startMainScene();
    const auto location = map().locationSlots[1].location;
    ASSERT_TRUE(location);
    ASSERT_NE(location->GetLocalAnimal(0), nullptr);
    // The boost moves the chances away from those first generated, so a load that drew new ones or
    // kept the old ones would be noticed. The order is the boost on the location, the report to
    // the map, then the save.
    location->IncreaseAnimalChance(0);
    map().OnChanceIncreased(location->GetLocalAnimal(0));
    map().SaveData();
    const std::string model = location->GetLocalAnimal(2)->ModelName;
    // The expected values are copied out before the restart, so they are compared with what the
    // new run read from the save.
    const Chances chances{location->GetAnimalChance(0), location->GetAnimalChance(1), location->GetAnimalChance(2)};
    const auto species = location->localSpecies;
    const auto until = location->availableUntil;
    restart();
    const auto& loaded = map().locationSlots[1].location;
    ASSERT_TRUE(loaded);
    // The deadline is saved as a whole number of ticks in text form, so it comes back exactly.
    EXPECT_EQ(loaded->availableUntil, until);
    EXPECT_EQ(loaded->localSpecies, species);
    ASSERT_TRUE(loaded->HasAnimals());
    EXPECT_EQ(loaded->GetLocalAnimal(2)->ModelName, model);
    EXPECT_EQ((Chances{loaded->GetAnimalChance(0), loaded->GetAnimalChance(1), loaded->GetAnimalChance(2)}), chances);
}

TEST_F(MapTest, ASpeciesTextLoadsNameByName) {
    // Both deadlines lie 30 minutes ahead, so the two slots are still open on load and their saved
    // locations are used.
    const std::string later = std::to_string(now() + 30 * Minute);
    startWith(value("0AvailableUnitl", later) + "," + value("0Quality", "Orange") + "," +
              value("0Species", "Cat;Rabbit") + "," + value("1AvailableUnitl", later) + "," +
              value("1Quality", "Green") + "," + value("1Species", "Dog") +
              R"(,"0XCoord":{"float":0.03},"0YCoord":{"float":0.5},"1XCoord":{"float":0.2},"1YCoord":{"float":0.6})");
    ASSERT_TRUE(map().locationSlots[0].location);
    // The names are split at the semicolon and keep their order.
    EXPECT_EQ(map().locationSlots[0].location->localSpecies, (std::vector<Species>{Species::Cat, Species::Rabbit}));
    EXPECT_EQ(map().locationSlots[0].location->animalsCondition, AnimalStartingCondition::Orange);
    EXPECT_FLOAT_EQ(map().locationSlots[0].location->XCoord, 0.03f);
    EXPECT_EQ(map().locationSlots[1].location->localSpecies, (std::vector<Species>{Species::Dog}));
}

TEST_F(MapTest, ADeadlinePassedWhileClosedCoolsFromTheDeadline) {
    // Slot 0 expired a minute ago: it cools one more minute. Slot 1 expired an hour ago: it refills at once.
    startWith(value("0AvailableUnitl", std::to_string(now() - Minute)) + "," + value("0Quality", "Green") + "," +
              value("0Species", "Cat") + "," + value("1AvailableUnitl", std::to_string(now() - 60 * Minute)) + "," +
              value("1Quality", "Purple") + "," + value("1Species", "Dog") + "," + value("1A0ModelName", "DogBeagle") + "," + value("1A0Name", "Savedname") +
              R"(,"0XCoord":{"float":0.03},"0YCoord":{"float":0.5},"1XCoord":{"float":0.2},"1YCoord":{"float":0.6})");
    std::shared_ptr<KelMapLocation> location;
    EXPECT_FALSE(map().TryGetMapLocation(0, location));
    // A cooldown lasts two minutes and is counted from the deadline, not from the load: the
    // deadline was one minute ago, so one minute is left. For slot 1 the cooldown ended 58 minutes
    // ago.
    EXPECT_TICKS(map().SlotRemaingCooldownTime(0), Minute);
    ASSERT_TRUE(map().TryGetMapLocation(1, location));
    EXPECT_GT(location->RemaingTime(), 0);
    // The nine characters compared are the length of the saved name, and animals() puts the name
    // at the front.
    for (const std::string& a : animals(*location))
        EXPECT_NE(a.substr(0, 9), "Savedname") << "the saved animals of the expired location are not loaded";
    // This uses up the rest of the cooldown exactly, and a cooldown with nothing left counts as
    // over.
    moveClock(Minute);
    ASSERT_TRUE(map().TryGetMapLocation(0, location));
    EXPECT_GE(location->RemaingTime(), 5 * Minute);
}

TEST_F(MapTest, AfterTheTutorialAnExpiredSlotCoolsTwoMinutesAndRefillsWithANewLocation) {
    startMainScene();
    std::shared_ptr<KelMapLocation> first;
    ASSERT_TRUE(map().TryGetMapLocation(0, first));
    // The clock lands exactly on the deadline, so a location with no time left already counts as
    // expired.
    moveClock(first->RemaingTime());
    std::shared_ptr<KelMapLocation> location;
    EXPECT_FALSE(map().TryGetMapLocation(0, location));
    EXPECT_TICKS(map().SlotRemaingCooldownTime(0), 2 * Minute);
    moveClock(2 * Minute);
    ASSERT_TRUE(map().TryGetMapLocation(0, location));
    // The first location is still held here, so the new one cannot be given the same address and
    // the comparison of pointers can be relied on.
    EXPECT_NE(location, first);
}

TEST_F(MapTest, BeforeTheTutorialEndsAnExpiredSlotIsExtendedAndAnEmptyOneCoolsInsteadOfFailingQuietly) {
    // The tutorial has to be switched on before the scene starts; the check below makes sure it is
    // still running, as the rest of the test depends on it.
    withTutorial = true;
    startMainScene();
    ASSERT_FALSE(gm().tutorialController->IsTutorialCompleted(TutorialChain::Main));
    std::shared_ptr<KelMapLocation> first;
    ASSERT_TRUE(map().TryGetMapLocation(0, first));
    moveClock(first->RemaingTime());
    std::shared_ptr<KelMapLocation> location;
    ASSERT_TRUE(map().TryGetMapLocation(0, location));
    // The slot keeps the same location object and gets a later deadline, without a cooldown and
    // without new animals.
    EXPECT_EQ(location, first);
    EXPECT_TICKS(location->RemaingTime(), Minute) << "slot 0 is extended by its default minute";

    // An open slot without a location has nothing to extend: it is reported and cools.
    map().locationSlots[2].location.reset();
    // The tutorial is still running, so this would normally extend the location. With none there,
    // the slot has to close and take the usual two minutes, or it would stay open and empty.
    map().MakeSlotUnavailable(2, true, true);
    EXPECT_FALSE(map().locationSlots[2].available);
    EXPECT_TICKS(map().SlotRemaingCooldownTime(2), 2 * Minute);
}

TEST_F(MapTest, ARescueEmptiesTheSlotAndARestartKeepsItsCooldownAndGivesTheNewLocationItsOwnAnimals) {
    startMainScene();
    std::shared_ptr<KelMapLocation> location;
    ASSERT_TRUE(map().TryGetMapLocation(3, location));
    // The draw comes first because the rescue takes the animal of the drawn slot.
    location->GetRandomSlot(false);
    // The animals are kept as text, so they can still be compared after the rescue and two
    // restarts.
    const std::vector<std::string> rescued = animals(*location);
    const std::size_t before = gm().animalController->GetAnimalsNotSorted().size();
    // Armed before the rescue, so the list read below shows what the rescue reported: new animals,
    // once.
    MissionProbe::Arm(*gm().missionsController);
    KelAnimal* admitted = map().TakeDrawnAnimalToShelter(*location);
    ASSERT_NE(admitted, nullptr);
    EXPECT_FALSE(admitted->AnimalID.empty());
    EXPECT_EQ(gm().animalController->GetAnimalsNotSorted().size(), before + 1);
    EXPECT_FALSE(map().locationSlots[3].available);
    EXPECT_FALSE(map().locationSlots[3].location);
    EXPECT_EQ(MissionProbe::Reported(*gm().missionsController), std::vector<MissionType>{MissionType::NewAnimals});

    // One of the two minutes passes before the first restart, so one must be left after it. The
    // second minute passes before the second restart, and the slot is open again after that.
    moveClock(Minute);
    restart();
    std::shared_ptr<KelMapLocation> after;
    EXPECT_FALSE(map().TryGetMapLocation(3, after)) << "the cooldown outlives a restart";
    EXPECT_TICKS(map().SlotRemaingCooldownTime(3), Minute);
    moveClock(Minute);
    restart();
    ASSERT_TRUE(map().TryGetMapLocation(3, after));
    // Animals are saved under the number of their slot, as in 1A0Name, so entries left over from
    // the rescued location would otherwise turn up in the next one of the same slot.
    EXPECT_NE(animals(*after), rescued) << "the new location draws its own animals, not the rescued location's";
}

TEST_F(MapTest, WithoutAFreeCageTheDrawnAnimalAndItsLocationStay) {
    startMainScene();
    std::shared_ptr<KelMapLocation> location;
    ASSERT_TRUE(map().TryGetMapLocation(1, location));
    location->GetRandomSlot(false);
    // The cages are filled after the draw, so what stops the rescue is the missing cage and not a
    // missing draw.
    fillCages();
    const std::size_t before = gm().animalController->GetAnimalsNotSorted().size();
    // A null result has to mean that nothing was changed: the animal count, the open slot, its
    // location and the drawn animal are all checked below.
    EXPECT_EQ(map().TakeDrawnAnimalToShelter(*location), nullptr);
    EXPECT_EQ(gm().animalController->GetAnimalsNotSorted().size(), before);
    EXPECT_TRUE(map().locationSlots[1].available);
    EXPECT_EQ(map().locationSlots[1].location, location);
    EXPECT_NE(location->GetLocalAnimal(location->CurrentlyDrawnSlot), nullptr);
}

TEST_F(MapTest, ATemporaryLocationNeverExpiresAndItsRescueChangesNoSlot) {
    startMainScene();
    auto location = map().GenerateTemporaryLocation({Species::Rabbit});
    EXPECT_EQ(location->availableUntil, KelMapLocation::Never);
    EXPECT_EQ(location->XCoord, 0.f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(location->GetLocalAnimal(i)->Species(), Species::Rabbit);
    // The open state of the slots is noted before the rescue, since a temporary location belongs
    // to none of them and must not close one.
    std::array<bool, 4> open{};
    for (int i = 0; i < 4; ++i) open[i] = map().locationSlots[i].available;
    const engine::Ref<KelAnimal> admitted(map().TakeDrawnAnimalToShelter(*location));
    ASSERT_TRUE(admitted);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(map().locationSlots[i].available, open[i]);
    // The location goes once nothing holds it; the shelter's animal keeps the body it was shown with.
    ASSERT_TRUE(admitted->MyModel);
    // Kept as a plain address for comparison and never followed, so it does not keep the body
    // alive.
    KelAnimalModel* body = admitted->MyModel.get();
    location.reset();
    // A frame runs after the location is let go, so that a destruction put off until then would
    // show in the checks below.
    frames(1);
    ASSERT_TRUE(admitted);
    EXPECT_EQ(admitted->MyModel.get(), body);
}

TEST_F(MapTest, TheAgilityTutorialLocationKeepsItsChancesAndReleasesWhatTheCatalogueCouldNotMake) {
    startMainScene();
    auto location = map().GetLocationForAgilityTutorial();
    // The sum is 100 as usual, but 23 is below 25, the lowest first chance a random location gets,
    // so these chances are set and not drawn.
    ASSERT_TRUE(location->HasAnimals());
    EXPECT_EQ((Chances{location->GetAnimalChance(0), location->GetAnimalChance(1), location->GetAnimalChance(2)}),
              (Chances{23, 42, 35}));
    EXPECT_EQ(location->localSpecies, std::vector<Species>{Species::Dog});
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(location->GetLocalAnimal(i), nullptr) << "the tutorial's dog " << i << " is made from the catalogue";
        EXPECT_EQ(location->GetLocalAnimal(i)->Species(), Species::Dog);
    }
    EXPECT_EQ(location->availableUntil, KelMapLocation::Never);
    location.reset();
    frames(1);
}

TEST_F(MapTest, SpeciesPoolsDrawFromWhatThereIs) {
    startMainScene();
    // An empty pool gives an empty list and must not end in a draw from nothing.
    EXPECT_TRUE(map().GetRandomSpecies({}).empty());
    // With a single species in the pool the list holds it once, however many the draw asks for.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(map().GetRandomSpecies({Species::Dog}), std::vector<Species>{Species::Dog});
    // Car level 0 has no entry: the default table.
    for (int i = 0; i < 30; ++i)
        for (Species s : map().GetSpeciesForLocationPlayerLevelStrategy(3, 0))
            EXPECT_TRUE(s == Species::Cat || s == Species::Dog || s == Species::Rabbit);
    // No open location reachable by car level 1: only what level 1 carries.
    for (auto& slot : map().locationSlots)
        if (slot.location) slot.location->localSpecies = {Species::Lion};
    // The open locations now hold lions, which car level 1 does not carry, so none of their
    // species may be offered even with the high first argument of 25.
    for (int i = 0; i < 30; ++i)
        for (Species s : map().GetSpeciesForLocationPlayerLevelStrategy(25, 1))
            EXPECT_TRUE(s == Species::Cat || s == Species::Dog || s == Species::Rabbit) << static_cast<int>(s);
}

}  // namespace

/*
 * Checks the agility state of an animal: its training level, the two first-step flags, the
 * championship counters and the entry saved for them. The bar colour is tested without a scene.
 * The other tests move roster animals into the pen, change the state through its Register,
 * Increase and Load calls, and read the fields or the ChampionshipAnimals table. Entering the pen
 * resets the state and writes the entry, so values meant to last have to be set after that move.
 * Tests that restart the game look up their animals again afterwards.
 */
#include "game/agility/pen/KelAnimalChampionshipController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/KelDinoTrainingController.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelChampionshipAnimalsDatabaseLinking.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/shelter/KelCage.h"

namespace {

using Event = KelAnimalChampionshipController::AnimalChangedTrainingLevelEvent;
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// Compares the channels exactly, with no tolerance. That works because the colours under test are
// expected to be the named constants themselves, not computed blends.
bool SameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Uses plain TEST because the three-argument colour function is static and needs neither an animal
// nor a started scene.
TEST(TrainingBarColour, RedUntilReadyThenYellowBelowFiftyAndGreenFromFifty) {
    struct Case {
        bool nutriment, training;
        std::int32_t level;
        engine::Color expected;
    };
    const engine::Color red = KelAnimalChampionshipController::lowTrainingLevelFillColor;
    const engine::Color yellow = KelAnimalChampionshipController::mediumTrainingLevelFillColor;
    const engine::Color green = KelAnimalChampionshipController::highTrainingLevelFillColor;
    // The flags are decided before the level: with one step missing, even level 100 stays red.
    // With both steps done, 49 and 50 mark the two sides of the limit, and level 0 is already
    // yellow.
    const Case cases[] = {
        {true, true, 49, yellow}, {true, true, 50, green},  {true, true, 0, yellow},
        {false, true, 100, red},  {true, false, 50, red},   {false, false, 10, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nutriment) + std::to_string(c.training) + " " + std::to_string(c.level));
        EXPECT_TRUE(SameColour(KelAnimalChampionshipController::GetTrainingLevelBarColor(c.nutriment, c.training, c.level),
                               c.expected));
    }
    EXPECT_FLOAT_EQ(yellow.g, 235.f / 255.f);
    EXPECT_FLOAT_EQ(yellow.b, 4.f / 255.f);
}

class AgilityStateTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
    }
    KelAnimalController& roster() { return *gm().animalController; }
    KelAgilityPenController& pen() { return *gm().AgilityPenController; }
    static KelAnimalChampionshipController& state(KelAnimal* a) { return *a->MyModel->MyChampionshipController; }
    // Both checks use EXPECT, as the function returns a value. The second turns a null animal into
    // a null cage, so a wrong id is reported without a crash here.
    KelAnimal* caged(const std::string& id) {
        KelAnimal* a = roster().GetAnimal(id);
        EXPECT_NE(a, nullptr);
        EXPECT_NE(a ? a->MyCage.get() : nullptr, nullptr);
        return a;
    }
    // Reads the saved table and not the live state, so it shows whether a change was really
    // written.
    std::int32_t savedInt(const std::string& id, const char* value) {
        return db().GetData<std::int32_t>("ChampionshipAnimals", id, value);
    }
};

TEST_F(AgilityStateTest, EnteringThePenStartsTheStateOverAndWritesTheEntry) {
    KelAnimal* mittens = caged("1");
    KelCage* cage = mittens->MyCage.get();
    KelAnimalChampionshipController& s = state(mittens);
    // Fills the state with values that differ from a fresh one, so the reset on entering is
    // visible: 80 must become 10, and each counter must go from 3 to 0.
    s.TrainingLevel = 80;
    s.FirstNutrimentChecked = s.FirstTrainingChecked = true;
    s.StartedChampionshipsCount = s.CompletedChampionshipsCount = s.WonChampionshipsCount = 3;
    // Without this check, an entry left from earlier could pass for one written by the move.
    ASSERT_FALSE(db().EntryExists("ChampionshipAnimals", "1"));

    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(mittens));
    EXPECT_EQ(s.TrainingLevel, 10);
    EXPECT_FALSE(s.FirstNutrimentChecked || s.FirstTrainingChecked);
    EXPECT_EQ(s.StartedChampionshipsCount + s.CompletedChampionshipsCount + s.WonChampionshipsCount, 0);
    EXPECT_TRUE(SameColour(s.GetTrainingLevelBarColor(), KelAnimalChampionshipController::lowTrainingLevelFillColor));
    EXPECT_FALSE(cage->isOccupied);
    EXPECT_EQ(mittens->MyCage.get(), nullptr);
    // A special cage id marks an animal that lives in the pen, so the Animals table can tell it
    // from one in a real cage.
    EXPECT_EQ(db().GetData<std::int32_t>("Animals", "1", "CageId"), KelAnimal::AnimalNotInCageButInAgilityPenSlotCageId);
    // The slot id is saved as text, hence the string read. The key must be spelled exactly as it
    // is here, since this is the name under which the value is stored.
    EXPECT_EQ(db().GetData<std::string>("ChampionshipAnimals", "1", "AgilitPenSlotId"),
              std::to_string(s.AgilityPenSlot->Id()));
    EXPECT_EQ(savedInt("1", "TrainingLevel"), 10);
    EXPECT_FALSE(db().GetData<bool>("ChampionshipAnimals", "1", "FirstNutrimentChecked"));
}

TEST_F(AgilityStateTest, RaisesStayWithinTheBoundsAndAlwaysTellTheListeners) {
    KelChampionshipControllerSettings& bounds = gm().championshipController->settings;
    struct Case {
        const char* name;
        std::int32_t min, max, from, raise, expected;
    };
    // The sums before clamping are 35, 165, -30 and 155, which become 35, 150, 5 and 150. In the
    // last row, the largest 32-bit value minus 1 plus 10 does not fit into 32 bits, so the result
    // must stop at the maximum instead of wrapping to a negative level.
    const Case cases[] = {
        {"plain raise", 0, 150, 10, 25, 35},
        {"past the maximum", 0, 150, 140, 25, 150},
        {"negative total", 5, 150, 10, -40, 5},
        {"already at the maximum", 0, 150, 150, 5, 150},
        {"no overflow at the largest level", 0, kMaxInt, kMaxInt - 1, 10, kMaxInt},
    };
    KelAnimal* mittens = caged("1");
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(mittens));
    KelAnimalChampionshipController& s = state(mittens);
    // Declared before the subscription because the listener holds a reference to it. Locals are
    // destroyed in reverse order, so the list outlives the listener.
    std::vector<std::int32_t> heard;
    const auto subscription = engine::Messenger::global().subscribe<Event>(
        [&](const Event& e) { heard.push_back(e.AnimalChampionshipController->TrainingLevel); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bounds.AnimalMinTrainingLevel = c.min;
        bounds.AnimalMaxTrainingLevel = c.max;
        s.TrainingLevel = c.from;
        heard.clear();
        s.IncreaseTrainingLevel(c.raise);
        EXPECT_EQ(s.TrainingLevel, c.expected);
        // Exactly one event is expected for each raise, and the listener must already see the
        // clamped level. The row starting at 150 shows that the event is sent even when the level
        // does not change.
        EXPECT_EQ(heard, std::vector<std::int32_t>{c.expected});
    }
}

TEST_F(AgilityStateTest, NutrimentTrainingAndRunsSetTheirStepsAndCountersAndSave) {
    KelAnimal* mittens = caged("1");
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(mittens));
    KelAnimalChampionshipController& s = state(mittens);
    // 10 + 15 = 25. One step alone does not make the animal ready.
    s.RegisterNutrimentCompleted(KelNutriment{.GoldCoinsPrice = 5, .TrainingLevelBoost = 15});
    EXPECT_TRUE(s.FirstNutrimentChecked);
    EXPECT_FALSE(s.IsReadyForChampionship());
    EXPECT_EQ(savedInt("1", "TrainingLevel"), 25);
    // 25 + 30 = 55, which is past 50, so with both steps done the bar turns green.
    s.RegisterTrainingCompleted(KelDinoTrainingPlayerAnimalData{.TrainingLevelGain = 30});
    EXPECT_TRUE(s.IsReadyForChampionship());
    EXPECT_TRUE(SameColour(s.GetTrainingLevelBarColor(), KelAnimalChampionshipController::highTrainingLevelFillColor));
    EXPECT_TRUE(db().GetData<bool>("ChampionshipAnimals", "1", "FirstTrainingChecked"));
    EXPECT_FALSE(s.StartedAnyChampionship());
    s.RegisterStartedChampionship();
    // A lost run counts as completed but not as won. Two runs with one win therefore give 2
    // started, 2 completed and 1 won.
    s.RegisterCompletedChampionship(false);
    s.RegisterStartedChampionship();
    s.RegisterCompletedChampionship(true);
    EXPECT_TRUE(s.StartedAnyChampionship());
    EXPECT_EQ(savedInt("1", "StartedChampionshipsCount"), 2);
    EXPECT_EQ(savedInt("1", "CompletedChampionshipsCount"), 2);
    EXPECT_EQ(savedInt("1", "WonChampionshipsCount"), 1);
}

TEST_F(AgilityStateTest, ThePenAndTheStateComeBackAfterARestart) {
    KelAnimal* mittens = caged("1");
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(mittens));
    KelAnimalChampionshipController& s = state(mittens);
    s.RegisterNutrimentCompleted(KelNutriment{.TrainingLevelBoost = 25});
    s.RegisterStartedChampionship();
    // The id is copied as a number because the slot object belongs to the game that is about to
    // quit.
    const int slotId = s.AgilityPenSlot->Id();
    frames(2);
    quitGame();
    startMainScene();

    KelAnimal* back = roster().GetAnimal("1");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->MyCage.get(), nullptr) << "a pen animal is not given a cage";
    ASSERT_NE(state(back).AgilityPenSlot, nullptr);
    EXPECT_EQ(state(back).AgilityPenSlot->Id(), slotId);
    // The link has to be restored in both directions: the state names the slot, and the slot holds
    // the animal.
    EXPECT_EQ(pen().FindSlot(slotId)->Animal(), back);
    // 10 on entering plus the boost of 25, read back from the save.
    EXPECT_EQ(state(back).TrainingLevel, 35);
    EXPECT_TRUE(state(back).FirstNutrimentChecked);
    EXPECT_FALSE(state(back).FirstTrainingChecked);
    EXPECT_EQ(state(back).StartedChampionshipsCount, 1);
    EXPECT_TRUE(pen().HasAnyAnimalInSlot());
}

TEST_F(AgilityStateTest, LoadClampsTheLevelAndKeepsTheSlotForAnIdThatNamesNone) {
    KelAnimal* mittens = caged("1");
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(mittens));
    KelAnimalChampionshipController& s = state(mittens);
    KelAgilityPenSlot* slot = s.AgilityPenSlot;
    // Lowered to 120 so that the loaded 500 must be clamped to a value chosen by this test.
    gm().championshipController->settings.AnimalMaxTrainingLevel = 120;
    // Capturing starts before the loads, so the check at the end covers all of them.
    engine::LogCapture log;
    // None of these ids names a slot, so each load must keep the current one while still taking
    // over the level. The trailing space in "2 " counts too: the text is not read as a plain 2.
    for (const char* id : {"x", "", "999", "2 "}) {
        SCOPED_TRACE(id);
        s.Load(500, id, true, false, 4, 3, 2);
        EXPECT_EQ(s.AgilityPenSlot, slot);
        EXPECT_EQ(s.TrainingLevel, 120);
    }
    // The opposite case: a level below the range is raised to 0, and an id that names a real slot
    // moves the state to it.
    s.Load(-7, std::to_string(pen().slots.back()->Id()), false, true, 0, 0, 0);
    EXPECT_EQ(s.TrainingLevel, 0);
    EXPECT_EQ(s.AgilityPenSlot, pen().slots.back());
    EXPECT_FALSE(log.contains("slot")) << "a slot id that names no slot is not reported";
}

TEST_F(AgilityStateTest, ADamagedEntryIsReportedAndTheOthersStillLoad) {
    KelAnimal* mittens = caged("1");
    KelAnimal* second = caged("3");
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(mittens));
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(second));
    state(second).RegisterNutrimentCompleted(KelNutriment{.TrainingLevelBoost = 20});
    // Mittens's entry loses a value; the other animal's entry is whole.
    db().RemoveEntry("ChampionshipAnimals", "1");
    // Only the slot id is written back, so the entry exists but lacks its level, flags and
    // counters.
    db().SetData<std::string>("ChampionshipAnimals", "1", "AgilitPenSlotId", "1");
    frames(2);
    quitGame();
    // Capturing begins after the quit and before the start, so the warning found below belongs to
    // loading.
    engine::LogCapture log;
    startMainScene();
    EXPECT_TRUE(log.contains("agility state of animal 1", engine::LogLevel::Warning));
    ASSERT_NE(roster().GetAnimal("3"), nullptr);
    // 10 + 20 = 30. The damaged entry of animal 1 must not keep this one from loading.
    EXPECT_EQ(state(roster().GetAnimal("3")).TrainingLevel, 30);
    EXPECT_TRUE(state(roster().GetAnimal("3")).FirstNutrimentChecked);
}

TEST_F(AgilityStateTest, OnlyPenAnimalsHaveAnEntryAndLeavingTheShelterDropsIt) {
    KelAnimal* mittens = caged("1");
    KelAnimal* caged3 = caged("3");
    ASSERT_TRUE(pen().MoveAnimalFromCageToEmptyAgilitySlot(mittens));
    // The slot pointer is fetched now because it is reached through the animal, which is removed
    // before the last check.
    KelAgilityPenSlot* slot = state(mittens).AgilityPenSlot;
    // This animal never entered the pen. Removing it must neither create an entry nor touch the
    // one of the pen animal.
    roster().RemoveAnimal(caged3);
    EXPECT_EQ(db().GetTableEntries("ChampionshipAnimals"), std::vector<std::string>{"1"});
    int slotId = 0;
    EXPECT_TRUE(KelChampionshipAnimalsDatabaseLinking::TryGetAnimalAgilityPenSlotId("1", slotId));
    EXPECT_EQ(slotId, slot->Id());
    // A failed lookup overwrites the output with -1, so the slot id found by the call before does
    // not linger in the variable.
    EXPECT_FALSE(KelChampionshipAnimalsDatabaseLinking::TryGetAnimalAgilityPenSlotId("3", slotId));
    EXPECT_EQ(slotId, -1);
    // Leaving the shelter has to clear both sides, the saved entry and the slot, or the place in
    // the pen would stay taken.
    roster().RemoveAnimal(mittens);
    EXPECT_TRUE(db().GetTableEntries("ChampionshipAnimals").empty());
    EXPECT_TRUE(slot->IsEmpty());
}

}  // namespace

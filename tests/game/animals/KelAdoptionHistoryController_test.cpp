/*
 * Checks the log of past adoptions: adding one saves it under its number, and starting the main
 * scene loads the saved entries again. Adopters come from the adoption controller's list and are
 * saved by index, so loading has to look them up there. The first test writes entries through the
 * game and restarts it, while the second writes a save by hand before the scene starts. Paging and
 * the count for today are checked on the loaded list.
 */
#include <gtest/gtest.h>

#include <string>

#include "../GameFixture.h"
#include "engine/core/preferences.h"
#include "game/animals/KelAdoptionController.h"
#include "game/animals/KelAdoptionHistoryController.h"
#include "game/animals/KelAnimal.h"

namespace {

// The scene is not started in a SetUp here, because the second test must write its save first.
class AdoptionHistoryTest : public gametest::GameTest {
protected:
    KelAdoptionHistoryController& history() { return *gm().adoptionHistoryController; }
    // Only the name differs between animals; the fixed model and texture index are what the first
    // test expects to read back after the restart.
    KelAnimal& animal(const std::string& name) {
        auto a = std::make_unique<KelAnimal>();
        a->ModelName = "DogBeagle";
        a->TextureIndex = 2;
        a->myData = std::make_shared<KelAnimalData>(Species::Dog, name, 90, 90, 90, 90, 3, 3, 3, 3);
        kept.push_back(std::move(a));
        return *kept.back();
    }
    // Owns the animals for the whole test. When the vector grows it moves the pointers, not the
    // animals, so references already handed out stay valid.
    std::vector<std::unique_ptr<KelAnimal>> kept;
};

TEST_F(AdoptionHistoryTest, AdoptionsAreSavedNumberedAndPagedWithinTheList) {
    startMainScene();
    // A copy, because the last check still needs the adopters after the game has been quit and
    // restarted.
    const auto adopters = gm().adoptionController->candidates;
    history().AddAdoptionHistoryElement(adopters[0], animal("Rex"));
    // The key is the adoption's number as text, counted from 0, and the date is saved as a day
    // without a time.
    EXPECT_EQ(db().GetData<std::string>("AdoptionHistory", "0", "AdoptionDate"), "2026-12-26");
    EXPECT_EQ(db().GetData<std::int32_t>("AdoptionHistory", "0", "AdoptionCandidateIndex"), adopters[0].Index());
    // One adoption yesterday, two today.
    engine::WallClock::advance(24 * 3600);
    history().AddAdoptionHistoryElement(adopters[1], animal("Bella"));
    history().AddAdoptionHistoryElement(adopters[2], animal("Max"));
    EXPECT_EQ(history().NumberOfAdoptions(), 3);
    EXPECT_EQ(history().NumberOfAdoptionsToday(), 2);

    // The argument is the number of the entry being shown, and -1 stands before the first. Paging
    // stops at both ends: next from 2 stays on 2, previous from 0 stays on 0.
    EXPECT_EQ(history().GetNextAdoptionHistoryElement(-1).AnimalName, "Rex");
    EXPECT_EQ(history().GetNextAdoptionHistoryElement(0).AnimalName, "Bella");
    EXPECT_EQ(history().GetNextAdoptionHistoryElement(2).AnimalName, "Max");
    EXPECT_EQ(history().GetPreviousAdoptionHistoryElement(0).AnimalName, "Rex");
    EXPECT_EQ(history().GetPreviousAdoptionHistoryElement(2).AnimalName, "Bella");

    frames(1);
    quitGame();
    // The second start falls on the day of the last two adoptions, so the count of 2 has to come
    // from the loaded dates.
    engine::WallClock::setLocal(engine::DateTime(2026, 12, 27, 9, 0, 0, 0, engine::DateTimeKind::Local), 3600);
    startMainScene();
    ASSERT_EQ(history().NumberOfAdoptions(), 3);
    EXPECT_EQ(history().NumberOfAdoptionsToday(), 2);
    // Number 5 lies past the last entry, so paging answers with that last entry, number 2.
    const KelAdoptionHistoryElement& last = history().GetNextAdoptionHistoryElement(5);
    EXPECT_EQ(last.AdoptionNumber, 2);
    EXPECT_EQ(last.AnimalModel, "DogBeagle");
    EXPECT_EQ(last.AnimalTextureIndex, 2);
    ASSERT_TRUE(last.Candidate);
    EXPECT_EQ(last.Candidate->Name(), adopters[2].Name());
}

TEST_F(AdoptionHistoryTest, OldDateTextsStillLoadAndBrokenEntriesAreSkippedButKept) {
    engine::Preferences::setInt("saveVersion", 0);
    // Builds one saved entry, where each value sits in an object keyed by its type. The animal is
    // named after the number: "4" gives "A4", which is checked at the end.
    const auto entry = [](const char* number, const char* date, int adopter) {
        return std::string("\"") + number + R"(":{"AdoptionDate":{"string":")" + date +
               R"("},"AnimalName":{"string":"A)" + number + R"("},"AnimalModel":{"string":"CatTabby"},)" +
               R"("AnimalTextureIndex":{"int":0},"AdoptionCandidateIndex":{"int":)" + std::to_string(adopter) + "}}";
    };
    // Three entries use other date forms: month first with slashes, day first with dots, and day
    // first with slashes, where 25 cannot be a month. Number 3 has no readable date, 4 names an
    // adopter that does not exist, and 7 has a date but no animal.
    writeSave("{\"AdoptionHistory\":{" + entry("0", "12/25/2026", 0) + "," + entry("1", "26.12.2026", 1) + "," +
              entry("2", "25/12/2026", 2) + "," + entry("3", "someday", 3) + "," + entry("4", "2026-12-26", 999) +
              R"(,"7":{"AdoptionDate":{"string":"2026-12-26"}})" + "}}");
    startMainScene();
    // Six entries were written; 3 and 7 are skipped, which leaves 0, 1, 2 and 4.
    ASSERT_EQ(history().NumberOfAdoptions(), 4);
    const auto& list = *history().historyElements;
    // Positions and numbers part after the gap: list[3] holds number 4.
    EXPECT_EQ(list[0].Date, engine::DateTime(2026, 12, 25));
    EXPECT_EQ(list[1].Date, engine::DateTime(2026, 12, 26));
    EXPECT_EQ(list[2].Date, engine::DateTime(2026, 12, 25));
    // An adopter index nobody has loads the element without an adopter.
    EXPECT_EQ(list[3].AdoptionNumber, 4);
    EXPECT_FALSE(list[3].Candidate);
    // Numbers 1 and 4 are dated 26 December, the day a new game starts on here.
    EXPECT_EQ(history().NumberOfAdoptionsToday(), 2);
    EXPECT_EQ(history().GetNextAdoptionHistoryElement(2).AdoptionNumber, 4) << "paging steps over the gap";
    EXPECT_EQ(history().GetPreviousAdoptionHistoryElement(4).AdoptionNumber, 2);

    // A new adoption takes the number after every entry of the save, the unreadable ones too.
    history().AddAdoptionHistoryElement(gm().adoptionController->candidates[0], animal("Rex"));
    // The highest number in the save is 7, so the next is 8. Counting on from the loaded entries
    // would give 5, and two adoptions later the new one would overwrite entry 7.
    EXPECT_EQ(history().historyElements->back().AdoptionNumber, 8);
    EXPECT_EQ(db().GetData<std::string>("AdoptionHistory", "8", "AnimalName"), "Rex");
    EXPECT_EQ(db().GetData<std::string>("AdoptionHistory", "3", "AdoptionDate"), "someday");
    EXPECT_EQ(db().GetData<std::string>("AdoptionHistory", "4", "AnimalName"), "A4");
    EXPECT_NE(db().GetData<std::string>("AdoptionHistory", "7", "AnimalName"), "Rex");
}

}  // namespace

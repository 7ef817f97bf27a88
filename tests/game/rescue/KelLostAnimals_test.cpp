// Lost-pet posters from the save: read in table order, a broken entry left out, expired
// posters removed by the one-second tick with their entries, and the two refresh events.
#include <gtest/gtest.h>

#include <string>

#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "tests/game/GameFixture.h"

namespace {

// A saved poster expiring at the given binary date.
std::string poster(const std::string& id, int type, const std::string& expires, bool withName = true) {
    // The type is stored as both the initial and the current one. The id and the date are plain
    // text, so a caller can pass ones that do not parse, and withName set to false leaves the name
    // out altogether.
    return "\"" + id + R"(":{"InitialPosterType":{"int":)" + std::to_string(type) + R"(},"PosterType":{"int":)" +
           std::to_string(type) + R"(},"AnimalSpecies":{"int":1},)" +
           (withName ? R"("AnimalName":{"string":"Pet)" + id + R"("},)" : std::string()) +
           R"("AnimalModel":{"string":"DogBeagle"},"AnimalMaterialIndex":{"int":2},"RewardCoins":{"int":55},)"
           R"("RewardMoney":{"int":500},"ExpiredDateTime":{"string":")" + expires + R"("}})";
}

// The posters come from a save written before the scene starts, so the list under test is filled
// by the controller's own loading. Time moves in two ways: the driver runs frames and with them
// the one-second tick, while setting the wall clock jumps the date past an expiry.
class LostAnimalsTest : public gametest::GameTest {
protected:
    KelLostAnimalsController& lost() { return *gm().lostAnimalsController; }
};

TEST_F(LostAnimalsTest, SavedPostersLoadAndExpireOnTheTick) {
    const auto now = engine::WallClock::now();
    // Neither date is reached in the first 3 seconds. The later jump of 120 seconds passes this
    // one at 90 but not the other at 7200.
    const std::string soon = std::to_string(now.addSeconds(90).toBinary());
    const std::string later = std::to_string(now.addSeconds(7200).toBinary());
    engine::Preferences::setInt("saveVersion", 0);
    // Of the five entries, 4 and 7 are complete. Entry 8 has no name, x is not a number and 9 has
    // a date that cannot be read.
    writeSave(R"({"ProgressionData":{"LostAnimalsController":{"LostAnimalPostersCount":{"int":2}}},"LostAnimals":{)" +
              poster("4", 2, soon) + "," + poster("7", 1, later) + "," + poster("8", 0, later, false) + "," +
              poster("x", 0, later) + "," + poster("9", 0, "someday") + "}}");
    startMainScene();
    ASSERT_EQ(lost().LostAnimals().size(), 2u) << "the entries without a name, a number or a date are left out";
    const KelLostAnimal& first = lost().LostAnimals()[0];
    EXPECT_EQ(first.ID, 4);
    EXPECT_EQ(first.PosterType, KelLostAnimal::PosterTypes::Premium);
    EXPECT_EQ(first.AnimalName, "Pet4");
    EXPECT_EQ(first.AnimalMaterialIndex, 2);
    EXPECT_EQ(first.RewardCoins, 55);
    EXPECT_EQ(first.CatchAnimalSceneId(), "Park");  // none stored
    EXPECT_EQ(lost().ShowedLostAnimalPostersCount(), 2);
    EXPECT_TRUE(lost().NotificationActive());
    // Skipping an entry on load must not delete it from the save.
    EXPECT_TRUE(db().EntryExists("LostAnimals", "8")) << "a broken entry was dropped from the save";

    int expired = 0, updated = 0;
    lost().LostAnimalPosterExpired.connect([&] { ++expired; });
    lost().LostAnimalsPostersUpdated.connect([&] { ++updated; });
    driver.runSeconds(3);
    EXPECT_EQ(expired, 0);
    // Three seconds hold about three ticks; asking for two leaves room for where the first one
    // falls.
    EXPECT_GE(updated, 2);

    // Without the catch minigame nothing ticks, not even the expiry.
    gm().catchMinigameController->catchMinigameEnabled = false;
    // Poster 4 is now past its date, yet it must stay in the list as long as the minigame is
    // switched off.
    engine::WallClock::setLocal(now.addSeconds(120), 3600);
    driver.runSeconds(2);
    EXPECT_EQ(lost().LostAnimals().size(), 2u);
    gm().catchMinigameController->catchMinigameEnabled = true;
    updated = 0;
    // One and a half seconds are sure to hold a one-second tick.
    driver.runSeconds(1.5);
    EXPECT_EQ(expired, 1);
    ASSERT_EQ(lost().LostAnimals().size(), 1u);
    EXPECT_EQ(lost().LostAnimals()[0].ID, 7);
    // Expiry has to clear both places, or the poster would be read from the save again.
    EXPECT_FALSE(db().EntryExists("LostAnimals", "4"));

    // The type change is saved; an unknown id changes nothing.
    lost().SetAnimalPosterType(7, KelLostAnimal::PosterTypes::Free);
    // Poster 4 has expired, and writing a type for it must not bring its entry back.
    lost().SetAnimalPosterType(4, KelLostAnimal::PosterTypes::Ad);
    EXPECT_FALSE(db().EntryExists("LostAnimals", "4"));
    frames(1);
    quitGame();
    startMainScene();
    EXPECT_EQ(lost().FindLostAnimal(4), nullptr);
    ASSERT_NE(lost().FindLostAnimal(7), nullptr);
    EXPECT_EQ(lost().FindLostAnimal(7)->PosterType, KelLostAnimal::PosterTypes::Free);
    // The change to Free touches the current type alone; the initial type keeps the Ad it was
    // saved with.
    EXPECT_EQ(lost().FindLostAnimal(7)->InitialPosterType, KelLostAnimal::PosterTypes::Ad);
}

}  // namespace

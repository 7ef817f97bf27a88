// The car: the required level per species, buying the next level (and refusing any other before
// charging), the level in the save, and the daily car reward reaching the save.
#include <gtest/gtest.h>

#include "engine/core/messenger.h"
#include "engine/core/wall_clock.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/rescue/car/KelCarController.h"
#include "tests/game/GameFixture.h"

namespace {

// The tests reach the car through the running game and check it from three sides: the controller's
// level, the balances in KelGameManager and the level stored in the database. A start level is
// given by writing a save before the scene starts, and restart() shuts the game down and loads it
// again, so a level seen afterwards must have come from the save.
class CarTest : public gametest::GameTest {
protected:
    KelCarController& car() { return *gm().carController; }
    int saved() { return db().GetData<int>("ProgressionData", "CarController", "CarLevel"); }
    const KelCarLevelSo& level(int n) { return car().CarLevels().at(n); }
    void restart() {
        // The moment is noted before the shutdown and set again before the new start, so the game
        // sees no time pass in between.
        const auto at = engine::WallClock::now();
        frames(2);
        quitGame();
        engine::WallClock::setLocal(at, 3600);
        startMainScene();
    }
    void startAtLevel(int level) {
        // The save has to be written before the scene starts, since the level is read during that
        // start. The closing braces match the four objects opened in the text.
        writeSave(R"({"ProgressionData":{"CarController":{"CarLevel":{"int":)" + std::to_string(level) + "}}}}");
        startMainScene();
    }
};

TEST_F(CarTest, TheRequiredLevelIsTheFirstThatCarriesEverySpecies) {
    startMainScene();
    KelCarControllerSettings settings;
    settings.CarLevels.resize(3);
    auto& levels = settings.CarLevels;
    // Levels are numbered from 1 while the vector starts at 0, and the answers expected below are
    // level numbers, not indexes.
    for (int i = 0; i < 3; ++i) levels[i].Level = i + 1;
    levels[0].Species = {Species::Cat, Species::Dog, Species::Rabbit};
    levels[1].Species = {Species::Cat, Species::Dog, Species::Rabbit, Species::Other};
    levels[2].Species = {Species::Cat, Species::Dog, Species::Rabbit, Species::Other, Species::Australian};
    // The test's own table replaces the loaded one, so the answers do not depend on the authored
    // levels.
    car().SetSettings(settings);
    struct Case {
        std::vector<Species> species;
        int required;
    };
    // Dog and Other give 2, because level 1 lacks Other and level 2 is the first to hold both. An
    // empty list is met by level 1 at once. One species that no level carries makes the whole list
    // Unreachable, whatever else is in it.
    const Case cases[] = {
        {{Species::Cat, Species::Dog}, 1},
        {{Species::Dog, Species::Other}, 2},
        {{Species::Other, Species::Australian}, 3},
        {{Species::Other, Species::Other}, 2},
        {{}, 1},
        {{Species::Lion}, KelCarController::Unreachable},
        {{Species::Cat, Species::Lion}, KelCarController::Unreachable},
    };
    for (const Case& c : cases) EXPECT_EQ(car().GetRequiredCarLevelForSpecies(c.species), c.required);
}

TEST_F(CarTest, NoSavedLevelMeansNoCar) {
    startMainScene();
    EXPECT_EQ(car().CarLevel(), 0);
    EXPECT_EQ(car().CarLevelMax(), 4);
    EXPECT_TRUE(car().CanUpgradeCar());
}

TEST_F(CarTest, OnlyTheNextLevelIsSoldAndLevelOneIsFree) {
    startMainScene();
    KelGameManager::SetMoney(static_cast<std::uint32_t>(3000));
    KelGameManager::SetGoldCoins(200);
    // The counts show that a purchase is announced once and a refused one not at all: two
    // purchases, two events of each kind.
    int bought = 0, changed = 0, lastBought = 0;
    auto s1 = engine::Messenger::global().subscribe<BoughtCarLevelUpgradeEvent>([&](const BoughtCarLevelUpgradeEvent& e) {
        ++bought;
        lastBought = e.CarLevel;
    });
    auto s2 = engine::Messenger::global().subscribe<CarLevelChangedEvent>([&](const CarLevelChangedEvent&) { ++changed; });

    // The same card is bought further down with the same balance, so it is the order of the levels
    // that refuses it here, not the price.
    EXPECT_FALSE(car().BuyCarLevel(level(2))) << "a card that is not the next level";
    EXPECT_EQ(KelGameManager::Money, 3000u);
    EXPECT_EQ(car().CarLevel(), 0);

    ASSERT_TRUE(car().BuyCarLevel(level(1)));
    EXPECT_EQ(KelGameManager::GoldCoins, 200u);
    EXPECT_EQ(KelGameManager::Money, 3000u);
    EXPECT_EQ(car().CarLevel(), 1);
    EXPECT_EQ(saved(), 1);

    ASSERT_TRUE(car().BuyCarLevel(level(2)));
    // Level 2 costs money alone; the gold coins stay at 200.
    EXPECT_EQ(KelGameManager::Money, 3000u - level(2).UpgradeCost.Money);
    EXPECT_EQ(KelGameManager::GoldCoins, 200u);
    EXPECT_EQ(saved(), 2);
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(lastBought, 2);
    EXPECT_EQ(changed, 2);

    // Too few coins for level 3: nothing changes.
    KelGameManager::SetGoldCoins(static_cast<std::uint32_t>(level(3).UpgradeCost.Coins - 1));
    // The balance is one coin below the price, so this also checks the exact limit.
    EXPECT_FALSE(car().BuyCarLevel(level(3)));
    EXPECT_EQ(car().CarLevel(), 2);
    EXPECT_EQ(KelGameManager::GoldCoins, static_cast<std::uint32_t>(level(3).UpgradeCost.Coins - 1));
}

TEST_F(CarTest, AtTheTopNothingIsSoldOrCharged) {
    startAtLevel(4);
    EXPECT_EQ(car().CarLevel(), 4);
    EXPECT_FALSE(car().CanUpgradeCar());
    KelGameManager::SetGoldCoins(500);
    // The loop offers the current level 4 as well as the lower ones, so neither buying the same
    // level again nor going back can take coins.
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(car().BuyCarLevel(level(n)));
    EXPECT_EQ(KelGameManager::GoldCoins, 500u);
    EXPECT_EQ(car().CarLevel(), 4);
}

TEST_F(CarTest, ASavedLevelAboveTheAuthoredOnesIsKept) {
    // Level 6 lies above the highest authored level, 4. It is not cut down to 4 on load, and there
    // is no next level to buy.
    startAtLevel(6);
    EXPECT_EQ(car().CarLevel(), 6);
    EXPECT_FALSE(car().CanUpgradeCar());
}

TEST_F(CarTest, ABoughtLevelComesBackAfterARestart) {
    startAtLevel(1);
    KelGameManager::SetMoney(static_cast<std::uint32_t>(5000));
    ASSERT_TRUE(car().BuyCarLevel(level(2)));
    restart();
    EXPECT_EQ(car().CarLevel(), 2);
}

TEST_F(CarTest, TheDailyCarRewardRaisesTheLevelInTheSave) {
    // Set ahead of startAtLevel, so that the game starts with the calendar in place.
    withDailyRewards = true;  // the authored calendar, with its car day
    startAtLevel(1);
    frames(2);
    KelDailyRewardsController& daily = *gm().dailyRewardsController;
    daily.SetDailyRewardDay(0);
    daily.LastClaimedReward = 9;  // the next claim is the car day
    using B = KelDailyRewardsController::ClaimDailyRewardBehaviour;
    // The return value tells the caller what to show. The level itself has already gone from 1 to
    // 2 when the claim returns.
    EXPECT_EQ(daily.CollectCurrentReward(false), B::ShowCarUpgrade);
    EXPECT_EQ(car().CarLevel(), 2);
    // The restart shows that the raised level was written to the save and not just held in memory.
    restart();
    EXPECT_EQ(car().CarLevel(), 2);
}

}  // namespace

// Daily rewards: the due rule, the calendar's wrap, the claim and the money exchange's coin count.
#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_graphics.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelUIDailyRewardScreen.h"
#include "game/economy/KelUIMoneyExchangeScreen.h"
#include "game/economy/KelUIPremiumShopCurrencyPack.h"
#include "game/economy/KelUIRewardElement.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/ui/KelUIController.h"
#include "tests/game/GameFixture.h"

namespace {

struct DueCase {
    int lastYear, lastDay, year, day;
    bool due;
};

TEST(DailyRewardDayRule, ARewardIsDueUnlessTheLastClaimIsTodayOrLater) {
    const DueCase cases[] = {
        {2026, 200, 2026, 200, false},  // claimed today
        {2026, 200, 2026, 201, true},   // the next day
        {2026, 200, 2027, 5, true},     // early next year
        {2026, 200, 2026, 199, false},  // the clock set back
        {0, 0, 2026, 1, true},          // never claimed
    };
    for (const auto& c : cases)
        EXPECT_EQ(KelDailyRewardsController::IsDue(c.lastYear, c.lastDay, c.year, c.day), c.due)
            << c.lastYear << "/" << c.lastDay << " -> " << c.year << "/" << c.day;
}

TEST(DailyRewardDayRule, CalendarStartsOverAfterItsLastDay) {
    KelDailyRewardsController rewards;
    for (int i = 0; i < 30; ++i) {
        DailyReward r;
        r.Amount = i;
        rewards.rewards.push_back(r);
    }
    EXPECT_EQ(rewards.GetRewardForDay(1).Amount, 0);
    EXPECT_EQ(rewards.GetRewardForDay(30).Amount, 29);
    EXPECT_EQ(rewards.GetRewardForDay(31).Amount, 0);
    EXPECT_EQ(rewards.GetRewardForDay(60).Amount, 29);
    for (auto [claimed, first] : {std::pair{0, 1}, {5, 1}, {6, 7}, {11, 7}}) {
        rewards.LastClaimedReward = claimed;
        EXPECT_EQ(rewards.GetFirstDay(), first) << claimed;
    }
}

TEST(MoneyExchangeRule, JustEnoughCoinsForTheMissingMoney) {
    for (auto [missing, coins] : {std::pair{1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {0, 0}})
        EXPECT_EQ(KelUIMoneyExchangeScreen::DetermineGoldCoinsToExchange(missing), coins) << missing;
    // A used free offer shows its minutes rounded up.
    for (auto [seconds, minutes] : {std::pair{1800.0, 30}, {721.0, 13}, {60.0, 1}, {-1.0, 0}})
        EXPECT_EQ(KelUIPremiumShopCurrencyPack::MinutesShown(seconds), minutes) << seconds;
}

class DailyRewardsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        withDailyRewards = true;
    }
    KelDailyRewardsController& daily() { return *gm().dailyRewardsController; }
};

TEST_F(DailyRewardsTest, OneClaimADayPaysTheNextCalendarDayAndSurvivesARestart) {
    startMainScene();
    frames(2);
    daily().SetDailyRewardDay(0);  // last claim two days ago, nothing claimed yet
    const std::uint32_t money = KelGameManager::Money, gold = KelGameManager::GoldCoins;
    daily().CollectCurrentReward(true);  // day 1: 300 money, doubled
    EXPECT_EQ(KelGameManager::Money, money + 600);
    daily().CollectCurrentReward(false);  // same day: nothing
    EXPECT_EQ(KelGameManager::Money, money + 600);
    EXPECT_EQ(daily().LastClaimedReward, 1);
    EXPECT_TRUE(daily().RewardTaken());

    // Days missed do not skip calendar days.
    engine::WallClock::setLocal(engine::WallClock::now().addDays(3), 3600);
    daily().CollectCurrentReward(false);  // day 2: 10 gold
    EXPECT_EQ(KelGameManager::GoldCoins, gold + 10);
    // Day 4 grants the first pen decoration of its list not yet owned and leads to the pen.
    using B = KelDailyRewardsController::ClaimDailyRewardBehaviour;
    daily().LastClaimedReward = 3;
    engine::WallClock::setLocal(engine::WallClock::now().addDays(1), 3600);
    EXPECT_EQ(daily().CollectCurrentReward(false), B::ShowPen);
    const auto& unlocked = gm().penCustomizationController->PersistentUnlockedOptions();
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "PenBench"), 1);
    // With both of its decorations owned, the day pays its gold instead (doubled).
    gm().penCustomizationController->UnlockOptionPersistent("PenTunnel");
    daily().LastClaimedReward = 3;
    engine::WallClock::setLocal(engine::WallClock::now().addDays(1), 3600);
    EXPECT_EQ(daily().CollectCurrentReward(true), B::Default);
    EXPECT_EQ(KelGameManager::GoldCoins, gold + 10 + 30);

    frames(2);
    const auto now = engine::WallClock::now();
    quitGame();
    engine::WallClock::setLocal(now.addMinutes(10), 3600);
    startMainScene();
    frames(2);
    EXPECT_EQ(daily().LastClaimedReward, 4);
    EXPECT_EQ(gm().penCustomizationController->PersistentUnlockedOptions().size(), 2u);
    EXPECT_TRUE(daily().RewardTaken());
    EXPECT_FALSE(daily().rewardDue);
}

TEST_F(DailyRewardsTest, ADecorationDayNamesTheDecorationItGrants) {
    startMainScene();
    frames(2);
    engine::GameObject* o = engine::GameObject::create("Day");
    auto* card = o->addComponent<KelUIRewardElement>();
    card->RewardAmountText = engine::GameObject::create("Amount", o)->addComponent<engine::TextLabel>();
    card->SetUp(daily().GetRewardForDay(4), 4, KelUIRewardElement::State::Current);
    EXPECT_EQ(card->RewardAmountText->text(), engine::Localization::get("UI.PENBENCH"));
    gm().penCustomizationController->UnlockOptionPersistent("PenBench");
    card->SetUp(daily().GetRewardForDay(4), 4, KelUIRewardElement::State::Current);
    EXPECT_EQ(card->RewardAmountText->text(), engine::Localization::get("UI.PENTUNNEL"));
    engine::GameObject::destroy(o);
}

// The first reward opens at the end of the main tutorial; a player who quits on it without claiming
// finds it again at every start until it is claimed.
TEST_F(DailyRewardsTest, AnUnclaimedFirstRewardOpensAtEveryStartUntilClaimed) {
    const auto restart = [&] {
        frames(2);
        const auto now = engine::WallClock::now();
        quitGame();
        engine::WallClock::setLocal(now.addMinutes(5), 3600);
        startMainScene();
        frames(2);
    };
    startMainScene();  // the main tutorial is complete, nothing was ever claimed
    frames(2);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        restart();
        EXPECT_EQ(daily().LastClaimedReward, 0);
        EXPECT_TRUE(daily().rewardDue);
        EXPECT_EQ(gm().uiController->ActiveScreen(), UIScreen::DailyRewardScreen);
    }
    gm().uiController->dailyRewardScreen->OnOkButtonClicked();
    driver.runSeconds(4);
    EXPECT_EQ(daily().LastClaimedReward, 1);
    restart();
    EXPECT_FALSE(daily().rewardDue);
    EXPECT_NE(gm().uiController->ActiveScreen(), UIScreen::DailyRewardScreen);
}

}  // namespace

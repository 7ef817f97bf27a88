/*
 * Runs a live main scene to check level progress, the two currency balances, debug mode and the
 * periodic clean-up. The fixture starts the scene, hangs labels on the top menu and then records
 * RefreshMoneyEvent. A balance change can therefore be followed to the static value, the label,
 * the event list and the save. savedInt decodes the written save with a store of its own, so it
 * shows what reached the save and not just what the game holds in memory.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../GameFixture.h"
#include "engine/core/messenger.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/RefreshMoneyEvent.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUITopMenu.h"

namespace {

class GameManagerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        giveTopMenuLabels();
        // Subscribing after the scene has started keeps events published during loading out of the
        // list.
        sub = engine::Messenger::global().subscribe<RefreshMoneyEvent>([this](const RefreshMoneyEvent& e) {
            events.push_back(e);
        });
    }
    // The scene's top menu is built without label objects: give it the ones the checks read.
    void giveTopMenuLabels() {
        KelUITopMenu* menu = gm().uiController->topMenu;
        auto label = [menu](const char* name) {
            engine::GameObject* o = engine::GameObject::create(name, &menu->gameObject());
            o->addComponent<engine::TextLabel>();
            return o;
        };
        menu->moneyLabel = label("Money");
        menu->goldCoinsLabel = label("GoldCoins");
        menu->DEBUG_INDICTOR = engine::GameObject::create("Debug", &menu->gameObject());
        // The scene started before this object existed, so its active state has to be matched to
        // the flag by hand.
        menu->DEBUG_INDICTOR->setActive(KelGameManager::DEBUG_MODE);
    }
    static std::string shown(engine::GameObject* label) {
        return label->getComponentInChildren<engine::TextLabel>(true)->text();
    }
    // Goes through the entry point that takes loaded values and hands the current balances back
    // in, so just the level data changes. The session count goes in as well, and that call raises
    // it by one, as the 41 to 42 check below shows.
    void setLevel(std::uint32_t level, std::uint32_t completed, std::vector<int> counts) {
        gm().AssignValuesFromDatabase(level, completed, counts, KelGameManager::Money, KelGameManager::GoldCoins,
                                      KelGameManager::AppSession);
    }
    // A missing value comes back as -999, so it cannot pass for a balance or level of 0. The store
    // needs the runtime databox's settings before it decodes.
    std::int32_t savedInt(const char* value) {
        engine::DataStore s;
        engine::StoreSettings st = GameDataboxes::Runtime().settings();
        s.setSettings(st);
        EXPECT_TRUE(s.decode(readSave()));
        const auto* v = s.peek<std::int32_t>("ProgressionData", "GameManager", value);
        return v ? *v : -999;
    }
    std::vector<RefreshMoneyEvent> events;
    // Declared after events, so it is destroyed before the vector its handler appends to.
    engine::Subscription sub;
};

TEST_F(GameManagerTest, CareActionsLevelUpAtTheTargetAndTheLastCountServesBeyondTheList) {
    // Level n reads entry n - 1: level 1 needs 3, and the 2 already done plus one action reach it.
    // Level 2 needs 5, and level 7 lies past the list, so it takes the last entry, again 5.
    setLevel(1, 2, {3, 5});
    // Starts at a value the count cannot have here, so a handler that is not called fails the
    // check.
    std::uint32_t seenInHandler = 99;
    gm().RegisterActionOnLevelUp([&] { seenInHandler = gm().MissionsCompleted(); });
    EXPECT_TRUE(gm().CompleteMission());
    EXPECT_EQ(seenInHandler, 3u);  // the handler sees the count that reached the target
    EXPECT_EQ(gm().Level(), 2u);
    EXPECT_EQ(gm().MissionsCompleted(), 0u);
    EXPECT_EQ(gm().MissionsToComplete(), 5);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(gm().CompleteMission());
    EXPECT_TRUE(gm().CompleteMission());
    setLevel(7, 0, {3, 5});
    EXPECT_EQ(gm().MissionsToComplete(), 5);
    EXPECT_EQ(gm().uiController->topMenu->Level, 7u);
}

TEST_F(GameManagerTest, LevelUpKeepsTheCountAndACountAboveTheTargetStillLevels) {
    setLevel(3, 2, {3, 4, 4, 2});
    // A direct level-up leaves the count at 2, while one reached through CompleteMission sets it
    // back to 0. The next action makes it 3 against a target of 2, which a test for equality would
    // miss.
    gm().LevelUP();
    EXPECT_EQ(gm().Level(), 4u);
    EXPECT_EQ(gm().MissionsCompleted(), 2u);
    // Level 4 needs 2: the next action passes the target and still counts as reaching it.
    EXPECT_TRUE(gm().CompleteMission());
    EXPECT_EQ(gm().Level(), 5u);
    frames(1);  // level changes are written after the frame
    EXPECT_EQ(savedInt("Level"), 5);
}

TEST_F(GameManagerTest, MissionsToCompleteIsZeroWithoutALevelOrList) {
    setLevel(2, 0, {});
    EXPECT_EQ(gm().MissionsToComplete(), 0);
    // The count passes 0 here without a level-up, so a zero target needs its own exclusion beside
    // the rule that a count above the target levels up.
    EXPECT_FALSE(gm().CompleteMission());  // a target of 0 never matches
    EXPECT_EQ(gm().Level(), 2u);
}

TEST_F(GameManagerTest, SavedLevelZeroLoadsAsOneAndStartCountRises) {
    gm().AssignValuesFromDatabase(0, 0, {3}, 10, 20, 41);
    EXPECT_EQ(gm().Level(), 1u);
    EXPECT_EQ(KelGameManager::AppSession, 42u);
    EXPECT_EQ(shown(gm().uiController->topMenu->moneyLabel), "10");
}

TEST_F(GameManagerTest, BalancesPayOnlyWhatIsCoveredAndSaveAtOnce) {
    KelGameManager::SetMoney(100u);
    KelGameManager::SetGoldCoins(5u);
    // The two setters above publish events too; without this the count of three at the end would
    // be wrong.
    events.clear();
    auto* ui = gm().uiController;

    // Paying nothing succeeds and publishes, so this is the first of the three events.
    EXPECT_TRUE(KelGameManager::PayMoney(0));
    EXPECT_FALSE(KelGameManager::PayMoney(101));
    EXPECT_EQ(ui->moneyExchangeRequests, 1);
    EXPECT_EQ(ui->lastMissingMoney, 1u);
    EXPECT_TRUE(KelGameManager::PayMoney(100));
    EXPECT_EQ(KelGameManager::Money, 0u);
    // No frame has run since the payment: balances are written inside the call, unlike level
    // changes.
    EXPECT_EQ(savedInt("Money"), 0);

    EXPECT_FALSE(KelGameManager::PayGoldCoins(6u, false));
    EXPECT_EQ(ui->premiumShopRequests, 0);
    EXPECT_FALSE(KelGameManager::PayGoldCoins(6u));
    EXPECT_EQ(ui->premiumShopRequests, 1);
    // Read as unsigned, -1 would be a huge price and look like a shortage. It is refused without
    // asking for the shop, so the request count stays at 1.
    EXPECT_FALSE(KelGameManager::PayGoldCoins(-1));
    EXPECT_EQ(ui->premiumShopRequests, 1);
    EXPECT_TRUE(KelGameManager::PayGoldCoins(5));
    EXPECT_EQ(savedInt("GoldCoins"), 0);
    EXPECT_EQ(shown(ui->topMenu->goldCoinsLabel), "0");

    ASSERT_EQ(events.size(), 3u);  // only the payments that went through
    EXPECT_TRUE(events[0].RefreshMoney);
    EXPECT_FALSE(events[0].RefreshCoins);
    EXPECT_TRUE(events.back().RefreshCoins);
}

TEST_F(GameManagerTest, BalancesStopAtTheMaximumAndUnsignedSurvivesTheSave) {
    const auto max = std::numeric_limits<std::uint32_t>::max();
    KelGameManager::SetMoney(max - 5);
    // Plain unsigned addition would wrap to 4 here.
    KelGameManager::AddMoney(10);
    EXPECT_EQ(KelGameManager::Money, max);
    EXPECT_EQ(savedInt("Money"), -1);  // same bits as a signed integer
    KelGameManager::AddGoldCoins(max);
    KelGameManager::AddGoldCoins(max);
    EXPECT_EQ(KelGameManager::GoldCoins, max);
    // The restart has to turn the stored -1 back into the unsigned maximum.
    quitGame();
    startMainScene();
    EXPECT_EQ(KelGameManager::Money, max);
    EXPECT_EQ(KelGameManager::GoldCoins, max);
}

TEST_F(GameManagerTest, GoldCoinsWithoutSaveOrLabelStillPublish) {
    // Sets the label apart from the real balance, so an unwanted refresh would show. It publishes
    // nothing itself, as the single event below confirms.
    gm().SetGoldCoinsUI(3);
    const auto before = savedInt("GoldCoins");
    KelGameManager::AddGoldCoins(7, false, false);
    EXPECT_EQ(shown(gm().uiController->topMenu->goldCoinsLabel), "3");
    EXPECT_EQ(savedInt("GoldCoins"), before);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].RefreshCoins);
}

TEST_F(GameManagerTest, BalanceChangeWithoutProjectContainerWritesNothing) {
    const auto before = readSave();
    engine::ProjectContext::reset();
    KelGameManager::AddMoney(5);
    EXPECT_EQ(readSave(), before);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(GameManagerTest, SecondGameManagerRemovesItselfAndDebugModeFollowsTheScene) {
    KelGameManager* first = &gm();
    // Held through a Ref because the duplicate destroys itself, and a raw pointer could not be
    // asked whether it is still alive.
    engine::Ref<KelGameManager> second(engine::GameObject::create("Second")->addComponent<KelGameManager>());
    frames(1);
    EXPECT_EQ(KelGameManager::instance.get(), first);
    EXPECT_FALSE(second.alive());
    EXPECT_FALSE(KelGameManager::DEBUG_MODE);
    EXPECT_FALSE(gm().uiController->topMenu->DEBUG_INDICTOR->activeSelf());
    gm().SwitchDebugMode();
    EXPECT_TRUE(KelGameManager::DEBUG_MODE);
    EXPECT_TRUE(gm().uiController->topMenu->DEBUG_INDICTOR->activeSelf());
}

TEST_F(GameManagerTest, CleanUpRunsOnceBothClocksPassTenSeconds) {
    const int before = engine::Application::garbageCollections();
    frames(598);  // 599 frames in all: just under 10 s
    EXPECT_EQ(engine::Application::garbageCollections(), before);
    // 602 frames at 60 per second make about 10.03 s. The jump from 599 avoids checking at exactly
    // 600, where rounding of the summed frame times would decide.
    frames(3);
    EXPECT_EQ(engine::Application::garbageCollections(), before + 1);
    EXPECT_FLOAT_EQ(KelGameManager::DeltaTime, 1.0f / 60.0f);
}

}  // namespace

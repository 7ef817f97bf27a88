// The what's-new screen: shown once after an update to a player past the main tutorial,
// and after a money, gold or rare-animal daily reward when the game opens on that screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelNewsController.h"
#include "game/economy/KelUIDailyRewardScreen.h"
#include "game/economy/KelUINewsScreen.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"
#include "tests/game/GameFixture.h"

namespace {

class NewsTest : public gametest::GameTest {
protected:
    KelNewsController& news() { return *gm().newsController; }
    KelUIController& ui() { return *gm().uiController; }

    // A plain save holding the version the player last saw news for, plus `more` tables.
    void saveWithVersion(const std::string& version, const std::string& more = "") {
        engine::Preferences::setInt("saveVersion", 0);
        writeSave(R"({"OptionsData":{"NewsController":{"GameVersion":{"string":")" + version + R"("}}})" + more +
                  "}");
    }
    std::string savedVersion() { return db().GetData<std::string>("OptionsData", "NewsController", "GameVersion"); }
    int newsShown() const {
        const auto& calls = KelGameManager::instance->uiController->calls;
        return static_cast<int>(std::count(calls.begin(), calls.end(), "ShowNewsScreen"));
    }
    bool newsVisible() {
        for (BUI::UICanvas* c : ui().masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == "UI_NewsScreen") return true;
        return false;
    }
    // Starts the game and runs the frames in which the first check happens.
    void start() {
        startMainScene();
        frames(3);
        ASSERT_TRUE(news().checked);
    }
};

TEST_F(NewsTest, ShownOnceForAnOlderVersionAndRecordedForTheNextStart) {
    struct Case {
        const char* saved;
        bool shown;
        const char* savedAfter;
    };
    const Case cases[] = {
        {"0.1.0", false, "0.1.0"},  // the running version
        {"0.0.9", true, "0.1.0"},   // an update
        {"", false, ""},            // no version recorded: none now, and none recorded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        saveWithVersion(c.saved);
        start();
        EXPECT_EQ(news().appVersion, "0.1.0");
        EXPECT_EQ(newsShown(), c.shown ? 1 : 0);
        EXPECT_EQ(newsVisible(), c.shown);
        EXPECT_EQ(savedVersion(), c.savedAfter);
        if (c.shown) {
            ui().newsScreen->OnOkButtonClicked();
            driver.runSeconds(0.5);
            EXPECT_FALSE(newsVisible());
            EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
        }
        frames(2);
        quitGame();
        start();
        EXPECT_EQ(newsShown(), 0) << "shown again at the next start";
        EXPECT_EQ(savedVersion(), c.savedAfter);
        quitGame();
    }
}

TEST_F(NewsTest, NothingBeforeTheMainTutorialIsDoneOrWithTheFeatureOff) {
    saveWithVersion("0.0.9");
    startMainScene();
    // No tutorial to ask: the main chain counts as not done.
    KelTutorialController* tutorial = gm().tutorialController;
    gm().tutorialController = nullptr;
    frames(3);
    gm().tutorialController = tutorial;
    EXPECT_TRUE(news().checked);
    EXPECT_EQ(newsShown(), 0);
    EXPECT_EQ(savedVersion(), "0.0.9");
    quitGame();

    saveWithVersion("0.0.9");
    startMainScene();
    news().displayNews = false;
    frames(3);
    EXPECT_EQ(newsShown(), 0);
    EXPECT_EQ(savedVersion(), "0.0.9");
}

TEST_F(NewsTest, OnTheDailyRewardScreenOnlyAMoneyGoldOrAnimalRewardBringsTheNews) {
    // Three days claimed, the last yesterday: day 4 (a pen decoration) is due, then day 5 (gold).
    saveWithVersion("0.0.9", R"(,"ProgressionData":{"DailyRewardsController":{"LastYear":{"int":2026},)"
                             R"("LastDayOfYear":{"int":359},"LastClaimedReward":{"int":3}}})");
    withDailyRewards = true;
    start();
    ASSERT_EQ(ui().ActiveScreen(), UIScreen::DailyRewardScreen);
    EXPECT_EQ(newsShown(), 0);

    ui().dailyRewardScreen->OnOkButtonClicked();
    driver.runSeconds(4);
    EXPECT_EQ(gm().dailyRewardsController->LastClaimedReward, 4);
    ui().ShowShelterMenu();
    frames(2);
    EXPECT_EQ(newsShown(), 0) << "a decoration reward brought the news";
    EXPECT_EQ(savedVersion(), "0.0.9");

    engine::WallClock::setLocal(engine::WallClock::now().addDays(1), 3600);
    ui().ShowDailyRewardScreen();
    ui().dailyRewardScreen->OnOkButtonClicked();
    frames(2);
    EXPECT_EQ(newsShown(), 0) << "the news covered the reward screen";
    driver.runSeconds(4);  // the celebration, then back on the shelter
    EXPECT_EQ(gm().dailyRewardsController->LastClaimedReward, 5);
    EXPECT_EQ(newsShown(), 1);
    EXPECT_TRUE(newsVisible());
    EXPECT_EQ(savedVersion(), "0.1.0");

    // Another qualifying reward in the same run shows nothing more.
    engine::WallClock::setLocal(engine::WallClock::now().addDays(1), 3600);
    ui().newsScreen->OnOkButtonClicked();
    ui().ShowDailyRewardScreen();
    ui().dailyRewardScreen->OnOkButtonClicked();
    driver.runSeconds(4);
    EXPECT_EQ(newsShown(), 1);
}

}  // namespace

/*
 * Plays whole games against a save and checks that the no-ads grant, the saved flag and the
 * interstitial countdown agree after a start, a quit and a restart.
 * KelAdsController::InterstitialAdsActive is static, so it outlives quitGame, and the next game's
 * load has to bring it back in line with the save. The tests start a game, change the flag or the
 * tutorial, and then read the database, the flag or the countdown.
 */
#include "game/services/ads/KelAdsControllerDatabaseLinking.h"

#include <gtest/gtest.h>

#include "game/services/ads/KelAdsController.h"
#include "game/tutorial/KelTutorialController.h"
#include "tests/game/GameFixture.h"

namespace {

class AdsSaveTest : public gametest::GameTest {
protected:
    KelAdsController& ads() { return *gm().adsController; }
    bool saved() { return db().GetData<bool>("ProgressionData", "AdsController", "InterstitialAdsActive"); }
    // Whether the interstitial countdown runs now.
    bool countdownRuns() {
        // Overwrites the countdown, so a test that cares about its value must read it first. A
        // stopped countdown still holds exactly 50 after the ten frames.
        ads().adCountdown = 50;
        frames(10);
        return ads().adCountdown < 50;
    }
    void restart() {
        frames(2);
        quitGame();
        startMainScene();
    }
    // Starts from a save whose main tutorial is at `level` (999: complete).
    void startWithMainTutorialAt(int level) {
        engine::Preferences::setInt(KelDatabaseController::SaveVersionKey, 0);
        writeSave(R"({"ProgressionData": {"TutorialController": {"ShelterTutorialLevel": {"int": )" +
                  std::to_string(level) + "}}}}");
        startMainScene();
    }
};

TEST_F(AdsSaveTest, TheAdapterBesideTheControllerLoadsTheShippedStateIntoAFreshGame) {
    startMainScene();
    KelAdsController::InterstitialAdsActive = false;  // an earlier game of this process ended without ads, unsaved
    quitGame();
    startMainScene();
    ASSERT_NE(ads().databaseLinking, nullptr);
    EXPECT_EQ(ads().databaseLinking->adsController, &ads());
    EXPECT_TRUE(KelAdsController::InterstitialAdsActive) << "the save's value, not the earlier game's";
    EXPECT_TRUE(saved());
    EXPECT_TRUE(countdownRuns());
}

TEST_F(AdsSaveTest, ARestartAfterTheNoAdsGrantKeepsInterstitialsOff) {
    startMainScene();
    KelAdsController::DisableInterstitialAds();
    // No frame passes between the grant and this read, so the grant itself has to write the flag
    // to the database.
    EXPECT_FALSE(saved());
    restart();
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
    EXPECT_FALSE(countdownRuns());
    restart();
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive) << "the adapter writes nothing back";
}

TEST_F(AdsSaveTest, AGrantBeforeTheSaveHasLoadedIsNotUndoneByTheLoad) {
    GameScenes::Register();
    // Loading the scene directly stops short of the first frame, which leaves a moment before the
    // database has loaded; frames(1) below ends it.
    engine::SceneManager::loadScene(GameScenes::MainSceneIndex);
    ASSERT_FALSE(db().dbInitLoaded);
    KelAdsController::DisableInterstitialAds();
    withoutTutorialSteps();
    withoutDailyRewards();
    frames(1);
    ASSERT_TRUE(db().dbInitLoaded);
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
    EXPECT_FALSE(saved());
    restart();
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
}

TEST_F(AdsSaveTest, InterstitialsWaitForTheMainTutorialOnlyWhileItIsOpen) {
    withTutorial = true;
    struct Case {
        const char* what;
        int mainLevel;
        bool adsRemoved, countdownAtLoad;
    };
    for (const Case& c : {Case{"main tutorial open", 0, false, false}, Case{"main tutorial done", 999, false, true},
                          Case{"open, ads removed", 0, true, false}}) {
        SCOPED_TRACE(c.what);
        // The grant needs a running game, so this row starts, grants and restarts; the second load
        // then finds the grant beside a tutorial still at 0.
        if (c.adsRemoved) {
            startWithMainTutorialAt(c.mainLevel);
            KelAdsController::DisableInterstitialAds();
            restart();
        } else {
            startWithMainTutorialAt(c.mainLevel);
        }
        KelTutorialController& tutorial = *gm().tutorialController;
        ASSERT_EQ(tutorial.IsTutorialCompleted(TutorialChain::Main), c.mainLevel == 999);
        // Two conditions gate the countdown. With the ads removed at level 0 this flag is expected
        // to be true, yet the countdown stays still because InterstitialAdsActive is false.
        EXPECT_EQ(ads()._interstitialAdsEnabled, c.mainLevel == 999 || c.adsRemoved);
        EXPECT_EQ(countdownRuns(), c.countdownAtLoad);
        if (c.mainLevel == 0 && !c.adsRemoved) {
            tutorial.onTutorialCompleted.emit(TutorialChain::Main, tutorial.MainTutorialMaxLevel() - 1);
            EXPECT_FALSE(countdownRuns()) << "a step before the last";
            tutorial.onTutorialCompleted.emit(TutorialChain::Main, tutorial.MainTutorialMaxLevel());
            EXPECT_TRUE(countdownRuns()) << "the main tutorial's last step";
        }
        quitGame();
        std::filesystem::remove(savePath());
    }
}

}  // namespace

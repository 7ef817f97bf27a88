/*
 * Drives the popups of the running main scene (care reward, level-up, advisor message and fade to
 * black) and checks what they show and what they pay out. A test opens a popup through the UI
 * controller, steps frames until its canvas is up, and presses buttons by calling the screen's
 * handlers directly. It then reads the coin and money totals, which are static state, and looks up
 * scene objects by path. The outcome of a rewarded video is also set statically, so it has to be
 * chosen before the 2X press it is meant for.
 */
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/economy/KelStatsController.h"
#include "game/services/ads/KelAdsController.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelFadeToBlackAnimation.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUILevelUpScreen.h"
#include "game/ui/KelUIMessage.h"
#include "game/ui/KelUIRewardScreen.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

class PopupTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(60);
        // Zeroed only after the scene has run its first 60 frames, so that nothing granted during
        // startup counts towards the totals the tests expect.
        KelGameManager::SetGoldCoins(0u);
        KelGameManager::SetMoney(0u);
    }
    KelUIController& ui() { return *gm().uiController; }
    bool visible(const std::string& canvas) {
        for (auto* c : ui().masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == canvas) return true;
        return false;
    }
    // Returns "<missing>" both when the path leads nowhere and when no label sits below the
    // object, so a wrong path shows up as a readable mismatch instead of a null access.
    std::string textAt(const std::string& path) {
        engine::GameObject* o = engine::SceneManager::activeScene()->find(path);
        auto* t = o ? o->getComponentInChildren<engine::TextLabel>(true) : nullptr;
        return t ? t->text() : "<missing>";
    }
    // A missing object counts as inactive, so a false result alone does not prove that the path
    // exists. The reward cases expect each giver to be active at least once, which would expose a
    // wrong path.
    bool activeAt(const std::string& path) {
        engine::GameObject* o = engine::SceneManager::activeScene()->find(path);
        return o && o->activeSelf();
    }
    static constexpr const char* kReward = "UI/MasterCanvas/UI_RewardScreen/Panel";
};

TEST_F(PopupTest, CareRewardShowsTheRightGiverAndPaysOnce) {
    struct Case {
        StatType stat;
        bool vet;
        const char* title;
    };
    const Case cases[] = {{StatType::Health, true, "You helped!"},
                          {StatType::Food, false, "Awesome!"},
                          {StatType::Fun, false, "Awesome!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stat));
        // The balance is static and would carry over from the previous case, while each case
        // expects exactly 3.
        KelGameManager::SetGoldCoins(0u);
        ui().ShowRewardScreen(c.stat, 0, nullptr);
        frames(30);
        EXPECT_TRUE(visible("UI_RewardScreen"));
        EXPECT_EQ(ui().ActiveScreen(), UIScreen::RewardScreen);
        EXPECT_EQ(textAt(std::string(kReward) + "/RewardAmount/Amount"), "3");
        EXPECT_EQ(textAt(std::string(kReward) + "/RewardTitle/Title"), c.title);
        EXPECT_EQ(activeAt(std::string(kReward) + "/VetRewardGiver"), c.vet);
        EXPECT_EQ(activeAt(std::string(kReward) + "/ShelterLadyRewardGiver"), !c.vet);
        // The first OK settles the reward. The second OK and the late 2X press must add nothing,
        // so the balance stays at 3 rather than reaching 6 or more.
        ui().rewardScreen->OnOkButtonClicked();
        ui().rewardScreen->OnOkButtonClicked();
        ui().rewardScreen->On2XButtonClicked();
        EXPECT_EQ(KelGameManager::GoldCoins, 3u);
        frames(30);
        EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
        EXPECT_FALSE(visible("UI_RewardScreen"));
    }
}

// With a reward of 5, a completed video pays 5 * 2 = 10 and closes the matter. A refused or
// offline video pays 0 at that point and leaves the popup open, so OK can still pay the single 5.
TEST_F(PopupTest, DoubleRewardPaysOnlyForACompletedVideo) {
    struct Case {
        const char* name;
        RewardedVideoResult result;
        std::uint32_t paid;
        bool noInternet;
        int watched;  // the statistics' count of videos watched grows by
    };
    const Case cases[] = {
        {"completed", RewardedVideoResult::Completed, 10, false, 1},
        {"refused", RewardedVideoResult::Refused, 0, false, 0},
        {"offline", RewardedVideoResult::NoConnection, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KelGameManager::SetGoldCoins(0u);
        // The count keeps growing from case to case, so each case compares against the value read
        // just before its own popup.
        const int watched = gm().statsController->GetNumberOfRewardVideosWatched();
        ui().ShowRewardScreen(5u);
        frames(30);
        KelAdsController::SetNextVideoResult(c.result);
        ui().rewardScreen->On2XButtonClicked();
        frames(30);
        EXPECT_EQ(KelGameManager::GoldCoins, c.paid);
        EXPECT_EQ(gm().statsController->GetNumberOfRewardVideosWatched(), watched + c.watched);
        EXPECT_EQ(visible("UI_NoInternetConnectionScreen"), c.noInternet);
        if (c.paid == 0) {
            EXPECT_TRUE(visible("UI_RewardScreen"));  // still open: OK pays the single amount
            ui().rewardScreen->OnOkButtonClicked();
            EXPECT_EQ(KelGameManager::GoldCoins, 5u);
        }
        // Clears the reward popup and, after the offline case, the no-internet screen, so the next
        // case's visibility checks see only its own canvases.
        ui().masterCanvas->HideAll();
        frames(30);
    }
}

TEST_F(PopupTest, VideoEndingAfterOkPaysNothingMore) {
    ui().ShowRewardScreen(5u);
    frames(30);
    // A pending video stays unresolved until FinishPendingVideo, which lets the test press OK in
    // between.
    KelAdsController::SetNextVideoResult(RewardedVideoResult::Pending);
    ui().rewardScreen->On2XButtonClicked();
    ui().rewardScreen->OnOkButtonClicked();
    EXPECT_EQ(KelGameManager::GoldCoins, 5u);
    gm().adsController->FinishPendingVideo();
    EXPECT_EQ(KelGameManager::GoldCoins, 5u);

    // Nor does it pay into a later showing of the same popup.
    KelAdsController::SetNextVideoResult(RewardedVideoResult::Pending);
    ui().ShowRewardScreen(7u);
    ui().rewardScreen->On2XButtonClicked();
    // Showing the 9 coin popup replaces the 7 coin one whose video is still running. When that
    // video ends, neither 14 nor 18 may be paid, so the balance stays at the 5 from the first
    // part.
    ui().ShowRewardScreen(9u);
    gm().adsController->FinishPendingVideo();
    EXPECT_EQ(KelGameManager::GoldCoins, 5u);
}

TEST_F(PopupTest, LevelUpPaysMoneyAndCoinsDoubledAfterAVideo) {
    ui().ShowNextLevelScreen(true, 0, nullptr, nullptr);
    frames(30);
    EXPECT_TRUE(visible("UI_LevelUpScreen"));
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::LevelUpScreen);
    EXPECT_EQ(textAt("UI/MasterCanvas/UI_LevelUpScreen/Panel/CashAmount"), "250");
    EXPECT_EQ(textAt("UI/MasterCanvas/UI_LevelUpScreen/Panel/CoinsAmount"), "3");
    EXPECT_EQ(textAt("UI/MasterCanvas/UI_LevelUpScreen/Panel/Level"), "Level 1");
    // No video result is set here, so the test relies on the default one counting as completed.
    // The 2X press and the OK together must give 2 * 250 = 500 money and 2 * 3 = 6 coins, not a
    // single payout on top of the double one.
    ui().levelUpScreen->On2XButtonClicked();
    frames(3);  // the video plays over the screen
    ui().levelUpScreen->OnOkButtonClicked();
    EXPECT_EQ(KelGameManager::Money, 500u);
    EXPECT_EQ(KelGameManager::GoldCoins, 6u);

    int exits = 0;
    // Totals continue from the first level-up: 500 + 250 = 750 money and 6 + 4 = 10 coins. The
    // exit callback and the payout must each happen once although OK is pressed twice.
    ui().ShowNextLevelScreen(false, 1, nullptr, [&] { ++exits; });
    frames(30);
    ui().levelUpScreen->OnOkButtonClicked();
    ui().levelUpScreen->OnOkButtonClicked();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(KelGameManager::Money, 750u);
    EXPECT_EQ(KelGameManager::GoldCoins, 10u);
    frames(30);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
}

TEST_F(PopupTest, AdvisorMessageNamesTheAnimalAndWaitsForTheMainTutorial) {
    KelAnimal rex;
    rex.myData->ChangeName("Rex");
    ui().ShowMessage(&rex, Message::HelpAnimal);
    frames(30);
    EXPECT_TRUE(visible("UI_MessageScreen"));
    EXPECT_EQ(ui().messageScreen->MessageText->text(), "Rex is not feeling well. Let's take care of it!");
    EXPECT_TRUE(ui().messageScreen->StandartConfirmButton->activeSelf());
    EXPECT_TRUE(ui().messageScreen->ShelterLadeCharacter->activeSelf());

    ui().ShowMessage(nullptr, Message::UpgradeShelter);
    frames(30);
    EXPECT_TRUE(ui().messageScreen->UpgradeConfirmButton->activeSelf());
    EXPECT_FALSE(ui().messageScreen->StandartConfirmButton->activeSelf());
    // Without an animal there is no name to put in, so the placeholder stays in the text as it is.
    ui().ShowMessage(nullptr, Message::HelpAnimal);
    frames(30);
    EXPECT_NE(ui().messageScreen->MessageText->text().find("{ANIMAL_NAME}"), std::string::npos);

    // The message screen is still up from the previous step. It has to be hidden first, or the
    // final check could not tell a suppressed message from an old one.
    ui().masterCanvas->HideAll();
    frames(30);
    // One entry in mainTutorials stands for a main tutorial that is still to be done, and that
    // alone keeps the message from showing.
    gm().tutorialController->mainTutorials.assign(1, KelTutorialStep{});
    ui().ShowMessage(&rex, Message::HelpAnimal);
    frames(30);
    EXPECT_FALSE(visible("UI_MessageScreen"));
}

TEST_F(PopupTest, FadeIsBlackHalfWayAndEndsAfterBothPauses) {
    // A callback that never runs leaves its -1, which is far outside the tolerance of the checks
    // below.
    float blackAt = -1, endedAt = -1;
    const double start = engine::Time::timeAsDouble();
    ui().PlayFadeToBlackAnimation(
        4, [&] { blackAt = static_cast<float>(engine::Time::timeAsDouble() - start); },
        [&] { endedAt = static_cast<float>(engine::Time::timeAsDouble() - start); });
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::FadeToBlack);
    frames(60);
    EXPECT_GT(ui().fadeToBlackAnimation->BackgroundImage->color().a, 0.45f);
    frames(300);
    // For a fade of 4 seconds the black moment comes at 4 / 2 = 2 seconds, while the end comes 0.4
    // seconds after the nominal 4.
    EXPECT_NEAR(blackAt, 2.0f, 0.05f);
    EXPECT_NEAR(endedAt, 4.4f, 0.06f);
    EXPECT_FALSE(ui().fadeToBlackAnimation->gameObject().activeSelf());
}

}  // namespace

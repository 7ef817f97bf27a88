/*
 * Drives the options screen and the developer page inside it by calling their button handlers,
 * then checks labels, databox values, preferences and the number of saves. The fixture starts the
 * main scene, waits until clicks are accepted and begins counting saves after that. A handler
 * requests a save and a later frame carries it out, so tests run frames before they read the
 * counter. Two settings on the game manager guard the developer page: one enables it, the other
 * puts a password page in front of its controls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/ui/ui_controls.h"
#include "game/rescue/car/KelCarController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/core/KelDevMenu.h"
#include "game/core/KelLanguageController.h"
#include "game/core/KelUIOptionsMenu.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/services/ads/KelAdsController.h"
#include "game/services/KelLocalStore.h"
#include "game/ui/KelUIController.h"

namespace {

class OptionsMenuTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(40);  // past the start-up click block
        writes = 0;
        // Added after the 40 frames, so saves made while starting up are not counted.
        db().runtimeData->addSavedHandler([this] { ++writes; });
    }
    KelUIController& ui() { return *gm().uiController; }
    KelUIOptionsMenu& menu() { return *ui().optionsMenu; }
    KelDevMenu& dev() { return *menu().DevMenuTab; }
    void open() {
        ui().ShowOptionsMenu();
        frames(1);
    }
    // No frames run between taps; the page counts calls.
    void tapVersion(int times) {
        for (int i = 0; i < times; ++i) menu().OnVersionNumberClicked();
    }
    // Turns the password on as well. Tests that want the controls straight away switch it off
    // again afterwards.
    void enableDevMenu(const std::string& password) {
        gm()._developerMenuEnabled = true;
        gm()._developerMenuPasswordEnabled = true;
        gm()._developerMenuPassword = password;
    }
    std::vector<std::string> animalIds() {
        std::vector<std::string> ids;
        for (const auto& a : gm().animalController->GetAnimalsNotSorted()) ids.push_back(a->AnimalID);
        // The list comes in no promised order, so the ids are sorted before they are compared.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    int writes = 0;
};

TEST_F(OptionsMenuTest, OpensOnTheOptionsPageWithCurrentLabels) {
    open();
    EXPECT_TRUE(menu().IsShown());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::Options);
    EXPECT_TRUE(menu().OptionsTab->activeSelf());
    EXPECT_FALSE(menu().ResetConfirmationTab->activeSelf());
    EXPECT_FALSE(dev().gameObject().activeSelf());
    EXPECT_EQ(menu().LanguageSelectedOption->text(), "English");
    EXPECT_EQ(menu().QualitySelectedOption->text(), "High");
    EXPECT_EQ(menu().VersionNumberText->text(), "V0.1.0");
    // Opening the screen applies the current language and quality again to fill the labels. If
    // that counted as a change, each visit would end in a needless save.
    EXPECT_FALSE(menu().saveRequired) << "re-applying the current choices is no change";

    menu().OnCloseButtonClicked();
    EXPECT_FALSE(menu().IsShown());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
}

TEST_F(OptionsMenuTest, BackKeyPressesTheCloseButton) {
    open();
    ui().OnBackKey();
    // The back key goes through the button and its animation, whereas calling OnCloseButtonClicked
    // closes the screen at once.
    frames(30);  // the button's squeeze
    EXPECT_FALSE(menu().IsShown());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
}

TEST_F(OptionsMenuTest, LanguageWaitsForTheCloseButtonMusicSavesItself) {
    open();
    menu().OnLanguageOptionChanged(1);
    // The first step from English reaches German, the second Polish.
    menu().OnLanguageOptionChanged(1);
    frames(2);
    EXPECT_EQ(writes, 0) << "a language change alone requests no save";
    EXPECT_EQ(menu().LanguageSelectedOption->text(), "POLSKI");
    EXPECT_EQ(engine::Localization::currentLanguage(), "Polish");

    menu().OnMusicButtonClicked();
    frames(2);
    EXPECT_EQ(writes, 1) << "the music switch requests its own save";

    menu().OnCloseButtonClicked();
    frames(2);
    EXPECT_EQ(writes, 2) << "closing after a language change requests one save";
    EXPECT_EQ(db().GetData<std::string>("OptionsData", "LanguageController", "Language"), "Polish");

    // Switching music and the language and closing within one frame: one write.
    open();
    menu().OnMusicButtonClicked();
    menu().OnLanguageOptionChanged(-1);
    // The music switch and the close after a language change each request a save. Both requests
    // fall before the next frame, so they merge into one write, the third.
    menu().OnCloseButtonClicked();
    frames(2);
    EXPECT_EQ(writes, 3);

    // Only music, then close: the close adds nothing.
    open();
    menu().OnMusicButtonClicked();
    frames(2);
    // The music switch has already made the fourth write. Closing adds none, which also shows that
    // the mark left by the earlier language change was cleared.
    menu().OnCloseButtonClicked();
    frames(2);
    EXPECT_EQ(writes, 4);
}

TEST_F(OptionsMenuTest, SwitchLabelsFollowTheStateAndTheLanguage) {
    open();
    auto label = [](engine::GameObject* b) { return b->getComponentInChildren<engine::TextLabel>(true)->text(); };
    EXPECT_EQ(label(menu().MusicButton), "Music: on");
    menu().OnMusicButtonClicked();
    menu().OnSfxButtonClicked();
    EXPECT_EQ(label(menu().MusicButton), "Music: off");
    EXPECT_EQ(label(menu().SFXButton), "Sounds: off");
    // Changing the language must rewrite labels whose own setting did not change: the switches
    // keep their state and just their words are translated.
    menu().OnLanguageOptionChanged(1);
    EXPECT_EQ(label(menu().MusicButton), "Musik: aus");
    EXPECT_EQ(menu().QualitySelectedOption->text(), "Hoch");
    menu().OnQualityOptionChanged(1);
    EXPECT_EQ(menu().QualitySelectedOption->text(), "Niedrig");
}

TEST_F(OptionsMenuTest, ResetRestoresProgressAndKeepsPurchasesAndAdsState) {
    KelGameManager::AddMoney(1234);
    gm().LevelUP();
    // Removing the animals first means the two starting ones have to be created again by the
    // reset, not merely left in place.
    gm().animalController->RemoveAllAnimals();
    // Preferences live outside the databox. The reset has to keep these purchase flags and yet
    // delete the two tutorial flags set below.
    for (const char* flag : KelUIOptionsMenu::PurchaseFlags) engine::Preferences::setInt(flag, 1);
    engine::Preferences::setInt("TutorialOpenFPP", 1);
    engine::Preferences::setInt("FPPTutorial", 1);
    // This value and the purchased packs sit under ProgressionData, beside the level and balances
    // that are reset, so they have to be carried over.
    db().SetData<bool>("ProgressionData", "AdsController", "InterstitialAdsActive", false);
    // A pack bought through the store (a purchase that is not steered completes at once).
    gm().premiumShopController->PurchaseItem("com.lorvale.ballspack");
    gm().languageController->SetLocalization("French");
    frames(2);
    // Confirms the changed state first; otherwise the checks after the reset could pass without it
    // having done anything.
    ASSERT_EQ(gm().Level(), 2u);
    ASSERT_EQ(db().GetData<std::vector<std::string>>("ProgressionData", "PremiumShopController", "ToolsPacksPurchased"),
              (std::vector<std::string>{"com.lorvale.ballspack"}));

    open();
    menu().OnResetButtonClicked();
    EXPECT_TRUE(menu().ResetConfirmationTab->activeSelf());
    EXPECT_FALSE(menu().OptionsTab->activeSelf());
    menu().OnCancelResetButtonClicked();
    EXPECT_TRUE(menu().OptionsTab->activeSelf());
    // The 500 a new game starts with plus the 1234 added above.
    EXPECT_EQ(KelGameManager::Money, 1734u) << "cancel resets nothing";

    menu().OnResetButtonClicked();
    menu().OnConfirmResetButtonClicked();
    frames(2);
    EXPECT_EQ(gm().Level(), 1u);
    EXPECT_EQ(KelGameManager::Money, 500u);
    EXPECT_EQ(KelGameManager::GoldCoins, 25u);
    EXPECT_EQ(animalIds(), (std::vector<std::string>{"1", "3"}));
    for (const char* flag : KelUIOptionsMenu::PurchaseFlags) EXPECT_EQ(engine::Preferences::getInt(flag), 1) << flag;
    EXPECT_FALSE(engine::Preferences::hasKey("TutorialOpenFPP"));
    EXPECT_FALSE(engine::Preferences::hasKey("FPPTutorial"));
    EXPECT_FALSE(db().GetData<bool>("ProgressionData", "AdsController", "InterstitialAdsActive"));
    EXPECT_EQ(db().GetData<std::vector<std::string>>("ProgressionData", "PremiumShopController", "ToolsPacksPurchased"),
              (std::vector<std::string>{"com.lorvale.ballspack"}));
    // The language is stored under OptionsData, apart from the progress that is reset.
    EXPECT_EQ(db().GetData<std::string>("OptionsData", "LanguageController", "Language"), "French") << "options stay";
    EXPECT_FALSE(menu().IsShown());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
}

// The store still holds the VIP offer bought earlier: restore delivers it again and the ads go.
TEST_F(OptionsMenuTest, RestoreAsksTheShopAgain) {
    // Written straight to the store's preference after the scene has started, so the shop hears of
    // it when restore asks.
    engine::Preferences::setString(KelLocalStore::OwnedPreferenceKey, KelPremiumShopController::AdsRemovalProductID);
    open();
    menu().OnRestorePurchasesButtonClicked();
    frames(2);
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
}

TEST_F(OptionsMenuTest, VersionTapsOpenTheDeveloperPageOnlyWhereEnabled) {
    // The 20th tap opens the page, and taps after that do not close it again. With the menu
    // disabled, even 40 taps do nothing.
    const struct {
        bool enabled;
        int taps;
        bool opens;
    } cases[] = {{false, 20, false}, {false, 40, false}, {true, 19, false}, {true, 20, true}, {true, 25, true}};
    for (const auto& c : cases) {
        gm()._developerMenuEnabled = c.enabled;
        open();
        tapVersion(c.taps);
        EXPECT_EQ(dev().gameObject().activeSelf(), c.opens) << c.enabled << " " << c.taps;
        menu().OnCloseButtonClicked();
    }
    gm()._developerMenuEnabled = true;
    // 19 taps and 1 more would make 20 if the count outlived the closing of the screen.
    open();
    tapVersion(19);
    menu().OnCloseButtonClicked();
    open();
    tapVersion(1);
    EXPECT_FALSE(dev().gameObject().activeSelf()) << "the count starts again when the screen opens";
}

TEST_F(OptionsMenuTest, OpenOperationRespectsTheSetting) {
    EXPECT_FALSE(KelDevMenu::Open());
    EXPECT_FALSE(menu().IsShown()) << "a disabled menu opens nothing, not even the options";
    enableDevMenu("s3cret");
    // The page sits inside the options screen, so opening it has to bring up that screen too.
    EXPECT_TRUE(KelDevMenu::Open());
    EXPECT_TRUE(menu().IsShown());
    EXPECT_TRUE(dev().gameObject().activeSelf());
    EXPECT_EQ(dev().PageName(), "password");
}

TEST_F(OptionsMenuTest, PasswordIsAskedAtEveryOpeningAndNeverLogged) {
    enableDevMenu("s3cret");
    engine::LogCapture log;
    ASSERT_TRUE(KelDevMenu::Open());
    // The near misses cover a shortened entry, a trailing space, different case and an extra
    // letter, so the comparison has to be exact.
    for (const char* wrong : {"", "s3cre", "s3cret ", "S3CRET", "s3crets"}) {
        dev().PasswordInput->submit(wrong);
        dev().OnPasswordConfirmed();
        EXPECT_EQ(dev().PageName(), "password") << wrong;
        EXPECT_EQ(dev().PasswordInput->text(), "") << "a wrong password empties the input";
        // The dots are a label of their own, so emptying the input's text does not by itself clear
        // them.
        auto* dots = dev().PasswordInput->gameObject().find("Masked");
        ASSERT_NE(dots, nullptr);
        EXPECT_EQ(dots->getComponent<engine::TextLabel>()->text(), "") << "and the dots that show it";
    }
    dev().PasswordInput->submit("s3cret");
    dev().OnPasswordConfirmed();
    EXPECT_EQ(dev().PageName(), "content");
    // This preference records that the page was reached; it does not spare the next opening the
    // password, as the end of the test shows.
    EXPECT_EQ(engine::Preferences::getInt(KelDevMenu::AccessedPreference), 1);
    // Searching for the shared beginning also catches the mistyped entries built on it, not just
    // the correct password.
    for (const auto& r : log.records()) EXPECT_EQ(r.message.find("s3cre"), std::string::npos) << r.message;

    dev().OnExitButtonClicked();
    EXPECT_FALSE(dev().gameObject().activeSelf());
    ASSERT_TRUE(KelDevMenu::Open());
    EXPECT_EQ(dev().PageName(), "password") << "asked again right after a correct entry";
}

TEST_F(OptionsMenuTest, EmptyConfiguredPasswordNeverOpensAndNoPasswordNeedsNone) {
    enableDevMenu("");
    ASSERT_TRUE(KelDevMenu::Open());
    dev().PasswordInput->submit("");
    dev().OnPasswordConfirmed();
    EXPECT_EQ(dev().PageName(), "password");

    // With the password switched off, the same call goes straight to the controls.
    gm()._developerMenuPasswordEnabled = false;
    ASSERT_TRUE(KelDevMenu::Open());
    EXPECT_EQ(dev().PageName(), "content");
}

TEST_F(OptionsMenuTest, DeveloperShortcutsChangeBalancesLevelAndDebugMode) {
    enableDevMenu("s3cret");
    gm()._developerMenuPasswordEnabled = false;
    ASSERT_TRUE(KelDevMenu::Open());
    EXPECT_EQ(dev().AnimalTypeDropdown->options().size(), gm().animalFactory->GetAllAnimalKeys().size());
    // The car level picked on the page is the car's, with its parked car, in the save.
    ASSERT_TRUE(dev().carLevelDropDown->interactable());
    EXPECT_EQ(dev().carLevelDropDown->options(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    // select takes a position, which equals the car level because the options run from "0"
    // upwards.
    dev().carLevelDropDown->select(3);
    EXPECT_EQ(gm().carController->CarLevel(), 3);
    ASSERT_NE(gm().carController->ParkedCar(), nullptr);
    EXPECT_EQ(gm().carController->ParkedCar()->name(), "Car3");
    EXPECT_EQ(db().GetData<int>("ProgressionData", "CarController", "CarLevel"), 3);
    // Level 0 means no car yet, so the parked one has to disappear.
    dev().carLevelDropDown->select(0);
    EXPECT_EQ(gm().carController->ParkedCar(), nullptr);

    // Leaves room for 2295 more, so adding 5000 would wrap without the cap.
    KelGameManager::SetMoney(std::uint32_t{4294965000u});
    dev().OnAddMoney();
    EXPECT_EQ(KelGameManager::Money, 4294967295u) << "capped";
    // Decreasing empties the balance and does not take off a fixed step: below, 5025 coins go to 0
    // and not to 25.
    dev().OnDecreaseMoney();
    EXPECT_EQ(KelGameManager::Money, 0u);
    dev().OnAddMoney();
    dev().OnAddCoins();
    EXPECT_EQ(KelGameManager::Money, 5000u);
    EXPECT_EQ(KelGameManager::GoldCoins, 5025u);
    dev().OnDecreaseCoins();
    EXPECT_EQ(KelGameManager::GoldCoins, 0u);

    dev().OnLevelUp();
    EXPECT_EQ(gm().Level(), 2u);
    // Despite its name, this handler switches the game's debug mode.
    dev().OnMinigamesEnabledToogle();
    EXPECT_TRUE(KelGameManager::DEBUG_MODE);
    EXPECT_TRUE(dev().MinigamesEnabledToogle->isOn());

    dev().ShowChampionship();
    EXPECT_EQ(dev().PageName(), "championship");
    // Exit goes back one level at a time: from championship to the controls, then out of the
    // developer page, leaving the options screen open.
    dev().OnExitButtonClicked();
    EXPECT_EQ(dev().PageName(), "content") << "exit from the championship page returns to the controls";
    dev().OnExitButtonClicked();
    EXPECT_FALSE(dev().gameObject().activeSelf());
    EXPECT_TRUE(menu().IsShown()) << "the options screen stays";
}

// The daily-reward shortcuts need the authored calendar.
class OptionsMenuWithRewardsTest : public OptionsMenuTest {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which starts the scene.
        withDailyRewards = true;
        OptionsMenuTest::SetUp();
    }
};

TEST_F(OptionsMenuWithRewardsTest, DeveloperShortcutsMoveTheDailyRewardsAndResetTheSpins) {
    enableDevMenu("s3cret");
    gm()._developerMenuPasswordEnabled = false;
    ASSERT_TRUE(KelDevMenu::Open());
    KelDailyRewardsController& daily = *gm().dailyRewardsController;
    // A missing label yields a text that no check expects, so the test fails with a message
    // instead of crashing.
    const auto text = [](engine::TextLabel* t) { return t ? t->text() : std::string("<none>"); };

    ASSERT_FALSE(daily.RewardTaken()) << "a new game owes today's reward";
    const int before = daily.LastClaimedReward;
    dev().OnAdd1DayClicked();
    EXPECT_EQ(daily.LastClaimedReward, before + 1);
    EXPECT_EQ(text(dev().OperationsInfoText), KelDevMenu::DaySkippedMessage);

    dev().OnJumpToRareRewardClicked();
    // The jump stops one day short, so the rare animal is the next reward to claim and not one
    // already taken. The messages therefore name the day after the last claimed one.
    EXPECT_EQ(daily.GetRewardForDay(daily.LastClaimedReward + 1).Type, RewardType::RareAnimal);
    EXPECT_EQ(text(dev().OperationsInfoText),
              KelDevMenu::SkippedToRareRewardMessage + std::to_string(daily.LastClaimedReward + 1));
    EXPECT_NE(text(dev().DailyInfoCaptionText).find(std::to_string(daily.LastClaimedReward + 1)), std::string::npos);

    KelLuckySpinController& spin = *gm().luckySpinController;
    // Uses up both kinds of spin first, so the reset has to restore the free spin and the ad spins
    // alike.
    spin.UseSpin();
    spin.RemainAdSpins = 0;
    dev().ResetSpins();
    EXPECT_FALSE(spin.FreeSpinUsed());
    EXPECT_EQ(spin.RemainAdSpins, KelLuckySpinController::DefaultAdSpinsPerReset);
}

}  // namespace

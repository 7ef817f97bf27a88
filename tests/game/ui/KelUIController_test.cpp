/*
 * Drives the UI controller in the started main scene and watches what a change of screen sets off.
 * Two recorders are attached once the scene has settled: one for the event published on the global
 * messenger, one for the controller's own menu-opened signal. They differ on purpose, because the
 * signal is raised on each full change while a tutorial can hold the published event back. The
 * remaining tests cover the way back to earlier screens, hiding the UI, and actions that must
 * carry on when a part is missing or switched off.
 */
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "engine/core/messenger.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/tutorial/KelUITutorial.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

class UIControllerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        // One second is longer than the half second for which touches are blocked after the start,
        // so the tests begin with a settled shelter screen.
        frames(60);
        events.clear();
        sub = engine::Messenger::global().subscribe<ActiveUIScreenSetEvent>(
            [this](const ActiveUIScreenSetEvent& e) { events.push_back(e); });
        gm().uiController->onUIMenuOpened.connect([this](UIScreen s) { opened.push_back(s); });
    }
    KelUIController& ui() { return *gm().uiController; }
    KelTutorialController& tutorial() { return *gm().tutorialController; }
    // Names of the canvases now showing, in the order in which the master canvas returns them.
    std::vector<std::string> visibleCanvases() {
        std::vector<std::string> names;
        for (auto* c : ui().masterCanvas->FindVisibleCanvases()) names.push_back(c->CanvasName());
        return names;
    }
    std::vector<ActiveUIScreenSetEvent> events;
    std::vector<UIScreen> opened;
    engine::Subscription sub;
};

// The fixture has already run past the blocked time, so the game is reset and started again here.
// The two checks stand on either side of half a second: the blocker is up after 25 frames and gone
// after 35, about 0.58 s.
TEST_F(UIControllerTest, StartUpShowsTheShelterAndSwallowsTouchesForHalfASecond) {
    gametest::resetGameState();
    engine::Paths::setPersistentDataPath(dataDir);
    startMainScene();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
    EXPECT_TRUE(ui().GlobalClickBlocker->activeSelf());
    frames(25);  // 0.43 s
    EXPECT_TRUE(ui().GlobalClickBlocker->activeSelf());
    frames(10);
    EXPECT_FALSE(ui().GlobalClickBlocker->activeSelf());
    EXPECT_EQ(visibleCanvases(), std::vector<std::string>{"UI_ShelterMenu"});
}

TEST_F(UIControllerTest, ScreenChangeAsksTheChainsInOrderAndPublishesOnlyWhenNoStepWasShown) {
    struct Case {
        const char* name;
        bool mainStepHere;    // the main chain is unfinished, its step on the new screen
        bool mainStepElsewhere;
        bool upgradeStepHere;
        std::vector<TutorialChain> shown;
        bool published;
    };
    const UIScreen s = UIScreen::MapMenu;
    // The main chain is asked first. While it is unfinished it holds back both the upgrade chain
    // and the published event, even if its own step belongs to another screen and nothing is
    // shown. Only with the main chain complete is the upgrade chain asked, and only if that shows
    // nothing either is the event published.
    const Case cases[] = {
        {"main unfinished", true, false, true, {TutorialChain::Main}, false},
        {"main unfinished elsewhere", false, true, true, {}, false},
        {"all complete", false, false, false, {}, true},
        {"upgrade step due", false, false, true, {TutorialChain::Upgrade}, false},
    };
    std::vector<TutorialChain> shown;
    tutorial().onTutorialShown.connect([&](TutorialChain chain, int) { shown.push_back(chain); });
    KelTutorialStep here, elsewhere;
    here.uiLocation = s;
    elsewhere.uiLocation = UIScreen::OfficeMenu;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial().mainTutorials.clear();
        if (c.mainStepHere) tutorial().mainTutorials.push_back(here);
        if (c.mainStepElsewhere) tutorial().mainTutorials.push_back(elsewhere);
        tutorial().upgradeTutorials.assign(c.upgradeStepHere ? 1 : 0, here);
        // At level 0 the first step in each list is the one due, and an empty list counts as a
        // completed chain.
        tutorial().MainTutorialLevel = tutorial().UpgradeTutorialLevel = 0;
        // Going to the shelter first gives each case the same previous screen. No step is placed
        // there, and what this change records is cleared before the change under test.
        ui().SetActiveScreen(UIScreen::ShelterMenu);
        shown.clear();
        events.clear();
        opened.clear();
        ui().SetActiveScreen(s);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(opened, std::vector<UIScreen>{s});  // raised in every case
        EXPECT_EQ(events.size(), c.published ? 1u : 0u);
        EXPECT_EQ(ui().lastActiveScreen, UIScreen::ShelterMenu);
        // A step shown by this case must not still be open when the next one starts.
        ui().tutorialScreen->Hide();
    }
}

TEST_F(UIControllerTest, SameScreenAgainRaisesAndPublishesAnUnchangedEvent) {
    ui().SetActiveScreen(UIScreen::ShelterMenu);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].UIScreenChanged());
    EXPECT_EQ(opened, std::vector<UIScreen>{UIScreen::ShelterMenu});
    int hits = 0;
    // A callback registered for one screen ignores the others: of the two changes below only the
    // one to the map counts.
    ui().RegisterOnUIOpenedEvent(UIScreen::MapMenu, [&] { ++hits; });
    ui().SetActiveScreen(UIScreen::ShelterMenu);
    ui().SetActiveScreen(UIScreen::MapMenu);
    EXPECT_EQ(hits, 1);
    // The quiet form changes the active screen and nothing more. The previous screen stays the
    // shelter and does not become the map that was just left.
    ui().SetActiveScreenNotNotify(UIScreen::Options);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::Options);
    EXPECT_EQ(ui().lastActiveScreen, UIScreen::ShelterMenu);
}

TEST_F(UIControllerTest, BackNavigationFollowsThePreviousScreen) {
    struct Case {
        UIScreen previous;
        const char* expectedCall;
    };
    const Case cases[] = {
        {UIScreen::MapMenu, "ShowMapMenu(true)"},
        {UIScreen::MapSearchMenu, "ShowMapMenu(true)"},
        {UIScreen::OfficeMenu, "ShowOfficeMenu"},
        {UIScreen::RewardScreen, "ShowAnimalsMenu"},
        {UIScreen::ShelterMenu, "ShowShelterMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UIScreenName(c.previous));
        // Setting the screen quietly and then opening the adoption menu in full makes the case's
        // screen the previous one, without running the code that normally opens it.
        ui().SetActiveScreenNotNotify(c.previous);
        ui().SetActiveScreen(UIScreen::AdoptionMenu);
        ui().calls.clear();
        ui().ReturnToLastMenu(nullptr);
        ASSERT_FALSE(ui().calls.empty());
        // Only the first recorded call is compared, as going back may make further calls after it.
        EXPECT_EQ(ui().calls.front(), c.expectedCall);
    }
    // From the map search the way back also reopens the search; unknown places go home.
    ui().SetActiveScreenNotNotify(UIScreen::PhotoMode);
    ui().SetActiveScreen(UIScreen::BuildCageScreen);
    ui().calls.clear();
    ui().NavigateToLastLocation();
    EXPECT_EQ(ui().calls.front(), "ShowShelterMenu");
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
}

// Going back is an ordinary change: the event is published and names the options as the screen
// that was left.
TEST_F(UIControllerTest, RestoringTheLastScreenRunsTheFullChange) {
    ui().SetActiveScreen(UIScreen::Options);
    events.clear();
    ui().RestoreLastActiveScreen();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].OldActiveScreen, UIScreen::Options);
}

TEST_F(UIControllerTest, HudSnapshotReadsFiveFlagsAndHideAllLeavesTheScreen) {
    ui().topMenu->SetMissionsButtonActive(false);
    HudSnapshot s = ui().TakeHudSnapshot();
    EXPECT_TRUE(s.topMenuActive);
    EXPECT_FALSE(s.missionsButtonActive);
    EXPECT_TRUE(s.optionsButtonActive);
    EXPECT_TRUE(s.levelLabelActive);
    EXPECT_TRUE(s.rightMenuActive);
    ui().HideAllUI();
    frames(30);
    // A snapshot keeps the values from the moment it was taken, so a new one is needed after
    // hiding. Hiding everything does not change the active screen, which is still the shelter.
    s = ui().TakeHudSnapshot();
    EXPECT_FALSE(s.topMenuActive);
    EXPECT_FALSE(s.rightMenuActive);
    EXPECT_TRUE(visibleCanvases().empty());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
}

// With the ads off there is nothing to offer, but the caller waits for the exit callback to
// continue. It must run exactly once: never would leave the caller stuck, twice would repeat what
// follows.
TEST_F(UIControllerTest, VipOfferWithAdsOffStillLetsTheCallerGoOn) {
    KelAdsController::InterstitialAdsActive = false;
    int exits = 0;
    ui().ShowBuyVipScreen([&] { ++exits; });
    EXPECT_EQ(exits, 1);
}

TEST_F(UIControllerTest, ShelterMenuStepsRunEvenWhenOneFails) {
    KelUIRightMenu* right = ui().rightMenu;
    ui().rightMenu = nullptr;  // steps 2 and 5 fail
    engine::LogCapture log;
    ui().SetActiveScreen(UIScreen::MapMenu);
    ui().ShowShelterMenu();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
    // One error for each failing step shows that the second failure was reached, so the first did
    // not end the sequence.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
    ui().rightMenu = right;
}

}  // namespace

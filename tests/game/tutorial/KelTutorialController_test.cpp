/*
 * Runs the tutorial chains in the real main scene and checks when a step shows, how saved progress
 * is taken up at load and what a step changes around it. Tests reach their state in two ways:
 * startFrom writes a save that the starting scene reads, or a test sets step lists, levels and
 * gates on the live controller and then asks for a step or opens a screen. Results are read from
 * the controller's levels, its shown and completed signals and the tutorial screen. A second start
 * within a test follows a quitGame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/ui_graphics.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/pen/KelUIGoToChampionshipView.h"
#include "game/agility/pen/KelUIGoToDinoTrainingView.h"
#include "game/agility/pen/KelUISelectNutrimentView.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/fpp/FPPToggle.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/rescue/map/KelUIMapSearchScreen.h"
#include "game/rescue/map/KelUISearchAnimalTypeOption.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/tutorial/KelUITutorial.h"
#include "game/ui/KelUIController.h"

namespace {

// The real main scene with its authored tutorial.
class TutorialTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The flag has to be set before the scene starts, so the fixture stops here and leaves
        // startMainScene to each test, which may first write a save.
        withTutorial = true;
    }

public:
    using gametest::GameTest::gm;
    // These helpers and gm are public because the case lambdas take a TutorialTest&: a derived
    // test class cannot reach protected members through a reference to its base.
    KelTutorialController& tutorial() { return *gm().tutorialController; }
    KelUIController& ui() { return *gm().uiController; }
    // Sets the level the way a load does. Money and gold coins are passed back in as they stand,
    // so a change of level leaves both balances alone.
    void setPlayerLevel(std::uint32_t level) {
        gm().AssignValuesFromDatabase(level, 0, {3}, KelGameManager::Money, KelGameManager::GoldCoins, 0);
    }

protected:
    // A save of the shipped defaults with these tutorial values.
    static std::string saveWith(int main, int agility = 0, const std::string& animal = "") {
        // Level 4 and money 1234 differ from a new game's 1 and 500, so a test can tell kept
        // progress from a reset. The animal ID goes into the text unescaped and must therefore be
        // free of quotes and backslashes.
        return R"({"ProgressionData": {"TutorialController": {"ShelterTutorialLevel": {"int": )" + std::to_string(main) +
               R"(}, "MapTutorialLevel": {"int": 0}, "UpgradeTutorialLevel": {"int": 0}, "PhotoModeTutorialLevel": {"int": 0},)"
               R"( "AgiltyTutorialLevel": {"int": )" + std::to_string(agility) + R"(}, "AgiltyTutorialAnimalId": {"string": ")" +
               animal + R"("}, "CashRewardAcquired": {"bool": false}}, "GameManager": {"Level": {"int": 4}, "Money": {"int": 1234}}}})";
    }
    // The order matters: the save must be on disk before the scene starts, because it is read
    // then.
    void startFrom(const std::string& save) {
        engine::Preferences::setInt(KelDatabaseController::SaveVersionKey, 0);
        writeSave(save);
        startMainScene();
    }
};

// Makes the smallest usable step, one that is bound to a screen; everything else keeps its
// default.
KelTutorialStep at(UIScreen screen, bool continueNext = false) {
    KelTutorialStep step;
    step.uiLocation = screen;
    step.continueForNextStep = continueNext;
    return step;
}

TEST_F(TutorialTest, EachChainShowsOnlyWhenItsGateHolds) {
    startMainScene();
    tutorial().SetTutorialCompleted(TutorialChain::Main);
    const UIScreen s = UIScreen::OfficeMenu;
    struct Case {
        const char* name;
        TutorialChain chain;
        // Runs after the common baseline has been set, so a case states just what differs from it.
        std::function<void(TutorialTest&)> setUp;
        bool shown;
    };
    // In the baseline every enabled cage is occupied, so releasing the first one provides the
    // single free cage.
    const auto freeCage = [](TutorialTest& t) {
        t.gm().cageManager->AllCages()[0]->isOccupied = false;
    };
    // Meets the three conditions of the agility chain together: level 12, a saved championship
    // unlock time and a free cage. The refusing cases then undo or leave out one of them, for
    // instance by setting level 11 afterwards.
    const auto agilityReady = [freeCage](TutorialTest& t) {
        t.setPlayerLevel(12);
        t.gm().championshipController->SaveUnlockChampionshipDateTime();
        freeCage(t);
    };
    const Case cases[] = {
        {"main unfinished", TutorialChain::Main, [](TutorialTest& t) { t.tutorial().MainTutorialLevel = 0; }, true},
        {"main complete", TutorialChain::Main, [](TutorialTest&) {}, false},
        {"map after main", TutorialChain::Map, [](TutorialTest&) {}, true},
        {"map before main ends", TutorialChain::Map, [](TutorialTest& t) { t.tutorial().MainTutorialLevel = 0; }, false},
        {"upgrade", TutorialChain::Upgrade, [](TutorialTest&) {}, true},
        {"first upgrade step in first person", TutorialChain::Upgrade, [](TutorialTest& t) { t.ui().FPP->fppEnabled = true; }, false},
        {"photo at level 15", TutorialChain::PhotoMode, [](TutorialTest& t) { t.setPlayerLevel(15); }, true},
        {"photo below level 15", TutorialChain::PhotoMode, [](TutorialTest& t) { t.setPlayerLevel(14); }, false},
        {"photo before upgrade ends", TutorialChain::PhotoMode,
         [](TutorialTest& t) { t.setPlayerLevel(15); t.tutorial().UpgradeTutorialLevel = 0; }, false},
        {"photo without photo mode", TutorialChain::PhotoMode,
         [](TutorialTest& t) { t.setPlayerLevel(15); t.gm()._photoModeEnabled = false; }, false},
        {"second photo step", TutorialChain::PhotoMode,
         [](TutorialTest& t) { t.setPlayerLevel(15); t.tutorial().PhotoModeTutorialLevel = 1; }, true},
        {"agility ready", TutorialChain::Agility, agilityReady, true},
        {"agility below level 12", TutorialChain::Agility, [agilityReady](TutorialTest& t) { agilityReady(t); t.setPlayerLevel(11); }, false},
        {"agility without the preview", TutorialChain::Agility,
         [agilityReady](TutorialTest& t) { agilityReady(t); t.gm().championshipController->OnDataLoaded(-1, "", engine::WallClock::now(), 0, false, engine::DateTime::MaxValue(), false); }, false},
        {"agility without a free cage", TutorialChain::Agility,
         [](TutorialTest& t) { t.setPlayerLevel(12); t.gm().championshipController->SaveUnlockChampionshipDateTime(); }, false},
        {"agility already running, no free cage", TutorialChain::Agility,
         [](TutorialTest& t) {
             t.setPlayerLevel(12);
             t.gm().championshipController->SaveUnlockChampionshipDateTime();
             // A chain already under way is not held back by the lack of a free cage, unlike the
             // case above, which differs from this one in this flag alone.
             t.tutorial().IsAgilityTutorialActive = true;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialTest& t = *this;
        for (TutorialChain chain : {TutorialChain::Map, TutorialChain::Upgrade, TutorialChain::PhotoMode, TutorialChain::Agility}) {
            // Steps hands out a const list, so the cast is what lets the test replace the authored
            // steps in place. With two steps per chain, level 0 means not begun and level 2 means
            // complete.
            auto& steps = const_cast<std::vector<KelTutorialStep>&>(tutorial().Steps(chain));
            steps = {at(s), at(s)};
            tutorial().SetLevel(chain, 0);
        }
        tutorial().mainTutorials = {at(s), at(s)};
        // The main chain counts as complete in the baseline, since the other chains wait for it;
        // cases that need it unfinished set it back to 0.
        tutorial().MainTutorialLevel = 2;
        // Photo mode waits for the upgrade chain, so its cases start with that chain at 2 of 2.
        // For the others it stays at 0, where the upgrade chain itself can show.
        tutorial().UpgradeTutorialLevel = c.chain == TutorialChain::PhotoMode ? 2 : 0;
        tutorial().IsAgilityTutorialActive = false;
        gm()._photoModeEnabled = true;
        ui().FPP->fppEnabled = false;
        setPlayerLevel(1);
        // Puts the championship back to its state before the preview, so an unlock time saved by
        // one case does not open the gate for the next.
        gm().championshipController->OnDataLoaded(-1, "", engine::WallClock::now(), 0, false, engine::DateTime::MaxValue(), false);
        // Cages that are not enabled stay marked unoccupied, so the case without a free cage also
        // covers that such a cage does not count as free.
        for (KelCage* cage : gm().cageManager->AllCages()) cage->isOccupied = cage->isEnabled;
        c.setUp(t);
        EXPECT_EQ(tutorial().ShowTutorial(c.chain, s, nullptr, false), c.shown);
        // The steps belong to the office, so the same chain must be refused on the map even when
        // its gate holds and it has just been shown.
        EXPECT_FALSE(tutorial().ShowTutorial(c.chain, UIScreen::MapMenu, nullptr, false)) << "another screen";
        if (c.shown && c.chain == TutorialChain::Agility) {
            // The baseline cleared this flag, so in the ready case it is showing the step that
            // marks the chain as running.
            EXPECT_TRUE(tutorial().IsAgilityTutorialActive);
        }
        // Takes down the step so that a screen left open does not carry over into the next case.
        ui().tutorialScreen->Hide();
    }
    tutorial().dataLoaded = false;
    // Level 0 is what lets the main chain show in the first case above, so the refusal here comes
    // from dataLoaded alone.
    tutorial().MainTutorialLevel = 0;
    EXPECT_FALSE(tutorial().ShowTutorial(TutorialChain::Main, s, nullptr, false)) << "before the save has loaded";
}

TEST_F(TutorialTest, LoadRestartsAMainChainLeftBeforeItsLastTwoSteps) {
    struct Case {
        const char* name;
        int saved;  // offset from the step count when negative
        int level;
        bool reset;
    };
    // With ten steps, a saved level of 7 would restart at 0 while 8 and 9 would resume. Level 0 is
    // not reset either, as nothing has been done yet.
    const Case cases[] = {
        {"new game", 0, 0, false},
        {"first step done", 1, 0, true},
        {"left at count - 3", -3, 0, true},
        {"left at count - 2", -2, -2, false},
        {"left at count - 1", -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This first start serves to learn the step count of the authored chain, which the
        // negative offsets need; the save under test is written afterwards.
        startFrom(saveWith(0));
        const int count = tutorial().StepCount(TutorialChain::Main);
        quitGame();
        // An offset of -3 with ten steps becomes a saved level of 7.
        startFrom(saveWith(c.saved < 0 ? count + c.saved : c.saved));
        EXPECT_EQ(tutorial().MainTutorialLevel, c.level < 0 ? count + c.level : c.level);
        EXPECT_EQ(tutorial().progressResets, c.reset ? 1 : 0);
        // A reset falls back to a new game's level 1 and money 500. Without one the saved 4 and
        // 1234 remain, and this goes for the new game case too.
        EXPECT_EQ(gm().Level(), c.reset ? 1u : 4u);
        EXPECT_EQ(KelGameManager::Money, c.reset ? 500u : 1234u);
        // The step shows at once when it belongs to the shelter.
        EXPECT_EQ(ui().tutorialScreen->shouldBeActive,
                  tutorial().mainTutorials[static_cast<std::size_t>(tutorial().MainTutorialLevel)].UILocation() ==
                      UIScreen::ShelterMenu);
        quitGame();
        // The save is removed once the game has quit, so nothing of this case is found by the next
        // one.
        std::filesystem::remove(savePath());
    }
}

TEST_F(TutorialTest, ARestartKeepsWhatTheStoreGrantedAndHappensOnce) {
    startMainScene();
    frames(40);  // the store starts half a second after the first frame
    // Two steps in, then a gold pack from the store and the no-ads offer.
    tutorial().currentChain = TutorialChain::Main;
    tutorial().CompleteTutorial(tutorial().mainTutorials[0]);
    tutorial().CompleteTutorial(tutorial().mainTutorials[1]);
    // Balances taken just before the purchases, so that the difference afterwards is what the
    // store granted and leaves out rewards from the completed steps.
    const std::uint32_t gold = KelGameManager::GoldCoins, money = KelGameManager::Money;
    gm().premiumShopController->PurchaseItem("com.lorvale.pack01");
    gm().premiumShopController->PurchaseItem(KelPremiumShopController::AdsRemovalProductID);
    frames(2);
    const std::uint32_t boughtGold = KelGameManager::GoldCoins - gold, boughtMoney = KelGameManager::Money - money;
    // Without this a pack that granted nothing would let the check after the restart pass while
    // proving nothing.
    ASSERT_GT(boughtGold, 0u);
    // Added after the bought amount was measured, so these 40 coins must be gone after the
    // restart.
    KelGameManager::AddGoldCoins(40, true, true);  // earned, not bought
    frames(2);
    quitGame();

    startMainScene();
    EXPECT_EQ(tutorial().progressResets, 1);
    EXPECT_EQ(tutorial().MainTutorialLevel, 0);
    // The new game's 25 coins plus the bought ones: a pack of 100 would give 125, and 165 would
    // mean the earned coins had survived.
    EXPECT_EQ(KelGameManager::GoldCoins, 25u + boughtGold);
    EXPECT_EQ(KelGameManager::Money, 500u + boughtMoney);
    // The no-ads purchase also outlasts the reset, not just the sums that came from the store.
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
    frames(2);
    quitGame();

    startMainScene();
    // The reset saved level 0, which lies outside the restart range, so this start neither resets
    // nor adds the bought coins a second time.
    EXPECT_EQ(tutorial().progressResets, 0) << "a new game at level 0 resumes";
    EXPECT_EQ(KelGameManager::GoldCoins, 25u + boughtGold);
}

TEST_F(TutorialTest, ShippedDefaultsInsideTheRangeRestartTheChainInsteadOfResettingAgain) {
    startMainScene();
    frames(2);
    GameDataboxes::Initial().removeValue("ProgressionData", "TutorialController", "ShelterTutorialLevel");
    // Puts the shipped default itself inside the restart range. Falling back to the defaults would
    // then bring level 2 again, and with it another reset at each start.
    GameDataboxes::Initial().add<int>("ProgressionData", "TutorialController", "ShelterTutorialLevel", 2);
    // Level 2 counts as left too early when the chain has at least five steps, since its last two
    // are spared.
    tutorial().AssignValuesFromDatabase(2, 0, 0, 0, 0, "", false);
    EXPECT_EQ(tutorial().progressResets, 1);
    EXPECT_EQ(tutorial().MainTutorialLevel, 0);
    // The level is also written to the database, because correcting it in memory alone would let
    // the next load find 2 again.
    EXPECT_EQ(db().GetData<int>("ProgressionData", "TutorialController", "ShelterTutorialLevel"), 0) << "the next start resumes";
}

TEST_F(TutorialTest, CompletedChainsAreAnnouncedAtLoadTheMainAndMapAtTheirLastStep) {
    startMainScene();
    std::vector<std::pair<TutorialChain, int>> raised;
    // Connected after the scene has started, so announcements made by that first load are not in
    // the list and what is recorded comes from the calls below.
    tutorial().onTutorialCompleted.connect([&](TutorialChain c, int level) { raised.push_back({c, level}); });
    const int main = tutorial().StepCount(TutorialChain::Main), map = tutorial().StepCount(TutorialChain::Map);
    const int upgrade = tutorial().StepCount(TutorialChain::Upgrade), photo = tutorial().StepCount(TutorialChain::PhotoMode);
    const int agility = tutorial().StepCount(TutorialChain::Agility);
    // A saved level equal to the step count means the chain is complete.
    tutorial().AssignValuesFromDatabase(main, map, upgrade, photo, agility, "", false);
    // With ten steps each, main and map would be announced with 9 and the other three with 10.
    // Comparing whole vectors also fixes the order of the announcements.
    const std::vector<std::pair<TutorialChain, int>> expected{{TutorialChain::Main, main - 1},
                                                              {TutorialChain::Map, map - 1},
                                                              {TutorialChain::Upgrade, upgrade},
                                                              {TutorialChain::PhotoMode, photo},
                                                              {TutorialChain::Agility, agility}};
    EXPECT_EQ(raised, expected);
    // Half-done side chains start over; none is announced.
    raised.clear();
    // The main chain is still complete and accounts for the one announcement, while the four
    // chains saved at step 1 go back to 0.
    tutorial().AssignValuesFromDatabase(main, 1, 1, 1, 1, "", false);
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(tutorial().MapTutorialLevel + tutorial().UpgradeTutorialLevel + tutorial().PhotoModeTutorialLevel +
                  tutorial().AgilityTutorialLevel, 0);
}

TEST_F(TutorialTest, AHalfDoneAgilityChainTakesBackOnlyTheAnimalItGave) {
    struct Case {
        const char* name;
        int agility;
        std::string id;
        std::vector<std::string> roster;
    };
    // The roster begins as animals 1 and 3. Animal 3 is removed when the chain had begun and the
    // save names it; an empty, blank or unknown ID, or a chain at 0, leaves both.
    const Case cases[] = {
        {"its animal", 1, "3", {"1"}},
        {"no animal given", 1, "", {"1", "3"}},
        {"blank id", 1, "  ", {"1", "3"}},
        {"an id no animal has", 1, "9", {"1", "3"}},
        {"chain not started", 0, "3", {"1", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Main level 99 is past the range that restarts the main chain, so a full reset does not
        // blur what happens to the agility animal.
        startFrom(saveWith(99, c.agility, c.id));
        std::vector<std::string> ids;
        for (const auto& a : gm().animalController->GetAnimalsNotSorted()) ids.push_back(a->AnimalID);
        EXPECT_EQ(ids, c.roster);
        // The level goes back to 0 in every case, including those where no animal was taken away.
        EXPECT_EQ(tutorial().AgilityTutorialLevel, 0);
        quitGame();
        std::filesystem::remove(savePath());
    }
    // The animal the chain gave leaves the shelter: its id no longer names the chain's animal,
    // so an animal given that id later is not taken.
    startFrom(saveWith(99, 0, "3"));
    // The save has the agility chain at 0, so animal 3 is still there after loading; the ID is set
    // by hand to make it the chain's animal.
    tutorial().AgilityTutorialAnimalId = "3";
    gm().animalController->RemoveAnimal(gm().animalController->GetAnimal("3"));
    EXPECT_EQ(tutorial().AgilityTutorialAnimalId, "");
}

TEST_F(TutorialTest, AStepThatContinuesShowsItsSuccessorAtOnceOnlyOnItsOwnScreen) {
    startMainScene();
    frames(2);
    // Steps 0 and 1 both ask to continue, but the successor of step 1 lives on another screen,
    // which separates the flag from the place where the next step belongs.
    tutorial().mainTutorials = {at(UIScreen::OfficeMenu, true), at(UIScreen::OfficeMenu, true), at(UIScreen::MissionsScreen),
                                at(UIScreen::MissionsScreen)};
    tutorial().MainTutorialLevel = 0;
    std::vector<int> shown;
    tutorial().onTutorialShown.connect([&](TutorialChain, int level) { shown.push_back(level); });
    // Entering the office is what shows step 0; no call to ShowTutorial is needed.
    ui().SetActiveScreen(UIScreen::OfficeMenu);
    ui().tutorialScreen->OnOkButtonClicked();  // step 0 continues with step 1 on the same screen
    EXPECT_EQ(shown, (std::vector<int>{0, 1}));
    // Step 1 is completed here and the level moves on to 2, yet nothing is shown as long as the
    // office stays active.
    ui().tutorialScreen->OnOkButtonClicked();  // step 2 belongs to the missions screen
    EXPECT_EQ(shown, (std::vector<int>{0, 1}));
    EXPECT_FALSE(ui().tutorialScreen->shouldBeActive);
    ui().SetActiveScreen(UIScreen::MissionsScreen);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    // Step 2 is on view but not yet confirmed, so the level still names it.
    EXPECT_EQ(tutorial().MainTutorialLevel, 2);
}

}  // namespace

namespace {

TEST_F(TutorialTest, TheBuildPurchaseStepPointsAtTheSecondCardsPurchaseButton) {
    startMainScene();
    frames(2);
    KelTutorialStep step = at(UIScreen::BuildMenu);
    step.type = TutorialType::Box;
    // This text key marks the step whose target is looked up among the build cards. The path set
    // below would lead to a different button, so the test can tell which of the two was followed.
    step.textSerializationKey = KelTutorialController::BuildPurchaseStepKey;
    step.uiElementPath = "RightMenu/AnimalsButton";
    // Two equal steps, of which just the first is shown: the second keeps the target given by its
    // path.
    tutorial().mainTutorials = {step, step};
    tutorial().MainTutorialLevel = 0;
    std::vector<int> shown;
    tutorial().onTutorialShown.connect([&](TutorialChain, int level) { shown.push_back(level); });
    ui().ShowBuildMenu();
    frames(2);
    ASSERT_EQ(shown, std::vector<int>{0});
    // Index 1 is the second card, and at() throws if the tray has fewer than two.
    engine::GameObject* second = tutorial().BuildItemsPreviewContent->children().at(1);
    EXPECT_EQ(tutorial().mainTutorials[0].UIElementToInteract(), second->find("PurchaseButton"));
    EXPECT_EQ(tutorial().mainTutorials[1].UIElementToInteract()->name(), "AnimalsButton") << "only the step shown";
}

TEST_F(TutorialTest, TheAgilityChainMakesItsSearchNutrimentTrainingAndEntryFreeAFrameAfterTheirSteps) {
    startFrom(saveWith(99));
    frames(2);
    // Level, free cage and preview are the gates of the agility chain; all are opened once here
    // and hold for every case below.
    setPlayerLevel(12);
    gm().cageManager->AllCages()[0]->isOccupied = false;
    gm().championshipController->RegisterShowedChampionshipPreview();
    // Checked before front() is used, which is undefined on an empty list.
    ASSERT_FALSE(gm().animalController->animals.empty());
    KelAnimal* animal = gm().animalController->animals.front().get();
    // Ties a step to the action that opens its view and to a way of reading the price shown there,
    // so one loop can check four different views.
    struct Case {
        const char* what;
        int step;
        std::function<void(TutorialTest&)> open;
        std::function<int(TutorialTest&)> price;
    };
    const Case cases[] = {
        {"the dogs' search", 2,
         [](TutorialTest& t) {
             t.ui().ShowMapMenu(true);
             t.ui().mapMenu->OnSearchButtonClicked();
             // The shipped dogs' search costs nothing already: give it a price to take away.
             t.ui().mapMenu->SearchScreen->searchAnimalTypeOptions.at(1)->SetPrice(7);
         },
         [](TutorialTest& t) { return std::stoi(t.ui().mapMenu->SearchScreen->searchAnimalTypeOptions.at(1)->priceText->text()); }},
        {"the normal nutriment", 8, [animal](TutorialTest& t) { t.ui().ShowSelectNutrimentView(animal); },
         [](TutorialTest& t) { return t.ui().selectNutrimentView->normalNutrimentGoldCoinsPrice; }},
        {"the jump training", 10, [](TutorialTest& t) { t.ui().ShowGoToDinoTrainingView(8, [] {}, [](int) {}); },
         [](TutorialTest& t) { return t.ui().goToDinoTrainingView->confirmCost; }},
        {"the championship entry", 12,
         [](TutorialTest& t) {
             t.ui().ShowGoToChampionshipView("Biscuit", Species::Dog, "", 100, 20, 10, true, true, [] {}, [](int) {});
         },
         [](TutorialTest& t) { return t.ui().goToChampionshipView->cost; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Jumps straight to the step under test; the steps before it are not played.
        tutorial().AgilityTutorialLevel = c.step;
        // No step has level -1, so the comparison fails if the opened view brings up no agility
        // step at all.
        int shown = -1;
        // The connection ends with each round, which it must, since the handler refers to the
        // local shown.
        engine::ScopedConnection heard = tutorial().onTutorialShown.connect([&](TutorialChain chain, int level) {
            if (chain == TutorialChain::Agility) shown = level;
        });
        c.open(*this);
        EXPECT_EQ(shown, c.step);
        EXPECT_GT(c.price(*this), 0) << "the view shows its own price until the frame ends";
        // The price is taken away a frame after the step appears, so the view has finished setting
        // its own price and cannot write over the zero.
        frames(1);
        EXPECT_EQ(c.price(*this), 0);
        // Hides the step before the next view opens, so each case starts without a tutorial on
        // screen.
        ui().tutorialScreen->Hide();
    }
}

}  // namespace

/*
 * Drives care minigames through the hub menu inside the started main scene and checks what
 * finishing, skipping or paying does to the animal, the wallet, the missions and the level. The
 * fixture puts one animal with an empty wallet at level 2, and its start helper opens a need,
 * hands the hub a stat action, shows the hub and starts the screen, in that order. A finish then
 * closes the need, raises the stat, reports missions and brings up a result screen, whose OK
 * button credits the gold. Table cases share one scene, so loops that finish an action dismiss its
 * result screen and let frames pass before the next case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalData.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIPreMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/economy/KelMissionsController.h"
#include "game/services/ads/KelAdsController.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUILevelUpScreen.h"
#include "game/ui/KelUIRewardScreen.h"
#include "game/ui/UIMasterCanvas.h"
#include "tests/game/economy/MissionProbe.h"

namespace {

// Each test gets a fresh animal, known coins and a level that needs five steps, so the expected
// numbers in the tables can be read as absolute values.
class MinigameScreensTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(60);
        // Animals that came with the scene are dropped first, and a frame passes before the test's
        // own one is added.
        gm().animalController->ResetAnimals();
        frames(1);
        auto a = std::make_unique<KelAnimal>();
        a->AnimalID = "501";
        a->ModelName = "Model501";
        a->myData = std::make_shared<KelAnimalData>(Species::Dog, "Rex", 20, 20, 20, 20, 3, 3, 3, 3);
        // The factory entry is keyed by ModelName, so it has to use the same string as the animal.
        // A default entry is enough here.
        gm().animalFactory->Animals[a->ModelName] = KelAnimalSo{};
        // The raw pointer is taken before the move, because the unique_ptr is null afterwards and
        // the controller's list owns the animal.
        animal = a.get();
        gm().animalController->animals.push_back(std::move(a));
        KelGameManager::SetGoldCoins(0u);
        KelGameManager::SetMoney(0u);
        // Level 2 with 0 of 5 steps done: a single finish moves the count to 1 and leaves the
        // level alone.
        setLevel(2, 0, 5);
        MissionProbe::Arm(missions());
    }

    KelUIController& ui() { return *gm().uiController; }
    KelUIMinigameMenu& hub() { return *ui().minigameMenu; }
    KelMissionsController& missions() { return *gm().missionsController; }
    // Sets level, finished steps and one target for all three slots. The current money and gold
    // are passed back in, so a test that wants other coins can set them before this call and keep
    // them.
    void setLevel(std::uint32_t level, std::uint32_t done, int target) {
        gm().AssignValuesFromDatabase(level, done, {target, target, target}, KelGameManager::Money,
                                      KelGameManager::GoldCoins, 0);
    }
    // Opens the need and starts its screen as the screen controller does.
    KelUIStandartMinigameMenu* start(MinigameType type, StatType stat, bool bonus, KelUIMinigameMenu::StatAction action) {
        // The need must be open before the start, since the tests check that finishing closes it.
        // The 33 is the amount that the stat action receives at the finish.
        animal->myData->ActivateMinigame(stat, type);
        hub().Prepare(std::move(action), 33, stat);
        hub().ShowPrepared();
        return hub().StartMinigame(animal, type, stat, bonus);
    }
    // Records each call of the stat action instead of changing the animal, so raised.size() tells
    // how often a care action completed.
    KelUIStandartMinigameMenu* start(MinigameType type, StatType stat, bool bonus = false) {
        return start(type, stat, bonus, [this, stat](std::uint8_t v) { raised.push_back({stat, v}); });
    }

    // Not owned. It dangles once the controller gives the animal away, so a test that does this
    // must clear it.
    KelAnimal* animal = nullptr;
    std::vector<std::pair<StatType, std::uint8_t>> raised;
};

TEST_F(MinigameScreensTest, FinishClosesTheNeedRaisesTheStatCountsAndThenRewards) {
    struct Case {
        const char* name;
        MinigameType type;
        StatType stat;
        bool premium;
        std::uint32_t reward;
        // Missions that must be reported, in this order. Washing reports two: the general minigame
        // one and its own.
        std::vector<MissionType> counted;
    };
    // The base reward is 3. Premium medicine adds 2 and gives 5, while the premium flag on a walk
    // adds nothing and leaves 3.
    const Case cases[] = {
        {"food", MinigameType::Food, StatType::Food, false, 3, {MissionType::Minigames}},
        {"premium medicine", MinigameType::Medicine, StatType::Health, true, 5, {MissionType::Minigames}},
        {"walk", MinigameType::Walk, StatType::Fun, true, 3, {MissionType::Minigames}},
        {"wash", MinigameType::Wash, StatType::Hygiene, false, 3, {MissionType::Minigames, MissionType::Wash}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Armed again for every case, because the reported list is compared as a whole with this
        // case's missions.
        MissionProbe::Arm(missions());
        std::vector<std::string> log;
        // The checks inside the action run in the middle of the finish. They pin its order: the
        // need is already closed, while missions, the hiding of the hub and the reward screen are
        // still to come.
        start(c.type, c.stat, c.premium, [&](std::uint8_t amount) {
            EXPECT_EQ(amount, 33);
            EXPECT_FALSE(animal->IsMinigameActive(c.stat, c.type)) << "the need closes before the stat rises";
            EXPECT_TRUE(MissionProbe::Reported(missions()).empty());
            EXPECT_TRUE(hub().gameObject().activeSelf());
            EXPECT_NE(ui().ActiveScreen(), UIScreen::RewardScreen);
            log.push_back("stat");
        });
        hub().MinigameCompletedPriotrity.connect([&] { log.push_back("priority"); });
        hub().MinigameCompleted.connect([&] { log.push_back("completed"); });
        ui().calls.clear();

        hub().OnFinishButtonClicked();

        // The priority signal fires before the stat rises and the ordinary one after it, so
        // listeners of the first still see the old stat.
        EXPECT_EQ(log, (std::vector<std::string>{"priority", "stat", "completed"}));
        EXPECT_EQ(MissionProbe::Reported(missions()), c.counted);
        EXPECT_FALSE(hub().gameObject().activeSelf());
        EXPECT_EQ(ui().ActiveScreen(), UIScreen::RewardScreen);
        EXPECT_EQ(ui().rewardScreen->currentReward, c.reward);
        // Four finishes can add at most four steps to a level that needs five, so no case here
        // runs into the level-up screen. A further case would need the level set back first.
        ui().rewardScreen->OnOkButtonClicked();
        frames(30);
    }
}

// After a minigame the camera holds the animal at the need for a moment; the animal may be adopted (freed)
// within it, and the hold lets it go.
TEST_F(MinigameScreensTest, AnAnimalFreedWhileTheCameraHoldsItsNeedIsLetGo) {
    start(MinigameType::Walk, StatType::Fun, false);
    hub().OnFinishButtonClicked();
    frames(2);
    // A weak reference made while the animal is alive. It turns false when the animal is
    // destroyed, which proves that the record is really gone and not just out of the list.
    engine::Ref<KelAnimal> held(animal);
    // The call hands over ownership, and reset() destroys the animal at once, two frames into the
    // camera's hold.
    gm().animalController->TakeAnimalForAdoption(animal).reset();
    animal = nullptr;
    EXPECT_FALSE(held);
    // Long enough to run on past the hold, so a camera step that still used the freed animal would
    // happen within this test.
    frames(90);
    EXPECT_EQ(gm().animalController->GetAnimal("501"), nullptr);
}

TEST_F(MinigameScreensTest, LevelStepIsSkippedWhileTheAgilityTutorialRuns) {
    struct Case {
        const char* name;
        bool agilityTutorial;
        std::uint32_t doneBefore;
        UIScreen screen;
        std::uint32_t levelAfter;
        std::uint32_t doneAfter;
    };
    // With a target of 5, one step done becomes 2, and four done become 5, which completes the
    // level: level 3 with 0 done. With the tutorial running the same four stay at 4, and the
    // reward screen comes up instead.
    const Case cases[] = {
        {"counted", false, 1, UIScreen::RewardScreen, 2, 2},
        {"level completed", false, 4, UIScreen::LevelUpScreen, 3, 0},
        {"agility tutorial", true, 4, UIScreen::RewardScreen, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, since the case before may have moved the level or its count.
        setLevel(2, c.doneBefore, 5);
        gm().tutorialController->IsAgilityTutorialActive = c.agilityTutorial;
        start(MinigameType::Snack, StatType::Food, true);
        hub().OnFinishButtonClicked();
        EXPECT_EQ(ui().ActiveScreen(), c.screen);
        EXPECT_EQ(gm().Level(), c.levelAfter);
        EXPECT_EQ(gm().MissionsCompleted(), c.doneAfter);
        if (c.screen == UIScreen::LevelUpScreen) {
            EXPECT_EQ(ui().levelUpScreen->currentCoinsReward, 1u + 3u);
        }
        // The cases end on different screens, so everything is hidden instead of pressing one
        // screen's OK button.
        ui().masterCanvas->HideAll();
        frames(30);
    }
}

// The reward of one care action is paid once, however often its screen is finished.
TEST_F(MinigameScreensTest, OneCareActionCompletesAndPaysOnce) {
    struct Case {
        const char* name;
        // A plain function pointer. The lambdas below capture nothing, so they convert to it, and
        // they get the hub and the screen as arguments.
        void (*again)(KelUIMinigameMenu&, KelUIStandartMinigameMenu&);
    };
    const Case cases[] = {
        {"finish pressed twice", [](KelUIMinigameMenu& h, KelUIStandartMinigameMenu&) { h.OnFinishButtonClicked(); }},
        {"goal reached after the finish", [](KelUIMinigameMenu&, KelUIStandartMinigameMenu& s) { s.HandleMinigameFinished(); }},
        {"skip for gold after the finish", [](KelUIMinigameMenu& h, KelUIStandartMinigameMenu&) { h.OnSkipForGoldButtonClicked(); }},
        {"skip by video after the finish", [](KelUIMinigameMenu& h, KelUIStandartMinigameMenu&) { h.OnSkipButtonClicked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With this flag set, reaching the goal finishes the action at once, without a tap on the
        // finish button.
        gm().minigameController->_autoFinishMinigames = true;
        // Must come before setLevel, which passes the current gold on. Ten coins would cover a
        // skip, so a wrongly accepted one would show in the total.
        KelGameManager::SetGoldCoins(10u);
        setLevel(2, 0, 5);
        raised.clear();
        MissionProbe::Arm(missions());
        KelUIStandartMinigameMenu* screen = start(MinigameType::Pet, StatType::Fun);
        ASSERT_NE(screen, nullptr);
        screen->HandleMinigameFinished();  // auto-finish
        // The second attempt comes while the action is already finished, and before the reward has
        // been collected.
        c.again(hub(), *screen);
        ui().rewardScreen->OnOkButtonClicked();
        EXPECT_EQ(raised.size(), 1u);
        EXPECT_EQ(MissionProbe::Reported(missions()), std::vector<MissionType>{MissionType::Minigames});
        EXPECT_EQ(gm().MissionsCompleted(), 1u);
        // 10 + 3 = 13. A second payment would give 16, and a charged skip 10.
        EXPECT_EQ(KelGameManager::GoldCoins, 13u);
        frames(30);
    }
}

TEST_F(MinigameScreensTest, VideoEndingAfterTheFinishDoesNotFinishAgain) {
    start(MinigameType::Ball, StatType::Fun);
    // Pending keeps the video open until FinishPendingVideo, so the test can place the finish
    // between the start of the video and its end.
    KelAdsController::SetNextVideoResult(RewardedVideoResult::Pending);
    hub().OnSkipButtonClicked();
    hub().OnFinishButtonClicked();
    gm().adsController->FinishPendingVideo();
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(gm().MissionsCompleted(), 1u);

    // Nor does it finish the next care action.
    KelAdsController::SetNextVideoResult(RewardedVideoResult::Pending);
    hub().OnSkipButtonClicked();
    ui().masterCanvas->HideAll();
    // A new action for the same minigame and stat. The late video result must leave it unfinished,
    // and raised still holds just the entry from the first half.
    start(MinigameType::Ball, StatType::Fun);
    gm().adsController->FinishPendingVideo();
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_FALSE(hub().Finished());
}

TEST_F(MinigameScreensTest, SkipForGoldCostsThreeCoinsOrDoesNothing) {
    struct Case {
        std::uint32_t coins;
        bool finished;
        std::uint32_t coinsLeft;
    };
    // Both sides of the price of 3: two coins are refused and kept, three are used up, and seven
    // leave four.
    const Case cases[] = {{0, false, 0}, {2, false, 2}, {3, true, 0}, {7, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        raised.clear();
        KelGameManager::SetGoldCoins(c.coins);
        // The counter runs on across the cases, so it is compared with its value from before the
        // click.
        const int shopRequests = ui().premiumShopRequests;
        start(MinigameType::Food, StatType::Food);
        hub().OnSkipForGoldButtonClicked();
        EXPECT_EQ(hub().Finished(), c.finished);
        EXPECT_EQ(raised.size(), c.finished ? 1u : 0u);
        EXPECT_EQ(KelGameManager::GoldCoins, c.coinsLeft);
        EXPECT_EQ(ui().premiumShopRequests, shopRequests);  // the shop is not offered
        if (c.finished) {
            EXPECT_EQ(ui().ActiveScreen(), UIScreen::RewardScreen);
            ui().rewardScreen->OnOkButtonClicked();
            // The gold is credited on OK and not at the finish: the case with seven coins drops to
            // 4 and is back at 7 here.
            EXPECT_EQ(KelGameManager::GoldCoins, c.coinsLeft + 3);
        }
        ui().masterCanvas->HideAll();
        frames(30);
    }
}

TEST_F(MinigameScreensTest, SkipByVideoFinishesOnlyForACompletedVideo) {
    struct Case {
        RewardedVideoResult result;
        bool finished;
    };
    // Refused and NoConnection both leave the action open with the stat untouched, so the player
    // can go on with the minigame.
    const Case cases[] = {{RewardedVideoResult::Completed, true},
                          {RewardedVideoResult::Refused, false},
                          {RewardedVideoResult::NoConnection, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        raised.clear();
        start(MinigameType::Clean, StatType::Hygiene);
        KelAdsController::SetNextVideoResult(c.result);
        hub().OnSkipButtonClicked();
        frames(3);  // the video ends in a later frame
        // Checked for failed videos too: the location is noted whatever the result.
        EXPECT_EQ(gm().adsController->lastAdLocation, UIScreen::MinigameScreen);
        EXPECT_EQ(hub().Finished(), c.finished);
        EXPECT_EQ(raised.size(), c.finished ? 1u : 0u);
        ui().masterCanvas->HideAll();
        frames(30);
    }
}

TEST_F(MinigameScreensTest, FinishButtonShowsAtTheGoalUnlessMinigamesFinishByThemselves) {
    KelUIStandartMinigameMenu* screen = start(MinigameType::Walk, StatType::Fun);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_FALSE(screen->FinishButton->activeSelf());
    EXPECT_TRUE(screen->SkipButton->activeSelf());
    // Automatic finishing is not switched on here, so the goal just swaps the skip button for the
    // finish button and the hub stays unfinished.
    screen->HandleMinigameFinished();
    EXPECT_TRUE(screen->FinishButton->activeSelf());
    EXPECT_FALSE(screen->SkipButton->activeSelf());
    EXPECT_FALSE(hub().Finished());
    frames(20);
    EXPECT_GT(screen->FinishButton->transform().localScale().x, 1.0f);  // pulsing

    // Tapping the finish button finishes.
    screen->FinishButton->getComponent<engine::Button>()->click();
    frames(30);  // the button's squeeze
    EXPECT_TRUE(hub().Finished());
    EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST_F(MinigameScreensTest, NutrimentEndsAtItsViewWithoutLevelStep) {
    // There is no stat action this time, so the finish has to work with an empty one.
    start(MinigameType::Nutriment, StatType::Food, false, nullptr);
    ui().calls.clear();
    hub().OnFinishButtonClicked();
    EXPECT_NE(ui().ActiveScreen(), UIScreen::RewardScreen);
    EXPECT_NE(ui().ActiveScreen(), UIScreen::LevelUpScreen);
    EXPECT_EQ(gm().MissionsCompleted(), 0u);
    // The minigame mission still counts, although neither a level step nor a reward follows.
    EXPECT_EQ(MissionProbe::Reported(missions()), std::vector<MissionType>{MissionType::Minigames});
}

TEST_F(MinigameScreensTest, WashOfACleanAnimalFromFirstPersonPicksItUpWithoutReward) {
    FPPInteractions& hand = *hub().FPPInteractions;
    hand.DirectFPPInteraction = true;
    start(MinigameType::Wash, StatType::Hygiene);
    // The animal counts as clean already, so the finish returns to the shelter without a level
    // step. The stat action still runs once.
    gm().minigameController->animalWasAlreadyClean = true;
    hub().OnFinishButtonClicked();
    EXPECT_FALSE(hand.DirectFPPInteraction);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
    EXPECT_EQ(gm().MissionsCompleted(), 0u);
    EXPECT_EQ(raised.size(), 1u);
    hub().FPP->fppEnabled = true;
    frames(3);
    // The pick-up is delayed: the hand is still empty after three frames and holds the animal
    // after the next forty.
    EXPECT_EQ(hand.HeldAnimal, nullptr);
    frames(40);  // 5 frames, then 0.4 s
    EXPECT_EQ(hand.HeldAnimal, animal);
}

// ---- item choice ----

TEST_F(MinigameScreensTest, ItemChoiceShowsPricesGiverAndBonus) {
    struct Case {
        MinigameType type;
        const char* title;
        const char* normal;
        const char* premium;
        const char* bonus;
        bool vet;
    };
    // Only medicine is handed out by the vet. Its bonus of +2 is what lifts the premium reward
    // from 3 to 5 in the finish test.
    const Case cases[] = {
        {MinigameType::Medicine, "Select medicine", "15", "22", "+2", true},
        {MinigameType::Food, "Select food", "2", "5", "+1", false},
        {MinigameType::Water, "Select water", "1", "3", "+1", false},
        {MinigameType::Snack, "Select snack", "3", "7", "+1", false},
    };
    KelUIPreMinigameMenu& choice = *ui().preMinigameMenu;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        choice.Show(c.type, animal);
        EXPECT_EQ(choice.TitleLabelText->text(), c.title);
        EXPECT_EQ(choice.NormalCostText->text(), c.normal);
        EXPECT_EQ(choice.SuperCostText->text(), c.premium);
        EXPECT_EQ(choice.GoldCoinsBonusText->text(), c.bonus);
        EXPECT_EQ(choice.VetChoiceGiver->activeSelf(), c.vet);
        EXPECT_EQ(choice.ShelterLadyChoiceGiver->activeSelf(), !c.vet);
    }
}

TEST_F(MinigameScreensTest, ItemChoiceStartsTheMinigameOnlyWhenPaid) {
    KelUIPreMinigameMenu& choice = *ui().preMinigameMenu;
    KelGameManager::SetMoney(3u);
    // The hub gets its stat action before the choice opens, since paying starts the minigame
    // straight away.
    hub().Prepare([this](std::uint8_t v) { raised.push_back({StatType::Food, v}); }, 33, StatType::Food);
    choice.Show(MinigameType::Water, animal);
    // Premium water costs exactly the 3 in the wallet, so the purchase succeeds and leaves 0.
    choice.OnSuperButtonClicked();
    EXPECT_EQ(KelGameManager::Money, 0u);
    EXPECT_EQ(hub().runningMinigame, MinigameType::Water);
    EXPECT_EQ(hub().bonusValue, 1u);
    EXPECT_TRUE(hub().gameObject().activeSelf());

    hub().Hide();
    // Cleared by hand so that the last check can tell a refused purchase from the water minigame
    // started above.
    hub().runningMinigame = MinigameType::Null;
    // One short of the 15 for normal medicine: nothing is taken, and the exchange is asked for the
    // missing 1.
    KelGameManager::SetMoney(14u);
    const int exchanges = ui().moneyExchangeRequests;
    choice.Show(MinigameType::Medicine, animal);
    choice.OnNormalButtonClicked();
    EXPECT_EQ(KelGameManager::Money, 14u);
    EXPECT_EQ(ui().moneyExchangeRequests, exchanges + 1);
    EXPECT_EQ(ui().lastMissingMoney, 1u);
    EXPECT_EQ(hub().runningMinigame, MinigameType::Null);
}

}  // namespace

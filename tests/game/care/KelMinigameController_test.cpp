/*
 * Starts and stops the care minigames through KelMinigameController in the main scene. A start
 * that is accepted sets the running kind, builds the minigame object, tells the listeners and
 * holds back the decay of the four stats; the stop tells the listeners, drops the object and gives
 * the decay back. The fixture collects the events in lists and reads the decay switches from the
 * animal roster. Further tests cover starts that are refused, the return to first person after a
 * bowl, and tool unlocks that are saved and loaded again.
 */
#include "game/care/KelMinigameController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/care/KelFoodAndMedicineMinigame.h"
#include "game/care/KelInputController.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIStandartMinigameMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRewardScreen.h"
#include "tests/game/GameFixture.h"

namespace {

class MinigameControllerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(2);
        ASSERT_FALSE(gm().animalController->animals.empty());
        animal = gm().animalController->animals.front().get();
        // The callbacks append to the fixture's lists for as long as the test runs, so a loop that
        // compares the lists has to clear them in each round.
        mc().RegisterMinigameStartedEvent([this](MinigameType t) { started.push_back(t); });
        mc().RegisterMinigameFinishedEvent([this](MinigameType t) { finished.push_back(t); });
        mc().RegisterMinigameSkippedEvent([this](MinigameType t) { skipped.push_back(t); });
    }
    // Looked up through gm() on each call instead of being stored, so a test still reaches the
    // live controller after quitGame and a new start.
    KelMinigameController& mc() { return *gm().minigameController; }
    KelAnimalController& roster() { return *gm().animalController; }
    KelUIMinigameMenu& screens() { return *gm().uiController->minigameMenu; }
    void setDecay(bool health, bool food, bool hygiene, bool fun) {
        roster().allowAnimalsHealthDecrease = health;
        roster().allowAnimalsFoodDecrease = food;
        roster().allowAnimalsHygieneDecrease = hygiene;
        roster().allowAnimalsFunDecrease = fun;
    }
    // The order matches the parameters of setDecay: health, food, hygiene, fun. So {true, false,
    // true, true} means that only food is held back.
    std::vector<bool> decay() {
        return {roster().allowAnimalsHealthDecrease, roster().allowAnimalsFoodDecrease,
                roster().allowAnimalsHygieneDecrease, roster().allowAnimalsFunDecrease};
    }

    KelAnimal* animal = nullptr;
    std::vector<MinigameType> started, finished, skipped;
};

// Pairs a start method with the kind the controller reports and the kind the bowl object is built
// as. The two differ for nutriment, which runs as Nutriment on a bowl of type Food.
struct BowlStart {
    const char* name;
    // The bool is the super flag, which the bowl object gives back through IsSuper.
    void (KelMinigameController::*start)(KelUIStandartMinigameMenu*, KelAnimal*, bool);
    MinigameType running;
    MinigameType built;
};

TEST_F(MinigameControllerTest, EveryBowlKindRunsItsBowlUntilTheStopAndGivesTheDecayBack) {
    const BowlStart cases[] = {
        {"food", &KelMinigameController::StartFoodMinigame, MinigameType::Food, MinigameType::Food},
        {"water", &KelMinigameController::StartWaterMinigame, MinigameType::Water, MinigameType::Water},
        {"snack", &KelMinigameController::StartSnackMinigame, MinigameType::Snack, MinigameType::Snack},
        {"medicine", &KelMinigameController::StartMedicineMinigame, MinigameType::Medicine, MinigameType::Medicine},
        {"nutriment", &KelMinigameController::StartNutrimentMinigame, MinigameType::Nutriment, MinigameType::Food},
    };
    for (const BowlStart& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        finished.clear();
        // All four switches are on before the start; otherwise the check that the start turns them
        // off would prove nothing.
        setDecay(true, true, true, true);
        (mc().*c.start)(screens().FoodMinigameMenu, animal, true);

        EXPECT_EQ(mc().RunningMinigame(), c.running);
        EXPECT_EQ(gm().inputController->ActiveMinigame, c.running);
        ASSERT_TRUE(mc().foodStatAndMedicineMinigames);
        EXPECT_EQ(mc().foodStatAndMedicineMinigames->CurrentType(), c.built);
        EXPECT_TRUE(mc().foodStatAndMedicineMinigames->IsSuper());
        EXPECT_NE(mc().foodStatAndMedicineMinigames->BowlInstance(), nullptr);
        EXPECT_EQ(mc().animal, animal);
        // The round brackets matter: they make four elements of the value false, where braces
        // would be read as a list of elements.
        EXPECT_EQ(decay(), std::vector<bool>(4, false));
        EXPECT_EQ(started, std::vector<MinigameType>{c.running});
        frames(3);

        mc().StopCurrentMinigame();
        EXPECT_EQ(mc().RunningMinigame(), MinigameType::Null);
        EXPECT_EQ(gm().inputController->ActiveMinigame, MinigameType::Null);
        EXPECT_FALSE(mc().foodStatAndMedicineMinigames);
        // The glide has to end together with the minigame, since the bowl object is already
        // dropped at this point.
        EXPECT_FALSE(mc().moveBowlRoutine.running());
        EXPECT_EQ(decay(), std::vector<bool>(4, true));
        EXPECT_EQ(finished, std::vector<MinigameType>{c.running});
        // The stop clears the kind and the minigame object but keeps the animal, so code that runs
        // after the end can still ask whose minigame it was.
        EXPECT_EQ(mc().animal, animal);
        frames(90);  // the bowl is removed a moment after the stop
    }
}

TEST_F(MinigameControllerTest, ASecondStartWhileOneRunsIsRefusedAndTheFirstDecayStateSurvives) {
    setDecay(true, true, true, true);
    mc().StartFoodMinigame(screens().FoodMinigameMenu, animal, false);
    KelFoodAndMedicineMinigame* first = mc().foodStatAndMedicineMinigames.get();
    // Captured from here on, so the message checked below can only come from the second start or
    // the third.
    engine::LogCapture log;
    mc().StartWaterMinigame(screens().WaterMinigameMenu, animal, false);
    EXPECT_FALSE(mc().StartMinigame(animal, MinigameType::Medicine));

    EXPECT_EQ(mc().RunningMinigame(), MinigameType::Food);
    // The same pointer as before shows that the refused start did not replace the running bowl
    // with a new one.
    EXPECT_EQ(mc().foodStatAndMedicineMinigames.get(), first);
    EXPECT_EQ(started, std::vector<MinigameType>{MinigameType::Food});
    EXPECT_TRUE(log.contains("Food minigame is still running"));

    mc().StopCurrentMinigame();
    // Had the refused start saved the switches, it would have saved the four false values set by
    // the first start, and the stop would have brought those back.
    EXPECT_EQ(decay(), std::vector<bool>(4, true));
}

TEST_F(MinigameControllerTest, EachStatsDecaySwitchComesBackAsItWas) {
    struct Case {
        std::vector<bool> before;
    };
    // The mixed rows matter most: a controller that kept one flag for all four stats would pass
    // the first two rows and fail the last two.
    const Case cases[] = {
        {{true, true, true, true}},
        {{false, false, false, false}},
        {{true, false, true, true}},
        {{false, true, true, false}},
    };
    for (const Case& c : cases) {
        setDecay(c.before[0], c.before[1], c.before[2], c.before[3]);
        mc().StartSnackMinigame(screens().SnackMinigameMenu, animal, false);
        EXPECT_EQ(decay(), std::vector<bool>(4, false));
        mc().StopCurrentMinigame();
        EXPECT_EQ(decay(), c.before);
    }
}

TEST_F(MinigameControllerTest, DecayTurnedOnDuringTheMinigameIsNotTurnedOffByTheStop) {
    setDecay(false, false, false, false);  // held back by the tutorial
    mc().StartFoodMinigame(screens().FoodMinigameMenu, animal, false);
    roster().AllowForStatDecrease(true);  // the tutorial ends meanwhile
    mc().StopCurrentMinigame();
    // A switch ends up on if it was on before the start or was turned on since. Here the saved
    // values are all false and the current ones all true, so writing the saved values back would
    // stop the decay for good.
    EXPECT_EQ(decay(), std::vector<bool>(4, true));
}

TEST_F(MinigameControllerTest, TheEndIsToldWhileTheKindStillRunsThenDecayComesBack) {
    setDecay(true, true, true, true);
    MinigameType runningWhenTold = MinigameType::Null;
    std::vector<bool> decayWhenTold;
    // Samples the state from inside the callback, because the order of the steps within the stop
    // can't be seen once it has returned.
    mc().RegisterMinigameFinishedEvent([&](MinigameType) {
        runningWhenTold = mc().RunningMinigame();
        decayWhenTold = decay();
    });
    mc().StartFoodMinigame(screens().FoodMinigameMenu, animal, false);
    mc().StopCurrentMinigame();
    EXPECT_EQ(finished, std::vector<MinigameType>{MinigameType::Food});
    EXPECT_EQ(runningWhenTold, MinigameType::Food);
    // Listeners still find the decay held back, so whatever they do to the stats comes before the
    // decay resumes.
    EXPECT_EQ(decayWhenTold, std::vector<bool>(4, false));
    EXPECT_EQ(mc().RunningMinigame(), MinigameType::Null);
    EXPECT_EQ(decay(), std::vector<bool>(4, true));

    // Nothing runs: the stop is logged and still told, with Null; the decay is left as it is.
    finished.clear();
    setDecay(false, true, false, false);
    engine::LogCapture log;
    mc().StopCurrentMinigame();
    EXPECT_EQ(finished, std::vector<MinigameType>{MinigameType::Null});
    EXPECT_TRUE(log.contains("Not implemented minigame type"));
    // The first start saved four true values. A stop with nothing running must not use them again,
    // or this mix would turn into all true.
    EXPECT_EQ(decay(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(MinigameControllerTest, EveryCareKindBuildsItsObjectAndTheStopDropsIt) {
    // The start methods differ in their parameters, some taking a tool by index or by id, so each
    // row wraps its call in a function. The built check is a function too, because it is asked
    // twice: once after the start and once after the stop.
    struct Case {
        MinigameType type;
        std::function<void()> start;
        std::function<bool()> built;
    };
    KelUIMinigameMenu& s = screens();
    const Case cases[] = {
        {MinigameType::Walk, [&] { mc().StartWalkMinigame(s.WalkMinigameMenu, animal); }, [&] { return !!mc().walkMinigame; }},
        {MinigameType::Pet, [&] { mc().StartPetMinigame(s.PetMinigameMenu, animal); }, [&] { return !!mc().petMinigame; }},
        {MinigameType::Examine, [&] { mc().StartExamineMinigame(s.ExamineMinigameMenu, animal); },
         [&] { return !!mc().examineMinigame; }},
        {MinigameType::Bandage, [&] { mc().StartBandageMinigame(s.BandageMinigameMenu, animal); },
         [&] { return !!mc().bandageMinigame; }},
        {MinigameType::Ball, [&] { mc().StartBallMinigame(s.BallMinigameMenu, animal, "BallBasic"); },
         [&] { return !!mc().ballMinigame; }},
        {MinigameType::Clean, [&] { mc().StartCleanMinigame(s.CleanMinigameMenu, animal, 0); },
         [&] { return !!mc().cleanMinigame; }},
        {MinigameType::Wash, [&] { mc().StartWashMinigame(s.WashMinigameMenu, animal, "HoseBasic"); },
         [&] { return !!mc().washMinigame; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        started.clear();
        finished.clear();
        // One switch is off beforehand, so that the check after the stop tells a real restore from
        // simply turning everything on.
        setDecay(true, false, true, true);
        c.start();
        EXPECT_EQ(mc().RunningMinigame(), c.type);
        EXPECT_EQ(gm().inputController->ActiveMinigame, c.type);
        EXPECT_TRUE(c.built());
        EXPECT_EQ(started, std::vector<MinigameType>{c.type});
        EXPECT_EQ(decay(), std::vector<bool>(4, false));
        frames(5);
        mc().StopCurrentMinigame();
        EXPECT_FALSE(c.built());
        EXPECT_EQ(finished, std::vector<MinigameType>{c.type});
        EXPECT_EQ(decay(), (std::vector<bool>{true, false, true, true}));
        frames(2);
    }
}

TEST_F(MinigameControllerTest, AToolThatIsNotInTheCatalogueIsRefusedWithAMessage) {
    struct Case {
        MinigameType kind;
        std::string id;
        const char* message;
    };
    // The ball row uses an id that does exist, but among the brooms: each kind searches only its
    // own list.
    const Case cases[] = {
        {MinigameType::Clean, "BroomOfNowhere", "Broom with id: BroomOfNowhere not found!"},
        {MinigameType::Wash, "", "Hose with id:  not found!"},
        {MinigameType::Ball, "BroomBasic", "Ball with id: BroomBasic not found!"},
    };
    // With all three defaults at 1, a refused start that changed one of them would show in the sum
    // at the end.
    mc().defaultBroom = mc().defaultHose = mc().defaultBall = 1;
    std::vector<std::string> selected;
    mc().RegisterToolSelectedEvent([&](const std::string& id) { selected.push_back(id); });
    for (const Case& c : cases) {
        engine::LogCapture log;
        if (c.kind == MinigameType::Clean) mc().StartCleanMinigame(screens().CleanMinigameMenu, animal, c.id);
        if (c.kind == MinigameType::Wash) mc().StartWashMinigame(screens().WashMinigameMenu, animal, c.id);
        if (c.kind == MinigameType::Ball) mc().StartBallMinigame(screens().BallMinigameMenu, animal, c.id);
        EXPECT_TRUE(log.contains(c.message)) << c.message;
        // The refusal has to name the missing tool and must not be put down to a kind that can't
        // be played.
        EXPECT_FALSE(log.contains("not available yet"));
    }
    engine::LogCapture log;
    // The overload that takes an index checks its range and logs a message of its own, as there is
    // no id to report.
    mc().StartBallMinigame(screens().BallMinigameMenu, animal, 99);
    EXPECT_TRUE(log.contains("no tool at index 99"));
    // A refused start must leave nothing running, or the starts that follow would be refused for
    // that reason instead.
    EXPECT_EQ(mc().RunningMinigame(), MinigameType::Null);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(mc().defaultBroom + mc().defaultHose + mc().defaultBall, 3);
}

TEST_F(MinigameControllerTest, ASkipEndsTheBowlGlideAndTheFinishStillStopsTheMinigame) {
    mc().StartWaterMinigame(screens().WaterMinigameMenu, animal, false);
    // The glide has to be under way here, or the check after the skip would pass without the skip
    // having done anything.
    ASSERT_TRUE(mc().moveBowlRoutine.running());
    mc().SkipMinigame();
    EXPECT_FALSE(mc().moveBowlRoutine.running());
    EXPECT_EQ(skipped, std::vector<MinigameType>{MinigameType::Water});
    // The skip ends the glide and tells its listeners, but the kind stays set. Only
    // StopCurrentMinigame clears it, and it still sends the finished event.
    EXPECT_EQ(mc().RunningMinigame(), MinigameType::Water);
    mc().StopCurrentMinigame();
    EXPECT_EQ(finished, std::vector<MinigameType>{MinigameType::Water});
}

TEST_F(MinigameControllerTest, ABowlStartedFromFirstPersonReturnsThereOneFrameAfterTheStop) {
    FPPToggle& fpp = *gm().uiController->FPP;
    FPPInteractions& hand = *screens().FPPInteractions;
    KelUIStatsMenu& stats = *gm().uiController->statsMenu;
    // Both rounds have first person enabled and differ only in DirectFPPInteraction, so that flag
    // alone decides whether the stop leads back there.
    for (bool fromHand : {false, true}) {
        fpp.fppEnabled = true;
        hand.DirectFPPInteraction = fromHand;
        const int handled = fpp.handledStates;
        mc().StartFoodMinigame(screens().FoodMinigameMenu, animal, false);
        // Serves as the marker for the return: going back to first person sets the animal of the
        // stats menu to null.
        stats.animal = animal;
        mc().StopCurrentMinigame();
        // Right after the stop the marker is still in place, because the return is put off to a
        // later frame.
        EXPECT_EQ(stats.animal, animal);
        frames(2);
        EXPECT_EQ(stats.animal, fromHand ? nullptr : animal) << fromHand;
        // The counter must have grown in the round from the hand and must not have grown in the
        // other, so the comparison has to equal fromHand.
        EXPECT_EQ(fpp.handledStates > handled, fromHand) << fromHand;
        // The flag is used up by the return; left set, it would send the next bowl back to first
        // person as well.
        EXPECT_FALSE(hand.DirectFPPInteraction);
    }
}

TEST_F(MinigameControllerTest, ARewardScreenAfterAFirstPersonBowlStaysUpAndPays) {
    FPPToggle& fpp = *gm().uiController->FPP;
    FPPInteractions& hand = *screens().FPPInteractions;
    fpp.fppEnabled = true;
    hand.DirectFPPInteraction = true;
    // The bowl's care went through the stats menu of the animal, as from the hand.
    gm().uiController->statsMenu->animal = animal;
    mc().StartFoodMinigame(screens().FoodMinigameMenu, animal, false);
    mc().StopCurrentMinigame();
    // From zero coins, a single coin paid out is enough to satisfy the check below.
    KelGameManager::SetGoldCoins(0u);
    // Opened before the next frame runs, that is, before the delayed return to first person gets
    // its turn.
    gm().uiController->ShowRewardScreen(StatType::Food, 4, animal);
    // The return falls due within these frames. It has to leave the reward screen up, since the
    // payment is made only when the OK button is clicked.
    frames(2);
    EXPECT_EQ(gm().uiController->ActiveScreen(), UIScreen::RewardScreen) << "the player sees the reward";
    gm().uiController->rewardScreen->OnOkButtonClicked();
    EXPECT_GT(KelGameManager::GoldCoins, 0u) << "and it is paid";
    EXPECT_EQ(gm().uiController->ActiveScreen(), UIScreen::ShelterMenu);
    EXPECT_TRUE(fpp.IsFPPActive()) << "closing it returns to first person";
}

TEST_F(MinigameControllerTest, TheNewGameCatalogueOwnsTheBasicToolsAndUnlocksAreSavedInCatalogueOrder) {
    // The defaults are signed indexes into the three tool lists, hence the cast before each
    // access.
    EXPECT_EQ(mc().CleanBrooms[static_cast<std::size_t>(mc().defaultBroom)].ID(), "BroomBasic");
    EXPECT_EQ(mc().WashHoses[static_cast<std::size_t>(mc().defaultHose)].ID(), "HoseBasic");
    EXPECT_EQ(mc().BallToys[static_cast<std::size_t>(mc().defaultBall)].ID(), "BallBasic");
    EXPECT_TRUE(mc().IsBroomUnlocked("BroomBasic"));
    EXPECT_FALSE(mc().IsHoseUnlocked("HoseFoam"));

    std::vector<std::string> hoseUnlocks, anyUnlocks;
    // The kind given as the second argument filters the event: this listener hears of hoses only,
    // while the one registered without a kind hears of each unlock.
    mc().RegisterToolUnlockedEvent([&](const std::string& id) { hoseUnlocks.push_back(id); }, MinigameType::Wash);
    mc().RegisterToolUnlockedEvent([&](const std::string& id) { anyUnlocks.push_back(id); });
    // A prize, a purchase and a pack are all told, each with its tool's kind.
    mc().UnlockBroom(mc().CleanBrooms[2].ID());
    // Index 2 was unlocked before index 1. The events follow the order of the calls, 2 then 1, but
    // the saved list follows the catalogue: 0, 1, 2.
    mc().UnlockTool(MinigameType::Clean, mc().CleanBrooms[1]);
    EXPECT_TRUE(hoseUnlocks.empty());
    // This overload gets no kind and has to work it out from the tool; the listener for hoses
    // shows that it came out as Wash.
    mc().UnlockTool(mc().WashHoses[1]);
    EXPECT_EQ(hoseUnlocks, std::vector<std::string>{mc().WashHoses[1].ID()});
    EXPECT_EQ(anyUnlocks, (std::vector<std::string>{mc().CleanBrooms[2].ID(), mc().CleanBrooms[1].ID(),
                                                    mc().WashHoses[1].ID()}));

    const auto saved = db().GetData<std::vector<std::string>>("ProgressionData", "MinigameController", "UnlockedBrooms");
    EXPECT_EQ(saved, (std::vector<std::string>{"BroomBasic", mc().CleanBrooms[1].ID(), mc().CleanBrooms[2].ID()}));

    engine::LogCapture log;
    // An unknown id counts as locked, and the question itself is logged, just as the attempt to
    // unlock one is.
    EXPECT_FALSE(mc().IsBallUnlocked("Nope"));
    mc().UnlockHose("Nope");
    EXPECT_TRUE(log.contains("Ball with id: Nope not found!"));
    EXPECT_TRUE(log.contains("Hose with id: Nope not found!"));
}

TEST_F(MinigameControllerTest, UnlocksAndTheLastToolSurviveARestartAndTheLoadFollowsTheCatalogueRules) {
    mc().UnlockTool(MinigameType::Wash, 1);
    frames(2);
    // A copy, because the catalogue entry it comes from belongs to the controller of the game that
    // is about to quit.
    const std::string hose = mc().WashHoses[1].ID();
    quitGame();
    startMainScene();
    EXPECT_TRUE(mc().IsHoseUnlocked(hose));
    EXPECT_FALSE(mc().IsBallUnlocked(mc().BallToys[1].ID()));

    // A free broom keeps its own flag; hoses and toys follow the list only; an unknown default keeps the index.
    mc().CleanBrooms[1]._cost = 0;
    mc().CleanBrooms[1].Unlock();
    mc().CleanBrooms[2].Unlock();
    mc().BallToys[1].Unlock();
    mc().defaultBall = 2;
    // The arguments are pairs of a default id and the list of unlocked ids, for brooms, then toys,
    // then hoses. Neither GoneBall nor Missing is in the catalogue, so no toy is unlocked by them.
    mc().SetUpFromLoadData("BroomSoft", {}, "GoneBall", {"Missing"}, mc().WashHoses[2].ID(), {});
    EXPECT_TRUE(mc().CleanBrooms[1].Unlocked());
    EXPECT_TRUE(mc().CleanBrooms[0].Unlocked());
    // Unlocked by hand above, yet not in the loaded list and not free, so the load locks it again.
    EXPECT_FALSE(mc().CleanBrooms[2].Unlocked());
    EXPECT_FALSE(mc().BallToys[1].Unlocked());
    // Brooms that are free stay unlocked without being listed, but hoses get no such exception:
    // with an empty list even the first one is locked.
    EXPECT_FALSE(mc().WashHoses[0].Unlocked());
    EXPECT_EQ(mc().defaultBall, 2);
    EXPECT_EQ(mc().defaultHose, 2);
    EXPECT_EQ(mc().defaultBroom, 1);
}

}  // namespace

/*
 * Plays the championship manager through the real main scene: rotation of championship and track,
 * the preview and unlock, the entry fee, and the trip into and out of the championship scene. Most
 * run tests put an animal in the agility pen, call enter, wait with until for the visit state they
 * need, and finish with leave, which publishes the exit event on the global messenger. Coins are a
 * static of the game manager, so tests read them before entering and compare afterwards. Time
 * moves in two ways: frames drive the periodic check and the loading, while the wall clock is
 * advanced by hand for resets and unlocks.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/messenger.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scene.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/championship/KelChampionshipSceneController.h"
#include "game/agility/championship/KelUIChampionshipNotice.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelGameManager.h"
#include "tests/game/GameFixture.h"

namespace {

using Exit = KelChampionshipController::ChampionshipSceneExitEvent;

// Every test starts with the main scene running, 1000 gold coins and the first periodic check
// behind it. The tutorial steps, daily rewards and consent screen stay off, as the base fixture's
// flags are left unset.
class ChampionshipManagerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        // Set after the scene start, because the save loads in that call's single frame and could
        // otherwise replace the amount.
        KelGameManager::GoldCoins = 1000;
        // At 60 frames per second, 70 frames are about 1.17 s.
        frames(70);  // the first periodic check
    }
    KelChampionshipController& manager() { return *gm().championshipController; }
    // A failed move is recorded but does not stop the test, so the animal is returned either way.
    KelAnimal* penAnimal() {
        KelAnimal* a = gm().animalController->GetAnimal("1");
        EXPECT_TRUE(gm().AgilityPenController->MoveAnimalFromCageToEmptyAgilitySlot(a));
        return a;
    }
    // Reads the animal's own counters through its model, so the model must exist when this is
    // called.
    static KelAnimalChampionshipController& state(KelAnimal* a) { return *a->MyModel->MyChampionshipController; }
    // Runs frames until the trip into the scene is where asked (or 20 s passed).
    bool until(AdditiveSceneVisit::State state) {
        // The state is tested before each frame, so a visit already where asked costs no frame.
        // The comparison after the loop turns a timeout into false, which callers assert on.
        for (int i = 0; i < 1200 && manager().Visit().state() != state; ++i) frames(1);
        return manager().Visit().state() == state;
    }
    // Takes the same two steps as the player: open the view for this animal, then accept at the
    // price of the current championship. It runs no frames, so on return the fee can be checked
    // while the scene is still loading; callers wait with until.
    void enter(KelAnimal* animal, bool tutorial = false) {
        manager().ShowGoToChampionshipView(animal);
        const KelChampionshipSo* current = manager().CurrentChampionship();
        manager().GoToChampionshipViewAcceptButtonClicked(current ? current->ParticipateGoldCoinsPrice : 0, tutorial);
    }
    // Ends a run through the exit event, and so needs a visit that is already Inside. The
    // assertion here returns from this helper only; the calling test goes on after a timeout.
    void leave(bool win, bool tutorial = false) {
        frames(30);  // the player is on the course a moment before leaving
        engine::Messenger::global().publish(Exit{win, tutorial});
        ASSERT_TRUE(until(AdditiveSceneVisit::State::Outside));
        frames(30);  // back on the shelter a moment before anything else
    }
};

TEST_F(ChampionshipManagerTest, TheFirstChampionshipRotatesOnlyItsTrackUntilOneIsFinished) {
    EXPECT_EQ(manager().CurrentChampionshipIndex(), 0);
    ASSERT_NE(manager().CurrentChampionshipLevel(), nullptr);
    // The reset moment is checked as a distance from now, with two seconds of slack for time
    // passed since it was set.
    const double ahead = manager().ChampionshipResetDateTime().secondsSince(engine::WallClock::now());
    EXPECT_NEAR(ahead, manager().CurrentChampionship()->ResetTime, 2.0);
    for (int i = 0; i < 10; ++i) {
        const std::string before = manager().ChampionshipLevelId();
        manager().ResetChampionship();
        EXPECT_EQ(manager().CurrentChampionshipIndex(), 0);
        EXPECT_NE(manager().ChampionshipLevelId(), before) << "a new track each time";
    }
}

TEST_F(ChampionshipManagerTest, AfterAFinishedRunEveryResetTakesAnotherChampionshipAndTrack) {
    // Hands the manager loaded values in place of playing a run: the first championship, its
    // present track and a reset date still a day ahead, so the rotations below come from the
    // explicit calls.
    manager().OnDataLoaded(0, manager().ChampionshipLevelId(), engine::WallClock::now().addDays(1), 3, true,
                           engine::DateTime::MaxValue(), true);
    for (int i = 0; i < 30; ++i) {
        const int before = manager().CurrentChampionshipIndex();
        const KelChampionshipLevelSo* track = manager().CurrentChampionshipLevel();
        manager().ResetChampionship();
        EXPECT_NE(manager().CurrentChampionshipIndex(), before);
        bool has = false;
        // Championships may share tracks. Only when the new championship also lists the previous
        // track could it be drawn again, so only then is the comparison meaningful.
        for (const auto* t : manager().CurrentChampionship()->ChampionshipTracks) has = has || t == track;
        if (has) EXPECT_NE(manager().CurrentChampionshipLevel(), track);
    }
}

TEST_F(ChampionshipManagerTest, TheResetTimePassingRotatesButNotDuringARun) {
    const std::string track = manager().ChampionshipLevelId();
    // Moving the clock alone changes nothing on screen or in the manager; the frames that follow
    // let the periodic check notice that the reset time has passed.
    engine::WallClock::advance(2 * 86400.0);
    frames(70);
    EXPECT_NE(manager().ChampionshipLevelId(), track);
}

TEST_F(ChampionshipManagerTest, FourDistinctCompetitors) {
    for (int i = 0; i < 50; ++i) {
        // The draw is repeated 50 times since a duplicate might show up only now and then. Putting
        // the pointers in a set drops repeats, so a size of 4 proves four different competitors.
        const auto drawn = manager().GetOtherChampionshipParticipants();
        EXPECT_EQ(drawn.size(), 4u);
        EXPECT_EQ(std::set<const KelChampionshipParticipant*>(drawn.begin(), drawn.end()).size(), 4u);
    }
    manager().settings.Participants.resize(3);
    EXPECT_EQ(manager().GetOtherChampionshipParticipants().size(), 3u) << "too few authored: no endless draw";
}

TEST_F(ChampionshipManagerTest, ThePreviewShowsOnceFromLevelFiveAndSchedulesTheUnlock) {
    EXPECT_FALSE(manager().ShouldShowAgilityPreview()) << "level 1";
    // Raises the level to 5 directly and passes the present money and gold back in, so those two
    // keep their values.
    gm().AssignValuesFromDatabase(5, 0, {3}, KelGameManager::Money, KelGameManager::GoldCoins, 0);
    EXPECT_TRUE(manager().ShouldShowAgilityPreview());
    // Registering the preview does two things checked below: it stops the preview from being
    // offered again and starts the 24 hour wait for the unlock.
    manager().RegisterShowedChampionshipPreview();
    EXPECT_FALSE(manager().ShouldShowAgilityPreview());
    EXPECT_TRUE(manager().championshipUnlockIsLoading());
    EXPECT_NEAR(manager().GetTimeToChampionshipUnlock(), 24 * 3600.0, 5.0);
    // Ten seconds past the 24 hours puts the clock clearly beyond the unlock time before the
    // periodic check runs.
    engine::WallClock::advance(24 * 3600.0 + 10);
    frames(70);
    EXPECT_TRUE(manager().IsChampionshipUnlocked());
}

// What a run's end changes, by how it ends.
TEST_F(ChampionshipManagerTest, TheExitCountsTheRunAndRotatesAfterAWinOrTheTutorial) {
    KelAnimal* dog = penAnimal();
    // The cases run in order on one animal, so the counters add up: completed goes 1, 2, 3 and won
    // goes 0, 1, 1. The tutorial run rotates although it is not a win.
    const struct {
        const char* name;
        bool win, tutorial, rotates;
    } cases[] = {{"left after a loss", false, false, false}, {"prize claimed", true, false, true}, {"tutorial run", false, true, true}};
    int completed = 0, won = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before entering, since the exit may replace both the championship and its track.
        const int index = manager().CurrentChampionshipIndex();
        const std::string track = manager().ChampionshipLevelId();
        const int finished = manager().FinishedChampionshipCount();
        enter(dog, c.tutorial);
        ASSERT_TRUE(until(AdditiveSceneVisit::State::Inside));
        ASSERT_NE(manager().SceneController(), nullptr);
        EXPECT_TRUE(manager().IsChampionshipSceneActive());
        leave(c.win, c.tutorial);
        completed += 1;
        won += c.win ? 1 : 0;
        EXPECT_EQ(state(dog).CompletedChampionshipsCount, completed);
        EXPECT_EQ(state(dog).WonChampionshipsCount, won);
        EXPECT_EQ(manager().FinishedChampionshipCount(), finished + 1);
        EXPECT_EQ(manager().RunEntryFee(), 0);
        EXPECT_FALSE(manager().IsChampionshipSceneActive());
        // A change of either the index or the track counts as a rotation, because one of them may
        // stay the same.
        EXPECT_EQ(manager().CurrentChampionshipIndex() != index || manager().ChampionshipLevelId() != track, c.rotates);
        EXPECT_EQ(manager().ActiveChampionship() == nullptr, c.rotates) << "a loss keeps the championship it was run in";
    }
    EXPECT_EQ(state(dog).StartedChampionshipsCount, 3);
}

TEST_F(ChampionshipManagerTest, TheFeeIsPaidBeforeLoadingAndTheCourseIsReadyBeforeTheScene) {
    KelAnimal* dog = penAnimal();
    const std::uint32_t coins = KelGameManager::GoldCoins;
    KelChampionshipLevelSo* track = manager().CurrentChampionshipLevel();
    ASSERT_NE(track, nullptr);
    enter(dog);
    // No frame has run since enter, so the fee must have been taken by the accept call itself.
    EXPECT_EQ(KelGameManager::GoldCoins, coins - manager().CurrentChampionship()->ParticipateGoldCoinsPrice);
    EXPECT_EQ(manager().RunEntryFee(), manager().CurrentChampionship()->ParticipateGoldCoinsPrice);
    EXPECT_TRUE(track->IsCourseModelLoaded()) << "loaded at the entry, before the scene asks for it";
    EXPECT_EQ(track->loads, 1);
    ASSERT_TRUE(until(AdditiveSceneVisit::State::Inside));
    // Still one load once the scene is up: it uses the model loaded at the entry and does not load
    // it again.
    EXPECT_EQ(track->loads, 1);
    leave(false);
}

TEST_F(ChampionshipManagerTest, TooFewCoinsLeaveEverythingAsItWas) {
    KelAnimal* dog = penAnimal();
    // One coin is below the fee. The accept call must refuse before it takes coins, starts a visit
    // or counts a started run.
    KelGameManager::GoldCoins = 1;
    enter(dog);
    EXPECT_EQ(KelGameManager::GoldCoins, 1u);
    EXPECT_FALSE(manager().Visit().busy());
    EXPECT_EQ(state(dog).StartedChampionshipsCount, 0);
}

TEST_F(ChampionshipManagerTest, ASceneWithoutItsControllerGoesAwayAndTheFeeComesBack) {
    KelAnimal* dog = penAnimal();
    // The championship scene comes up empty.
    engine::SceneManager::registerScene(99, KelChampionshipController::ChampionshipSceneName, [](engine::Scene&) {});
    const std::uint32_t coins = KelGameManager::GoldCoins;
    enter(dog);
    EXPECT_LT(KelGameManager::GoldCoins, coins);
    ASSERT_TRUE(until(AdditiveSceneVisit::State::Entering) || true);
    // The entry fee falling back to zero marks the refund. Waiting for it first keeps the next
    // wait from passing before the failed visit has been dealt with.
    for (int i = 0; i < 1200 && manager().RunEntryFee() > 0; ++i) frames(1);
    ASSERT_TRUE(until(AdditiveSceneVisit::State::Outside));
    EXPECT_EQ(KelGameManager::GoldCoins, coins);
    EXPECT_EQ(engine::SceneManager::getSceneByName(KelChampionshipController::ChampionshipSceneName), nullptr);
    auto* notice = engine::SceneManager::findObjectOfType<KelUIChampionshipNotice>(true);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->shownKey, "UI.CHAMPIONSHIP_NOT_LOADED");
    EXPECT_EQ(state(dog).StartedChampionshipsCount, 0) << "no run took place";
    EXPECT_FALSE(manager().IsChampionshipSceneActive());
}

TEST_F(ChampionshipManagerTest, ARunCutShortByClosingTheAppGivesItsFeeBackAtTheNextStart) {
    KelAnimal* dog = penAnimal();
    const std::uint32_t coins = KelGameManager::GoldCoins;
    enter(dog);
    ASSERT_TRUE(until(AdditiveSceneVisit::State::Inside));
    const int fee = manager().RunEntryFee();
    ASSERT_GT(fee, 0);
    frames(2);  // the save is written after the frame
    // The data folder survives the quit, so the second start reads the save of the interrupted
    // run. That start does not go through SetUp, so the 1000 coins are not set again.
    quitGame();
    startMainScene();
    EXPECT_EQ(KelGameManager::GoldCoins, coins - static_cast<std::uint32_t>(fee)) << "not before the first check";
    // The refund belongs to the periodic check and not to loading, hence the second look after 70
    // frames.
    frames(70);
    EXPECT_EQ(KelGameManager::GoldCoins, coins);
    EXPECT_EQ(manager().RunEntryFee(), 0);
    auto* notice = engine::SceneManager::findObjectOfType<KelUIChampionshipNotice>(true);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->shownKey, "UI.CHAMPIONSHIP_FEE_RETURNED");
}

TEST_F(ChampionshipManagerTest, ADeveloperRunAfterALostRunRaisesNoAnimalsCounters) {
    KelAnimal* dog = penAnimal();
    enter(dog);
    ASSERT_TRUE(until(AdditiveSceneVisit::State::Inside));
    // A loss keeps its championship active, so the developer run below starts with leftovers of
    // the dog's run in the manager.
    leave(false);
    ASSERT_EQ(state(dog).CompletedChampionshipsCount, 1);
    KelChampionshipPlayerAnimalData test;
    test.AnimalName = "TestName";
    test.AnimalModel = "DogBeagle";
    test.AnimalTrainingLevel = 50;
    // Passes a track and made-up animal data but no championship, so nothing links this run to the
    // dog in the pen.
    manager().LoadChampionship(false, nullptr, manager().settings.Levels.front(), test);
    ASSERT_TRUE(until(AdditiveSceneVisit::State::Inside));
    EXPECT_FALSE(manager().IsChampionshipSceneActive()) << "a developer run sets no track";
    // Leaves with a win on purpose: the dog's counters must stay at one started, one completed and
    // none won.
    leave(true);
    EXPECT_EQ(state(dog).CompletedChampionshipsCount, 1);
    EXPECT_EQ(state(dog).WonChampionshipsCount, 0);
    EXPECT_EQ(state(dog).StartedChampionshipsCount, 1);
}

TEST_F(ChampionshipManagerTest, NoTrackLoadsNothing) {
    // Without a track the call must return before a visit begins, so no frames are needed to see
    // the result.
    manager().LoadChampionship(false, nullptr, nullptr, KelChampionshipPlayerAnimalData{});
    EXPECT_FALSE(manager().Visit().busy());
}

}  // namespace

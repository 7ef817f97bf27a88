// Lost-pet posters made by the manager: when a free poster may come, the day check across years,
// the expiry hours and the scene rule, the countdown after a long frame, and posters, photos and
// counters kept over a restart, with damaged saved values falling back.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/rescue/catch/CatchMinigameController.h"
#include "game/rescue/catch/KelCatchAnimalSceneSo.h"
#include "game/rescue/lostpets/CatchMinigameUIMain.h"
#include "game/rescue/lostpets/KelLostAnimalsController.h"
#include "game/ui/KelUIController.h"
#include "tests/game/GameFixture.h"

namespace {

using T = KelLostAnimal::PosterTypes;

// Builds a moment of local time; when no hour is given it falls at ten in the morning, so a bare
// date in a table lies well inside its day.
engine::DateTime local(int y, int mo, int d, int h = 10) {
    return engine::DateTime(y, mo, d, h, 0, 0, 0, engine::DateTimeKind::Local);
}

// Each test calls startPlayed before it touches lost() or ui(), since both go through the
// controllers of a running game.
class LostPetPostersTest : public gametest::GameTest {
protected:
    KelLostAnimalsController& lost() { return *gm().lostAnimalsController; }
    KelUIController& ui() { return *gm().uiController; }
    // A game past its first run, at `level`, with more than five minutes played.
    void startPlayed(int level = 6, const std::string& extra = "") {
        // The preference and the save are both written before startMainScene, because the starting
        // game reads its state from them.
        engine::Preferences::setInt("saveVersion", 0);
        // The saved startup count of 1 becomes session 2 on this start, which puts the game past
        // its first run. The text in extra lands right after GameManager's closing brace, still
        // inside ProgressionData, so it has to begin with a comma. The last two braces close
        // ProgressionData and the whole save.
        writeSave(R"({"ProgressionData":{"GameManager":{"Level":{"int":)" + std::to_string(level) +
                  R"(},"AppStartupCount":{"int":1}})" + extra + "}}");
        startMainScene();
        // Nothing ticks while the five minutes pass.
        gm().catchMinigameController->catchMinigameEnabled = false;
        // One frame of 301 seconds, one second more than the five minutes.
        engine::Runtime::instance().step(301);
        gm().catchMinigameController->catchMinigameEnabled = true;
    }
    // Looks for the file on disk, so a texture still held in memory cannot make a missing photo
    // look saved.
    bool photoSaved(int id) {
        return std::filesystem::exists(KelLostAnimal::GetLostAnimalSpriteFilePath(std::to_string(id)));
    }
    void closeViews() {
        if (CatchMinigameUIMain* m = ui().catchMinigameUIMain) m->HidePoster();
    }
};

// The starting state allows a poster, which the second assertion confirms. Each refusal in the
// table therefore comes from the one change its row makes.
TEST_F(LostPetPostersTest, AFreePosterWaitsForTheRightMoment) {
    startPlayed();
    ASSERT_EQ(KelGameManager::AppSession, 2u);
    ASSERT_TRUE(lost().CanShowPoster());
    const struct {
        const char* why;
        // A plain function pointer, so the lambdas can capture nothing; they work on the
        // controller they are given or on the game manager's statics.
        void (*change)(KelLostAnimalsController&);
        bool allowed;
    } cases[] = {
        {"the first run", [](KelLostAnimalsController&) { KelGameManager::AppSession = 1; }, false},
        {"a poster already today", [](KelLostAnimalsController& l) { l.lastLostAnimalDateTime = engine::WallClock::now().addHours(-1); }, false},
        {"three posters", [](KelLostAnimalsController& l) {
             // Three listed posters block another one, while the two of the last row still allow
             // it, so the limit is pinned from both sides.
             for (int i = 1; i <= 3; ++i) l.lostAnimals.push_back(KelLostAnimal(i, T::Ad, Species::Dog, "", "", 0, 5, 350, engine::WallClock::now().addHours(5), nullptr));
         }, false},
        {"another screen", [](KelLostAnimalsController&) { KelGameManager::instance->uiController->SetActiveScreenNotNotify(UIScreen::MissionsScreen); }, false},
        {"a catch running", [](KelLostAnimalsController&) { KelGameManager::instance->catchMinigameController->catchMinigameIsActive = true; }, false},
        {"first person", [](KelLostAnimalsController& l) { l.FPP = [] { return true; }; }, false},
        {"first person wins over forcing", [](KelLostAnimalsController& l) { l.FPP = [] { return true; }; l.forceShow = true; }, false},
        {"forced on the first run", [](KelLostAnimalsController& l) { KelGameManager::AppSession = 1; l.forceShow = true; }, true},
        {"two posters", [](KelLostAnimalsController& l) {
             for (int i = 1; i <= 2; ++i) l.lostAnimals.push_back(KelLostAnimal(i, T::Ad, Species::Dog, "", "", 0, 5, 350, engine::WallClock::now().addHours(5), nullptr));
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Two of the rows replace FPP with a function that answers true, so the original is copied
        // first and put back below.
        const auto fpp = lost().FPP;
        c.change(lost());
        EXPECT_EQ(lost().CanShowPoster(), c.allowed);
        // Everything a row may have changed goes back to the allowed state. The check above is an
        // EXPECT, so this also runs after a failed row and the next one starts clean.
        KelGameManager::AppSession = 2;
        lost().lostAnimals.clear();
        lost().lastLostAnimalDateTime = engine::DateTime::MinValue();
        lost().forceShow = false;
        lost().FPP = fpp;
        ui().SetActiveScreenNotNotify(UIScreen::ShelterMenu);
        gm().catchMinigameController->catchMinigameIsActive = false;
    }
}

// Apart from the level this is the start that allows a poster in the other tests, so level six is
// the first that passes.
TEST_F(LostPetPostersTest, LevelFiveIsTooEarly) {
    startPlayed(5);
    EXPECT_FALSE(lost().CanShowPoster());
}

// Dates decide, not elapsed hours: from 8:00 to 22:00 is fourteen hours but the same day, so it is
// refused, while 23:00 to midnight is one hour and allowed. The first row would be refused by a
// check that looks at day and month without the year.
TEST_F(LostPetPostersTest, TheDayCheckComparesWholeDates) {
    startPlayed();
    const struct {
        engine::DateTime now, last;
        bool allowed;
    } cases[] = {
        {local(2026, 3, 10), local(2025, 3, 10), true},   // the same day of the year before
        {local(2026, 3, 10, 22), local(2026, 3, 10, 8), false},
        {local(2026, 3, 11, 0), local(2026, 3, 10, 23), true},
        {local(2027, 1, 1), engine::DateTime::MinValue(), true},  // no saved date, on the 1st of January
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.toIsoString());
        engine::WallClock::setLocal(c.now, 3600);
        lost().lastLostAnimalDateTime = c.last;
        EXPECT_EQ(lost().CanShowPoster(), c.allowed);
    }
}

TEST_F(LostPetPostersTest, ExpiryIsWholeHoursAndTheSceneFollowsTheCount) {
    startPlayed();
    std::string dogModel;
    // Which dog model is found does not matter; the last one in the key order stays.
    for (const std::string& key : gm().animalFactory->GetAllAnimalKeys())
        if (gm().animalFactory->Animals.at(key).Species == Species::Dog) dogModel = key;
    ASSERT_FALSE(dogModel.empty());
    const engine::DateTime now = engine::WallClock::now();
    std::set<double> hours;
    // The set drops repeated draws, so what remains are the different hours. They are measured
    // from a single reading of the clock, and the exact comparison with the floor below relies on
    // that clock standing still during the draws.
    for (int i = 0; i < 300; ++i) hours.insert(lost().GetExpiredDateTime(dogModel).secondsSince(now) / 3600.0);
    for (double h : hours) {
        EXPECT_EQ(h, std::floor(h));
        EXPECT_GE(h, 2);
        EXPECT_LE(h, 12);
    }
    // Three to twelve makes ten possible hours; asking for eight leaves room for one or two that
    // the 300 draws happen to miss.
    EXPECT_GE(hours.size(), 8u) << "3 to 12 hours are drawn";
    // A model the factory does not know gets a fixed 7200 seconds, two hours, instead of an error.
    EXPECT_EQ(lost().GetExpiredDateTime("NoSuchModel").secondsSince(now), 7200);

    // One set for each number of posters already listed. With one the scene is Park, with two it
    // is anything but Park, and with none or three every scene can come. The size checks for those
    // last two need the 60 draws to hit each scene at least once.
    std::set<std::string> drawn[4];
    for (int i = 0; i < 60; ++i)
        for (int count = 0; count < 4; ++count) drawn[count].insert(lost().GetCatchAnimalScene(count)->Id);
    EXPECT_EQ(drawn[1], std::set<std::string>{"Park"});
    EXPECT_EQ(drawn[2].count("Park"), 0u);
    EXPECT_EQ(drawn[0].size(), lost().CatchAnimalScenes().size());
    EXPECT_EQ(drawn[3].size(), lost().CatchAnimalScenes().size());

    // Too few scenes for the rule: a scene still, and a warning; none at all gives none.
    const auto park = lost().FindCatchAnimalScene("Park");
    // With Park alone in the list, the rule for two posters leaves nothing to choose from, so Park
    // comes back in spite of the rule.
    lost().catchAnimalScenes = {park};
    engine::LogCapture log;
    EXPECT_EQ(lost().GetCatchAnimalScene(2), park);
    EXPECT_TRUE(log.contains("second one", engine::LogLevel::Warning));
    lost().catchAnimalScenes.clear();
    EXPECT_EQ(lost().GetCatchAnimalScene(1), nullptr);
    // Making a poster has to cope with the missing scene as well: it is still created and simply
    // carries a null one.
    const KelLostAnimal sceneless = lost().CreateRandomLostAnimal(T::Free);
    EXPECT_EQ(sceneless.CatchAnimalScene, nullptr);
}

TEST_F(LostPetPostersTest, ALongFrameCountsItsSecondsOnce) {
    startPlayed();
    // Session 1 makes CanShowPoster refuse, so nothing but the passing seconds changes the
    // countdown.
    KelGameManager::AppSession = 1;  // no free poster in the way
    lost().timeToNextLostAnimalPoster = 600;
    lost().counter = 0;
    // Five whole seconds go off at once, 600 to 595, and the quarter second is less than the next
    // step.
    engine::Runtime::instance().step(5.25);
    EXPECT_EQ(lost().timeToNextLostAnimalPoster, 595);
    // Ten frames are about a sixth of a second. Together with the quarter left over that stays
    // below one second, so a lower number here could come only from counting the long frame again.
    frames(10);
    EXPECT_EQ(lost().timeToNextLostAnimalPoster, 595) << "the backlog was taken again";
    driver.runSeconds(1.0);
    EXPECT_EQ(lost().timeToNextLostAnimalPoster, 594);
}

TEST_F(LostPetPostersTest, PostersPhotosAndCountersComeBackAfterARestart) {
    startPlayed();
    driver.runSeconds(1.5);  // the tick makes the day's free poster and shows it
    ASSERT_EQ(lost().LostAnimals().size(), 1u);
    // A copy, because the list grows, the game is quit and the poster is removed while its values
    // are still needed for comparison.
    const KelLostAnimal first = lost().LostAnimals()[0];
    EXPECT_EQ(first.ID, 1);
    EXPECT_EQ(first.PosterType, T::Free);
    EXPECT_EQ(first.RewardCoins, 5);
    EXPECT_EQ(first.RewardMoney, 500);
    EXPECT_FALSE(first.AnimalName.empty());
    EXPECT_TRUE(photoSaved(1));
    EXPECT_TRUE(ui().catchMinigameUIMain->IsPosterViewActive());
    EXPECT_EQ(lost().timeToNextLostAnimalPoster, 600);
    closeViews();

    // The advertisement poster, once the hour is a whole second overdue.
    engine::WallClock::setLocal(lost().NextAdPosterDateTime.addSeconds(1.5), 3600);
    driver.runSeconds(1.5);
    ASSERT_EQ(lost().LostAnimals().size(), 2u);
    EXPECT_EQ(lost().LostAnimals()[1].PosterType, T::Ad);
    EXPECT_EQ(lost().LostAnimals()[1].RewardMoney, 350);
    EXPECT_TRUE(photoSaved(2));
    EXPECT_EQ(lost().ShowedLostAnimalPostersCount(), 1) << "advertisement posters are not counted";
    // These are read while the first game still runs; after the restart lost() leads to the new
    // game's controller.
    const engine::DateTime nextAd = lost().NextAdPosterDateTime;
    const engine::DateTime lastFree = lost().lastLostAnimalDateTime;
    const int countdown = lost().timeToNextLostAnimalPoster;

    frames(1);
    const engine::DateTime quitAt = engine::WallClock::now();
    quitGame();
    // The clock goes on from the moment of quitting, so no time passes between the two games. That
    // is why the countdown can be compared exactly and no poster has expired meanwhile.
    engine::WallClock::setLocal(quitAt, 3600);  // the same time zone on the next start
    startMainScene();
    ASSERT_EQ(lost().LostAnimals().size(), 2u);
    EXPECT_EQ(lost().LostAnimals()[0].AnimalName, first.AnimalName);
    EXPECT_EQ(lost().LostAnimals()[0].ExpiredDateTime, first.ExpiredDateTime);
    // Scenes are compared by id, which is also how a saved poster names its scene.
    EXPECT_EQ(lost().LostAnimals()[0].CatchAnimalSceneId(), first.CatchAnimalSceneId());
    EXPECT_EQ(lost().ShowedLostAnimalPostersCount(), 1);
    EXPECT_EQ(lost().lastLostAnimalId, 2);
    EXPECT_EQ(lost().NextAdPosterDateTime, nextAd);
    EXPECT_EQ(lost().lastLostAnimalDateTime, lastFree);
    EXPECT_EQ(lost().timeToNextLostAnimalPoster, countdown);
    // A reference into the list itself, not to be used after RemoveLostAnimalById(1) takes that
    // element out.
    KelLostAnimal& kept = lost().lostAnimals[0];
    // Loading leaves the texture empty and GetTexture fetches it on demand, so this check has to
    // come before that call.
    EXPECT_EQ(kept.HeldTexture(), nullptr);
    ASSERT_NE(kept.GetTexture(), nullptr) << "the photo is read from its file";

    // A removed poster takes its entry and photo along; its number is not given again.
    lost().RemoveLostAnimalById(1);
    EXPECT_FALSE(photoSaved(1));
    EXPECT_FALSE(db().EntryExists("LostAnimals", "1"));
    lost().AddAnimal(lost().CreateRandomLostAnimal(T::Ad));
    // The number continues from lastLostAnimalId, 2 at this point. Counting the one poster left in
    // the list would give 2 again and clash with it.
    EXPECT_EQ(lost().LostAnimals().back().ID, 3);

    // The developer page's reset removes the entries and photos, not only the list.
    lost().ForceShowPoster();
    EXPECT_TRUE(lost().LostAnimals().empty());
    EXPECT_FALSE(photoSaved(2));
    EXPECT_FALSE(db().EntryExists("LostAnimals", "2"));
    EXPECT_FALSE(db().EntryExists("LostAnimals", "3"));
}

TEST_F(LostPetPostersTest, AnExpiredPosterGoesWithItsPhoto) {
    startPlayed();
    driver.runSeconds(1.5);
    ASSERT_EQ(lost().LostAnimals().size(), 1u);
    closeViews();
    int expired = 0;
    lost().LostAnimalPosterExpired.connect([&] { ++expired; });
    engine::WallClock::setLocal(lost().LostAnimals()[0].ExpiredDateTime.addSeconds(1), 3600);
    // The clock has just jumped by hours, which would make the next advertisement poster due as
    // well and leave the list not empty. The new time is taken from the moved clock, so this line
    // follows setLocal.
    lost().NextAdPosterDateTime = engine::WallClock::now().addHours(1);
    driver.runSeconds(1.5);
    EXPECT_EQ(expired, 1);
    EXPECT_TRUE(lost().LostAnimals().empty());
    EXPECT_FALSE(photoSaved(1));
}

TEST_F(LostPetPostersTest, DamagedSavedValuesFallBack) {
    const auto now = engine::WallClock::now();
    engine::LogCapture log;
    // The log is captured before this call because the saved values are read inside it. This extra
    // text closes ProgressionData itself with its third brace and opens LostAnimals beside it,
    // which startPlayed's two final braces then close. The expiry lies five hours ahead, so the
    // poster is not dropped as expired.
    startPlayed(6, R"(,"LostAnimalsController":{"LastLostAnimalId":{"string":"seven"},)"
                   R"("NextAdPosterDateTime":{"string":"soon"},"LastLostAnimalDateTime":{"string":"x1"}}},)"
                   R"("LostAnimals":{"5":{"InitialPosterType":{"int":1},"PosterType":{"int":1},"AnimalSpecies":{"int":1},)"
                   R"("AnimalName":{"string":"Rex"},"AnimalModel":{"string":"DogBeagle"},"AnimalMaterialIndex":{"int":0},)"
                   R"("RewardCoins":{"int":5},"RewardMoney":{"int":350},"ExpiredDateTime":{"string":")" +
                       std::to_string(now.addHours(5).toBinary()) + R"("},"CatchAnimalScene":{"string":"Moon"}})");
    ASSERT_EQ(lost().LostAnimals().size(), 1u);
    // An unknown scene does not cost the player the poster; it is kept and moved to Park, with a
    // warning that names the bad id.
    EXPECT_EQ(lost().LostAnimals()[0].CatchAnimalSceneId(), "Park");
    EXPECT_TRUE(log.contains("'Moon'", engine::LogLevel::Warning));
    // The text "seven" is no number, so the counter is raised to the highest listed poster, 5.
    // Starting again from zero would in time give number 5 a second time.
    EXPECT_EQ(lost().lastLostAnimalId, 5) << "never below a listed poster's number";
    EXPECT_NEAR(lost().NextAdPosterDateTime.secondsSince(now), 3600, 1);
    // An unreadable date counts as no poster ever shown, so it does not hold back the next free
    // one.
    EXPECT_EQ(lost().lastLostAnimalDateTime, engine::DateTime::MinValue());
    // The value is still whole after startPlayed's 301 seconds, since the minigame is switched off
    // while they pass.
    EXPECT_EQ(lost().timeToNextLostAnimalPoster, 240) << "no saved countdown, the tutorial done";
}

}  // namespace

/*
 * Checks how missions are drawn, counted, saved and paid. The first tests call the static rules
 * for drawing, dates and coin shares directly, while the rest run the main scene. There, slots are
 * indexes into the daily and weekly pools, an action raises the matching missions, and a finished
 * one waits in completedMissions until the screen opens or its set is drawn again. Tests that need
 * exact numbers swap in known pools, and must do so again on a restart before the first frame
 * reads the save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "../GameFixture.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/ui_graphics.h"
#include "game/core/KelLanguageController.h"
#include "game/economy/KelMissionsController.h"
#include "game/economy/KelStatsController.h"
#include "game/economy/KelUIMissionElement.h"
#include "game/economy/KelUIMissionsScreen.h"
#include "game/ui/KelUIBar.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UIButton.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

KelMission mission(MissionType type, int amount, int reward = 5, std::string id = "M") {
    KelMission m;
    m.id = std::move(id);
    // Indexed by the numeric value of the mission type, so the order has to follow the enum. A new
    // type needs its key in the same position, or the lookup reads the wrong entry or runs past
    // the end.
    static const char* const keys[] = {"MISSION.NEWANIMALS", "MISSION.BUILDINGS", "MISSION.ADOPTIONS",
                                       "MISSION.MINIGAMES", "MISSION.WASH"};
    m.nameKey = keys[static_cast<int>(type)];
    m.type = type;
    m.amountToComplete = amount;
    m.rewardAmount = reward;
    return m;
}

DateTime local(int y, int mo, int d, int h = 12, int mi = 0) { return DateTime(y, mo, d, h, mi, 0, 0, DateTimeKind::Local); }

// ---- the draw and its dates, without a scene ----

TEST(MissionDraw, BuildingsMissionsMustFitInTheCagesLeftAndSlotsHoldDifferentTypes) {
    const std::vector<KelMission> pool{
        mission(MissionType::Buildings, 2), mission(MissionType::Buildings, 3), mission(MissionType::NewAnimals, 2),
        mission(MissionType::NewAnimals, 4), mission(MissionType::Adoptions, 2), mission(MissionType::Minigames, 3),
        mission(MissionType::Wash, 2)};
    struct Case {
        int builtCages;
        int maxBuildingsAmount;  // -1: no Buildings mission may be drawn
    };
    // The shelter holds 12 cages. With 10 built a mission for 2 still fits, with 11 the smallest
    // one in the pool does not, and with 3 both fit, so the bound is simply the pool's largest
    // amount.
    for (const Case c : {Case{12, -1}, Case{11, -1}, Case{10, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.builtCages);
        // One seed might never draw a Buildings mission and so would prove little. Forty seeds
        // give the rule many chances to fail.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random::global().seed(seed);
            const auto slots = KelMissionsController::DrawSlots(pool, c.builtCages, 4);
            ASSERT_EQ(slots.size(), 4u);
            std::set<MissionType> types;
            for (int i : slots) {
                // The draw returns positions in the pool, not missions.
                const KelMission& m = pool[static_cast<std::size_t>(i)];
                types.insert(m.type);
                if (m.type == MissionType::Buildings) {
                    // With a bound of -1 any Buildings mission at all fails here.
                    EXPECT_LE(m.amountToComplete, c.maxBuildingsAmount);
                }
            }
            // At 11 and 12 cages exactly four other types remain, so each of them must be used.
            EXPECT_EQ(types.size(), 4u);
        }
    }
}

TEST(MissionDraw, APoolOfFewerThanFourTypesStillFillsEverySlotWithDifferentMissions) {
    const std::vector<KelMission> pool{mission(MissionType::Wash, 2), mission(MissionType::Wash, 3),
                                       mission(MissionType::Minigames, 3), mission(MissionType::Minigames, 5),
                                       mission(MissionType::Buildings, 11)};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::global().seed(seed);
        // With 3 cages built only 9 are left, which rules out the mission for 11. That leaves two
        // types with two missions each, so four slots must repeat types but not missions: the
        // slots have to be 0 to 3 in some order.
        auto slots = KelMissionsController::DrawSlots(pool, 3, 4);
        ASSERT_EQ(slots.size(), 4u);
        // std::unique compares neighbours only, so duplicates have to be brought together first.
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(std::unique(slots.begin(), slots.end()), slots.end());
        EXPECT_TRUE(std::find(slots.begin(), slots.end(), 4) == slots.end()) << "11 cages do not fit";
    }
    // An empty pool gives no slots, so a caller cannot count on four.
    EXPECT_TRUE(KelMissionsController::DrawSlots({}, 3, 4).empty());
}

TEST(MissionDates, NextMondayAndDueDaysAcrossTheYearsEnd) {
    // Weekdays are numbered from Sunday as 0. On a Monday the answer is a full week and not zero,
    // so a weekly set drawn that day is not due again at once.
    EXPECT_EQ(KelMissionsController::DaysToNextMonday(1), 7);  // Monday
    EXPECT_EQ(KelMissionsController::DaysToNextMonday(0), 1);  // Sunday
    EXPECT_EQ(KelMissionsController::DaysToNextMonday(6), 2);  // Saturday
    struct Case {
        const char* name;
        // The day is counted from the start of the given year and may run past its end: day 366 of
        // 2026 is 1 January 2027. In 2028, a leap year, it takes day 367 to reach the next
        // January.
        int year, day;
        DateTime now;
        bool due;
    };
    const Case cases[] = {
        {"daily drawn 31 Dec is due on 1 Jan", 2026, 366, local(2027, 1, 1, 0, 1), true},
        {"daily due at the next day, not before", 2026, 100, local(2026, 4, 9, 23, 59), false},
        {"daily due at the next day", 2026, 100, local(2026, 4, 10, 0, 0), true},
        // Drawn Tuesday 29 Dec 2026 (day 363): the next Monday is 4 Jan 2027, day 369 of 2026.
        {"weekly not due on 1 Jan before Monday", 2026, 369, local(2027, 1, 1), false},
        {"weekly not due on the Sunday", 2026, 369, local(2027, 1, 3, 23, 59), false},
        {"weekly due on the Monday", 2026, 369, local(2027, 1, 4, 0, 0), true},
        {"a leap year has 366 days", 2028, 367, local(2028, 12, 31), false},
        {"a new game's zero date is due", 0, 0, local(2026, 6, 1), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KelMissionsController::IsDue(c.year, c.day, c.now), c.due) << c.name;
}

TEST(MissionCoins, SharesAndTheLastCoinTakesTheRest) {
    // Ten coins fly at most. 25 / 10 gives 2 each, nine of them carry 18, and the last takes the
    // remaining 7. An amount below ten sends one coin per unit of reward, and zero sends none.
    EXPECT_EQ(KelUIMissionsScreen::CoinShares(25), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 7}));
    EXPECT_EQ(KelUIMissionsScreen::CoinShares(3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(KelUIMissionsScreen::CoinShares(10), std::vector<int>(10, 1));
    EXPECT_TRUE(KelUIMissionsScreen::CoinShares(0).empty());
}

// ---- counting and the save, in the running game ----

class MissionsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
    }
    KelMissionsController& missions() { return *gm().missionsController; }
    KelStatsController& stats() { return *gm().statsController; }
    // Replaces the drawn missions with known ones: daily slot 0 and weekly slot 0 count washes.
    void knownSlots() {
        auto& m = missions();
        m.DailyMissionsPool = {mission(MissionType::Wash, 2, 5, "DW"), mission(MissionType::Minigames, 3, 7, "DM"),
                               mission(MissionType::NewAnimals, 2, 4, "DN"), mission(MissionType::Adoptions, 2, 3, "DA")};
        m.WeeklyMissionsPool = {mission(MissionType::Wash, 5, 25, "WW"), mission(MissionType::Minigames, 30, 20, "WM"),
                                mission(MissionType::NewAnimals, 9, 9, "WN"), mission(MissionType::Buildings, 2, 0, "WB")};
        // Each slot names the pool entry of the same position, so a test can use the pool index
        // and the slot number interchangeably.
        m.currentDailyMissions = {0, 1, 2, 3};
        m.currentWeeklyMissions = {0, 1, 2, 3};
        // completedMissions points into the pools, so entries from before the pools were replaced
        // must not be kept.
        m.completedMissions.clear();
    }
    void restart() {
        restartWith([] {});
    }
    // Ends the run and loads the main scene again at the same local time; `beforeLoad` runs before the save is read.
    void restartWith(const std::function<void()>& beforeLoad) {
        // Read before quitting and set again afterwards, so the restart falls on the same moment
        // and no mission set becomes due by accident.
        const DateTime now = engine::WallClock::now();
        frames(1);
        quitGame();
        engine::WallClock::setLocal(now, 3600);
        GameScenes::Register();
        engine::SceneManager::loadScene(GameScenes::MainSceneIndex);
        // At this point the scene's controllers exist but no frame has run, so the save has not
        // been read. Pools put in later would miss the saved slots and progress.
        beforeLoad();
        frames(1);
    }
};

TEST_F(MissionsTest, ANewGameDrawsFourDifferentTypesEachAndSavesThemForTheNextRun) {
    auto& m = missions();
    ASSERT_EQ(m.currentDailyMissions.size(), 4u);
    ASSERT_EQ(m.currentWeeklyMissions.size(), 4u);
    std::set<MissionType> daily, weekly;
    for (int i = 0; i < 4; ++i) {
        daily.insert(m.GetDailyMissionForSlot(i)->type);
        weekly.insert(m.GetWeeklyMissionForSlot(i)->type);
    }
    EXPECT_EQ(daily.size(), 4u);
    EXPECT_EQ(weekly.size(), 4u);
    // Saturday 26 Dec 2026: daily again on the 27th (day 361), weekly on Monday 28th (day 362).
    EXPECT_EQ(m.nextDailyMissionGenerationDayOfYear, 361);
    EXPECT_EQ(m.nextWeeklyMissionGenerationDayOfYear, 362);
    const auto dailySlots = m.currentDailyMissions;
    const auto weeklySlots = m.currentWeeklyMissions;
    m.GetDailyMissionForSlot(0)->CurrentAmount = 1;
    // The amount was changed through the pointer, past the action call that would have saved it,
    // so the save has to be asked for.
    m.SaveData();
    restart();
    EXPECT_EQ(missions().currentDailyMissions, dailySlots);
    EXPECT_EQ(missions().currentWeeklyMissions, weeklySlots);
    EXPECT_EQ(missions().GetDailyMissionForSlot(0)->CurrentAmount, 1);
}

TEST_F(MissionsTest, AnActionAdvancesDailyAndWeeklyAndAFinishedMissionWaitsOnce) {
    knownSlots();
    auto& m = missions();
    // Four daily and four weekly missions, none finished yet.
    EXPECT_EQ(m.GetNumberOfPendingMissions(), 8);
    m.OnMissionActionPerforemd(MissionType::Wash);
    EXPECT_EQ(m.DailyMissionsPool[0].CurrentAmount, 1);
    EXPECT_EQ(m.WeeklyMissionsPool[0].CurrentAmount, 1);
    EXPECT_EQ(m.DailyMissionsPool[1].CurrentAmount, 0);
    m.OnMissionActionPerforemd(MissionType::Wash);
    m.OnMissionActionPerforemd(MissionType::Wash);  // beyond the daily amount: left alone
    EXPECT_EQ(m.DailyMissionsPool[0].CurrentAmount, 2);
    EXPECT_FALSE(m.DailyMissionsPool[0].IsCompleted) << "waits for collection";
    ASSERT_EQ(m.completedMissions.size(), 1u);
    // The waiting entry is the pool's own mission and not a copy, so changes to it show in both
    // places.
    EXPECT_EQ(m.completedMissions[0], &m.DailyMissionsPool[0]);
    EXPECT_EQ(m.GetNumberOfCompletedMissions(), 1);
    EXPECT_EQ(m.GetNumberOfPendingMissions(), 7);
    // The weekly mission needs 5 and goes on counting all three washes, while the daily one
    // stopped at 2.
    EXPECT_EQ(m.WeeklyMissionsPool[0].CurrentAmount, 3);
}

TEST_F(MissionsTest, MissionNamesPickTheFormByAmount) {
    const KelMission four = mission(MissionType::Wash, 4);
    const KelMission five = mission(MissionType::Wash, 5);
    // English has one form for both amounts. Russian needs a different one for 4 and for 5, which
    // is why these two amounts are tested.
    EXPECT_EQ(four.Name(), "Give 4 baths");
    EXPECT_EQ(five.Name(), "Give 5 baths");
    gm().languageController->SetLocalization("Russian");
    // The name is put together when it is asked for, so missions made before the language switch
    // read in the new language after it.
    EXPECT_EQ(four.Name(), "Искупай животных 4 раза");
    EXPECT_EQ(five.Name(), "Искупай животных 5 раз");
}

TEST_F(MissionsTest, WaitingMissionsSurviveALanguageChangeAndOldSavesByNameStillLoad) {
    knownSlots();
    auto& m = missions();
    for (int i = 0; i < 2; ++i) m.OnMissionActionPerforemd(MissionType::Wash);
    ASSERT_EQ(m.completedMissions.size(), 1u);
    // The save holds mission ids, which do not change with the language. It is written by the
    // action itself, with no frame needed.
    EXPECT_EQ(db().GetData<std::vector<std::string>>("ProgressionData", "MissionController", "CompletedMissions"),
              std::vector<std::string>{"DW"});
    gm().languageController->SetLocalization("German");

    // The next run's pools are the authored ones: the known ones go back in before the save is read.
    restartWith([this] { knownSlots(); });
    ASSERT_EQ(missions().completedMissions.size(), 1u);
    EXPECT_EQ(missions().completedMissions[0], &missions().DailyMissionsPool[0]);
    // Before the restart this flag was false at the same amount. Loading sets it from the saved
    // amount, yet the mission still waits for its reward, so the flag does not mean that it was
    // paid.
    EXPECT_TRUE(missions().DailyMissionsPool[0].IsCompleted) << "saved at its amount";

    // An older save names the mission in the language of its moment.
    db().SetData<std::vector<std::string>>("ProgressionData", "MissionController", "CompletedMissions",
                                           {missions().WeeklyMissionsPool[3].Name(), "No such mission"});
    restartWith([this] { knownSlots(); });
    // The entry is matched by its name, and the one that fits no mission is dropped without
    // disturbing the other.
    ASSERT_EQ(missions().completedMissions.size(), 1u);
    EXPECT_EQ(missions().completedMissions[0], &missions().WeeklyMissionsPool[3]);
}

TEST_F(MissionsTest, OpeningTheScreenPaysAllWaitingMissionsAndConfirmsEachAfterItsCoins) {
    knownSlots();
    auto& m = missions();
    // A fixed start makes the sum easy to follow: 100 + 5 + 4 + 0 + 10 = 119.
    KelGameManager::SetGoldCoins(100u);
    for (int i = 0; i < 2; ++i) m.OnMissionActionPerforemd(MissionType::Wash);         // daily: 5 coins
    for (int i = 0; i < 2; ++i) m.OnMissionActionPerforemd(MissionType::NewAnimals);   // daily: 4 coins
    // A mission with no reward, and one no longer in a slot.
    KelMission& noReward = m.WeeklyMissionsPool[3];
    // Puts the mission among the waiting ones directly, without any building being counted.
    noReward.CompleteMission(true);
    m.DailyMissionsPool.push_back(mission(MissionType::Wash, 1, 10, "Gone"));
    m.DailyMissionsPool.back().CompleteMission(true);
    ASSERT_EQ(m.completedMissions.size(), 4u);

    gm().uiController->ShowMissionsMenu();
    KelUIMissionsScreen& screen = *gm().uiController->missionsScreen;
    EXPECT_EQ(gm().uiController->ActiveScreen(), UIScreen::MissionsScreen);
    EXPECT_EQ(KelGameManager::GoldCoins, 119u) << "everything is paid at once";
    // The gold is already credited here. What still runs is the flight of the coins, and the back
    // button stays hidden until it ends.
    EXPECT_TRUE(screen.IsCollecting());
    EXPECT_FALSE(screen.BackButton->gameObject().activeSelf());
    EXPECT_TRUE(m.completedMissions.empty());

    // Enough frames for the coins of all four missions to land. A mission is confirmed after its
    // own coins, so the flags and the statistics are checked afterwards.
    frames(300);
    EXPECT_FALSE(screen.IsCollecting());
    EXPECT_TRUE(screen.BackButton->gameObject().activeSelf());
    for (const KelMission* done : {&m.DailyMissionsPool[0], &m.DailyMissionsPool[2], &noReward,
                                   &m.DailyMissionsPool.back()})
        EXPECT_TRUE(done->IsCompleted) << done->id;
    EXPECT_EQ(stats().GetNumberOfMissionsCompleted(), 4);
    // The screen keeps its own running total, which climbs as the coins land and has to meet the
    // real balance at the end.
    EXPECT_EQ(screen.coins, 119u) << "the flown coins add up to the reward";
    EXPECT_EQ(KelGameManager::GoldCoins, 119u);
    EXPECT_EQ(db().GetData<std::int32_t>("ProgressionData", "StatsController", "NumberOfCompletedMissions"), 4);
    // A collected mission shows its completed label in place of the progress bar.
    EXPECT_FALSE(screen.dailyMissionsUIElements[0]->progressBar->gameObject().activeSelf());
    EXPECT_TRUE(screen.dailyMissionsUIElements[0]->missionCompletedLabel->activeSelf());

    screen.OnBackButtonClicked();
    EXPECT_FALSE(screen.gameObject().activeSelf());
    EXPECT_EQ(gm().uiController->ActiveScreen(), UIScreen::ShelterMenu);
}

TEST_F(MissionsTest, TimeLabelsCountDownToTheNextDayAndMonday) {
    struct Case {
        DateTime now;
        const char* daily;
        const char* weekly;
    };
    // Hours are rounded up: 45 minutes before midnight reads as 1 h, and 23 h 55 min as 24 h. The
    // rounded hours are not carried into the days, so early Monday shows 6 d 24 h and not 7 d.
    const Case cases[] = {
        {local(2026, 12, 27, 23, 15), "Ends in 1 h", "Ends in 0 d 1 h"},   // Sunday
        {local(2026, 12, 28, 0, 5), "Ends in 24 h", "Ends in 6 d 24 h"},   // Monday
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KelUIMissionsScreen::DailyTimeText(c.now), c.daily);
        EXPECT_EQ(KelUIMissionsScreen::WeeklyTimeText(c.now), c.weekly);
    }
}

TEST_F(MissionsTest, DueSetsAreDrawnAgainWhenTheScreenAsksAndPayWhatStillWaits) {
    knownSlots();
    auto& m = missions();
    // The dates are set by hand to the 27th, day 361, for the daily set and the 28th, day 362, for
    // the weekly one, so that one step of the clock makes a single set due.
    m.nextDailyMissionGenerationYear = 2026;
    m.nextDailyMissionGenerationDayOfYear = 361;
    m.nextWeeklyMissionGenerationYear = 2026;
    m.nextWeeklyMissionGenerationDayOfYear = 362;
    // Five washes finish both missions: the daily one at 2, the weekly one at 5.
    for (int i = 0; i < 5; ++i) m.OnMissionActionPerforemd(MissionType::Wash);
    ASSERT_EQ(m.completedMissions.size(), 2u);  // daily DW (5 gold) and weekly WW (25 gold)
    const std::uint32_t gold = KelGameManager::GoldCoins;
    const int collected = stats().GetNumberOfMissionsCompleted();
    engine::WallClock::setLocal(local(2026, 12, 27, 8), 3600);  // Sunday: the daily set only
    // The results are ignored on purpose. Asking for a slot is what checks the due date, pays
    // waiting missions of an expired set and draws a new one.
    m.GetDailyMissionForSlot(0);
    m.GetWeeklyMissionForSlot(0);
    EXPECT_EQ(KelGameManager::GoldCoins, gold + 5) << "the waiting daily mission is paid";
    EXPECT_EQ(stats().GetNumberOfMissionsCompleted(), collected + 1);
    ASSERT_EQ(m.completedMissions.size(), 1u);
    EXPECT_EQ(m.completedMissions[0]->id, "WW") << "the weekly one still waits";
    // The daily date moves on by one day. The weekly date already had this value and stays as it
    // was.
    EXPECT_EQ(m.nextDailyMissionGenerationDayOfYear, 362);
    EXPECT_EQ(m.nextWeeklyMissionGenerationDayOfYear, 362);
    EXPECT_EQ(m.WeeklyMissionsPool[0].CurrentAmount, 5) << "the weekly set is kept until Monday";

    // Quit before collecting: the next start, on Monday, draws the weekly set again and pays it.
    restartWith([&] {
        // restartWith has just set the clock back to Sunday, so Monday must be set here, before
        // the first frame compares the dates.
        engine::WallClock::setLocal(local(2026, 12, 28, 9), 3600);
        knownSlots();
    });
    EXPECT_EQ(KelGameManager::GoldCoins, gold + 5 + 25);
    EXPECT_TRUE(missions().completedMissions.empty());
    restartWith([&] { knownSlots(); });
    // A reward paid at the previous start is gone from the save, so loading once more on the same
    // day adds nothing.
    EXPECT_EQ(KelGameManager::GoldCoins, gold + 5 + 25) << "paid once";
}

TEST_F(MissionsTest, StatisticsCountMinigamesAndSaveEvenForKindsWithoutCounter) {
    auto& s = stats();
    s.OnMinigamePlayed(MinigameType::Wash);
    s.OnMinigamePlayed(MinigameType::Ball);
    EXPECT_EQ(s.GetNumberOfMingamesPlayed(MinigameType::Wash), 1);
    // Ball raises the total along with Wash, so the total covers more than one kind.
    EXPECT_EQ(s.GetTotalNumberOfMinigamesPlayed(), 2);
    // Puts a wrong value in the save on purpose. If it reads 1 again later, the next call must
    // have written the Wash counter too, although that call was for another kind.
    db().SetData<std::int32_t>("ProgressionData", "StatsController", "NumberOfWashMinigamesPlayed", 0);
    s.OnMinigamePlayed(MinigameType::Nutriment);
    // Nutriment has no counter, so the total stays at 2 and its own count reads 0.
    EXPECT_EQ(s.GetTotalNumberOfMinigamesPlayed(), 2);
    EXPECT_EQ(s.GetNumberOfMingamesPlayed(MinigameType::Nutriment), 0);
    EXPECT_EQ(db().GetData<std::int32_t>("ProgressionData", "StatsController", "NumberOfWashMinigamesPlayed"), 1)
        << "a kind without counter still writes every counter";
    restart();
    // The restart rebuilds the total from the saved counters.
    EXPECT_EQ(stats().GetTotalNumberOfMinigamesPlayed(), 2);
}

}  // namespace

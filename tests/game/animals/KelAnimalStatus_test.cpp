/*
 * Checks the stat arithmetic and the warning and green flags of KelAnimalStatus. A table of member
 * pointers runs the same cases on Health, Food, Hygiene and Fun, so a rule that holds for one stat
 * must hold for the others. WithStat puts one stat at a chosen value and refreshes the flags; the
 * tests then call the increase or decrease method and read the public fields. The last tests cover
 * the flags of the whole animal and loading from a databox record.
 */
#include "game/animals/KelAnimalStatus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/animals/AnimalDataboxData.h"

namespace {

// One stat of the status, reached generically so every table runs on all four.
struct StatAccess {
    std::string name;
    std::uint8_t KelAnimalStatus::*value;
    bool KelAnimalStatus::*warning;
    bool KelAnimalStatus::*green;
    // Called as (status.*(s.increase))(n); the outer parentheses are required because the call
    // operator binds tighter than .* does.
    void (KelAnimalStatus::*increase)(std::uint8_t);
    void (KelAnimalStatus::*decrease)(std::uint8_t);
};

const StatAccess kStats[] = {
    {"Health", &KelAnimalStatus::Health, &KelAnimalStatus::HealthWarningStatus, &KelAnimalStatus::HealthGreenStatus,
     &KelAnimalStatus::IncreaseHealth, &KelAnimalStatus::DecreaseHealth},
    {"Food", &KelAnimalStatus::Food, &KelAnimalStatus::FoodWarningStatus, &KelAnimalStatus::FoodGreenStatus,
     &KelAnimalStatus::IncreaseFood, &KelAnimalStatus::DecreaseFood},
    {"Hygiene", &KelAnimalStatus::Hygiene, &KelAnimalStatus::HygieneWarningStatus,
     &KelAnimalStatus::HygieneGreenStatus, &KelAnimalStatus::IncreaseHygiene, &KelAnimalStatus::DecreaseHygiene},
    {"Fun", &KelAnimalStatus::Fun, &KelAnimalStatus::FunWarningStatus, &KelAnimalStatus::FunGreenStatus,
     &KelAnimalStatus::IncreaseFun, &KelAnimalStatus::DecreaseFun},
};

// A status whose stat `s` holds `value` and whose other stats are 50.
KelAnimalStatus WithStat(const StatAccess& s, std::uint8_t value) {
    // 50 lies between the two lines (above 33, below 67), so the other three stats raise neither
    // flag.
    KelAnimalStatus status(50, 50, 50, 50);
    // Writing the field directly skips the clamping and leaves the flags stale, so CheckIndicators
    // has to follow.
    status.*(s.value) = value;
    status.CheckIndicators();
    return status;
}

TEST(KelAnimalStatusTest, CreationCapsAtTheMaximumButLeavesValuesBelowTheFloor) {
    // The arguments go to Health, Food, Hygiene and Fun in that order. 0 and 2 stay below the
    // floor of 5, since construction applies the upper limit only.
    KelAnimalStatus status(0, 2, 150, 255);
    EXPECT_EQ(status.Health, 0);
    EXPECT_EQ(status.Food, 2);
    EXPECT_EQ(status.Hygiene, 100);
    EXPECT_EQ(status.Fun, 100);
    EXPECT_EQ(status.maxHealth, 100);
    EXPECT_EQ(status.minFun, 5);
}

TEST(KelAnimalStatusTest, IncreaseClampsAtTheMaximumWithoutWrapping) {
    struct Case {
        std::uint8_t start, increase, expected;
    };
    // 50 + 255 is 305, which would wrap to 49 in eight bits, and 100 + 200 would wrap to 44; both
    // must give 100. 0 + 0 stays 0, so an increase does not lift a stat to the floor.
    const Case cases[] = {{50, 255, 100}, {90, 30, 100}, {99, 1, 100}, {100, 200, 100},
                          {0, 0, 0},      {40, 26, 66},  {0, 67, 67}};
    for (const StatAccess& s : kStats)
        for (const Case& c : cases) {
            KelAnimalStatus status = WithStat(s, c.start);
            (status.*(s.increase))(c.increase);
            // The braces widen the bytes to int, because a stream prints a uint8_t as a character.
            EXPECT_EQ(status.*(s.value), c.expected) << s.name << " " << int{c.start} << " + " << int{c.increase};
        }
}

TEST(KelAnimalStatusTest, DecreaseStopsAtTheFloor) {
    struct Case {
        std::uint8_t start, decrease, expected;
    };
    // 7 - 3 would be 4 and stops at 5, while 9 - 3 gives 6 untouched. 0 - 1 must not wrap to 255.
    // A decrease of 0 still raises 2 to 5, so the floor applies even when nothing is taken away.
    const Case cases[] = {{7, 3, 5},   {5, 60, 5},  {100, 255, 5}, {50, 50, 5}, {50, 3, 47},
                          {2, 0, 5},   {0, 1, 5},   {8, 3, 5},     {9, 3, 6},   {100, 60, 40}};
    for (const StatAccess& s : kStats)
        for (const Case& c : cases) {
            KelAnimalStatus status = WithStat(s, c.start);
            (status.*(s.decrease))(c.decrease);
            EXPECT_EQ(status.*(s.value), c.expected) << s.name << " " << int{c.start} << " - " << int{c.decrease};
        }
}

TEST(KelAnimalStatusTest, WarningAtOrBelow33AndGreenFrom67) {
    for (const StatAccess& s : kStats)
        for (int v = 0; v <= 100; ++v) {
            // Values 34 to 66 must set neither flag, so both boundaries are checked from each
            // side.
            const KelAnimalStatus status = WithStat(s, static_cast<std::uint8_t>(v));
            EXPECT_EQ(status.*(s.warning), v <= 33) << s.name << " " << v;
            EXPECT_EQ(status.*(s.green), v >= 67) << s.name << " " << v;
        }
}

TEST(KelAnimalStatusTest, FlagsFollowIncreasesAndDecreasesAcrossTheLines) {
    for (const StatAccess& s : kStats) {
        // 34 is the lowest value without a warning. CheckIndicators is not called again below, so
        // each increase and decrease has to refresh the flags itself.
        KelAnimalStatus status = WithStat(s, 34);
        EXPECT_FALSE(status.*(s.warning));
        (status.*(s.decrease))(1);  // 33
        EXPECT_TRUE(status.*(s.warning)) << s.name;
        (status.*(s.increase))(33);  // 66
        EXPECT_FALSE(status.*(s.warning)) << s.name;
        EXPECT_FALSE(status.*(s.green)) << s.name;
        (status.*(s.increase))(1);  // 67
        EXPECT_TRUE(status.*(s.green)) << s.name;
    }
}

TEST(KelAnimalStatusTest, GreenStatusNeedsAllFourAbove66AndWarningAnyOne) {
    EXPECT_TRUE(KelAnimalStatus(67, 67, 67, 67).GreenStatus());
    EXPECT_FALSE(KelAnimalStatus(67, 67, 67, 66).GreenStatus());
    EXPECT_FALSE(KelAnimalStatus(100, 66, 100, 100).GreenStatus());
    EXPECT_FALSE(KelAnimalStatus(34, 34, 34, 34).WarningStatus());
    EXPECT_TRUE(KelAnimalStatus(100, 100, 33, 100).WarningStatus());

    // Three stats are in the warning range and 40 is not. SetMaxedStatuses must therefore clear
    // old warnings as well as set the green flags.
    KelAnimalStatus status(10, 20, 30, 40);
    EXPECT_TRUE(status.WarningStatus());
    status.SetMaxedStatuses();
    EXPECT_TRUE(status.GreenStatus());
    EXPECT_FALSE(status.WarningStatus());
}

TEST(KelAnimalStatusTest, LoadValuesTakesTheLowByteCappedAtTheMaximum) {
    AnimalDataboxData record;
    record.HealthStats.Health = 300;  // low byte 44
    // A negative number loads as a full stat: its low byte 255 is then capped to 100.
    record.FoodStats.Food = -1;       // low byte 255
    record.HygieneStats.Hygiene = 3;  // below the floor, kept
    record.FunStats.Fun = 67;
    // Starting with every stat green shows that loading recomputes the flags: Health drops to 44
    // and must lose its green one.
    KelAnimalStatus status(100, 100, 100, 100);
    status.LoadValues(record);
    EXPECT_EQ(status.Health, 44);
    EXPECT_EQ(status.Food, 100);
    EXPECT_EQ(status.Hygiene, 3);
    EXPECT_EQ(status.Fun, 67);
    EXPECT_TRUE(status.HygieneWarningStatus);
    EXPECT_FALSE(status.HealthGreenStatus);
    EXPECT_TRUE(status.FunGreenStatus);
}

}  // namespace

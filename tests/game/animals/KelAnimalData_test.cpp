/*
 * Checks how an animal's four stats fall, rise and freeze, and how a low stat opens its needs, the
 * minigames tied to it. The Stats table lets one loop run the same steps on all four stats, while
 * OpenCount reads the result from a need list. The fixture's data helper takes health, food,
 * hygiene and fun in that order, with a loss of 3 per tick, and seconds moves game time. The later
 * tests open and close needs by flag, by name or at random, and follow the wound and dirt marks
 * that go with them.
 */
#include "game/animals/KelAnimalData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AnimalFixture.h"
#include "engine/core/time.h"

namespace {

using animaltest::AnimalTest;

// Each entry pairs a minigame with its open flag, so counting the set flags gives the open needs.
int OpenCount(const std::vector<KelAnimalData::MinigameState>& needs) {
    return static_cast<int>(std::count_if(needs.begin(), needs.end(), [](const auto& n) { return n.second; }));
}

// One stat of the data with its decay, increase and decay block.
struct StatOps {
    StatType type;
    std::function<std::uint8_t(const KelAnimalData&)> value;
    // The int is a number of ticks, each costing the stat's loss per tick. DecreaseAnimalHealth
    // also has a std::uint8_t form that takes off points directly, so this parameter type decides
    // which one is called.
    std::function<void(KelAnimalData&, int)> decay;
    std::function<void(KelAnimalData&, std::uint8_t)> increase;
};

// Built on the first call and then shared. The entries hold no animal, each function gets one as
// an argument, so nothing carries over between tests.
const std::vector<StatOps>& Stats() {
    static const std::vector<StatOps> stats = {
        {StatType::Health, [](const KelAnimalData& d) { return d.animalStatus.Health; },
         [](KelAnimalData& d, int t) { d.DecreaseAnimalHealth(t); },
         [](KelAnimalData& d, std::uint8_t v) { d.IncreaseAnimalHealth(v); }},
        {StatType::Food, [](const KelAnimalData& d) { return d.animalStatus.Food; },
         [](KelAnimalData& d, int t) { d.DecreaseAnimalFood(t); },
         [](KelAnimalData& d, std::uint8_t v) { d.IncreaseAnimalFood(v); }},
        {StatType::Hygiene, [](const KelAnimalData& d) { return d.animalStatus.Hygiene; },
         [](KelAnimalData& d, int t) { d.DecreaseAnimalHygiene(t); },
         [](KelAnimalData& d, std::uint8_t v) { d.IncreaseAnimalHygiene(v); }},
        {StatType::Fun, [](const KelAnimalData& d) { return d.animalStatus.Fun; },
         [](KelAnimalData& d, int t) { d.DecreaseAnimalFun(t); },
         [](KelAnimalData& d, std::uint8_t v) { d.IncreaseAnimalFun(v); }},
    };
    return stats;
}

using KelAnimalDataTest = AnimalTest;

TEST_F(KelAnimalDataTest, NeedsAreBuiltPerStatInTheirFixedOrderAllClosed) {
    auto d = data(100, 100, 100, 100);
    using M = MinigameType;
    // The order is part of the contract, because the loading functions take their flags by
    // position: LoadFoodMingamesActive(false, false, true) opens Snack, the third entry.
    const std::vector<std::pair<StatType, std::vector<M>>> table = {
        {StatType::Health, {M::Examine, M::Medicine, M::Bandage}},
        {StatType::Food, {M::Food, M::Water, M::Snack}},
        {StatType::Hygiene, {M::Clean, M::Wash}},
        {StatType::Fun, {M::Walk, M::Pet, M::Ball}},
    };
    for (const auto& [stat, needs] : table) {
        const auto* array = d->MinigamesOf(stat);
        ASSERT_NE(array, nullptr);
        ASSERT_EQ(array->size(), needs.size());
        for (std::size_t i = 0; i < needs.size(); ++i) {
            EXPECT_EQ((*array)[i].first, needs[i]);
            EXPECT_FALSE((*array)[i].second);
        }
    }
    // A value outside the four stats gives a null pointer rather than an empty list, so callers
    // must check before dereferencing.
    EXPECT_EQ(d->MinigamesOf(static_cast<StatType>(9)), nullptr);
}

TEST_F(KelAnimalDataTest, AnIncreaseBlocksThatStatsDecayFor30SecondsOfGameTime) {
    for (const StatOps& s : Stats()) {
        SCOPED_TRACE(static_cast<int>(s.type));
        // GoogleTest runs SetUp once per test, not per loop pass, so the fixture is torn down and
        // rebuilt by hand for each stat.
        TearDown();
        SetUp();
        auto d = data(80, 80, 80, 80);
        // Counted from the start of the pass, the increase comes at 5 s and the decays at 15 s, 34
        // s and 35.1 s. The block ends at 35 s, between the last two.
        seconds(5);
        s.increase(*d, 10);
        EXPECT_EQ(s.value(*d), 90);
        seconds(10);
        s.decay(*d, 1);
        EXPECT_EQ(s.value(*d), 90) << "increased 10 s ago";
        for (const StatOps& other : Stats()) {
            if (other.type == s.type) continue;
            other.decay(*d, 1);
            EXPECT_EQ(other.value(*d), 77) << "other stats decay as usual";
        }
        seconds(19);
        s.decay(*d, 1);
        EXPECT_EQ(s.value(*d), 90) << "still inside the block at " << engine::Time::time();
        seconds(1.1);
        // This tick takes 90 to 87. The two refused during the block are dropped, not made up
        // later.
        s.decay(*d, 1);
        EXPECT_EQ(s.value(*d), 87) << "30 s after the increase at " << engine::Time::time();
        s.decay(*d, 20);
        EXPECT_EQ(s.value(*d), 27) << "twenty ticks of 3";
    }
}

TEST_F(KelAnimalDataTest, FreezeStatsStopsAndResumesDecay) {
    auto d = data(80, 80, 80, 80);
    d->FreezeStats(true);
    for (const StatOps& s : Stats()) s.decay(*d, 5);
    for (const StatOps& s : Stats()) EXPECT_EQ(s.value(*d), 80);
    // Ticks asked for during the freeze are lost: the five that follow take 80 to 80 - 5 * 3 = 65,
    // not to 50.
    d->FreezeStats(false);
    for (const StatOps& s : Stats()) s.decay(*d, 5);
    for (const StatOps& s : Stats()) EXPECT_EQ(s.value(*d), 65);
}

TEST_F(KelAnimalDataTest, LossPerTickComesFromCreation) {
    // The last four arguments are the losses per tick in stat order. Ten ticks cost 0, 10, 20 and
    // 40 points, and since the losses differ, swapped arguments would show.
    auto d = std::make_shared<KelAnimalData>(Species::Cat, "Tom", 90, 90, 90, 90, 0, 1, 2, 4);
    d->DecreaseAnimalHealth(10);
    d->DecreaseAnimalFood(10);
    d->DecreaseAnimalHygiene(10);
    d->DecreaseAnimalFun(10);
    EXPECT_EQ(d->animalStatus.Health, 90);
    EXPECT_EQ(d->animalStatus.Food, 80);
    EXPECT_EQ(d->animalStatus.Hygiene, 70);
    EXPECT_EQ(d->animalStatus.Fun, 50);
}

TEST_F(KelAnimalDataTest, FallingStatsOpenNeedsByTheirDeficit) {
    struct Case {
        StatType stat;
        std::uint8_t value;
        int openBefore;
        int openAfter;
    };
    // The expected count is the deficit times the number of needs, divided by 100 and rounded up.
    // Food 66 gives 34 * 3 / 100 = 1.02, so 2; food 67 gives 0.99, so 1. Needs already open count
    // towards that target, and a surplus stays open, as with fun at 90.
    const Case cases[] = {
        {StatType::Food, 66, 0, 2},   {StatType::Food, 67, 1, 1},   {StatType::Food, 99, 0, 1},
        {StatType::Hygiene, 50, 0, 1}, {StatType::Hygiene, 49, 0, 2}, {StatType::Hygiene, 100, 0, 0},
        {StatType::Health, 33, 0, 3}, {StatType::Health, 34, 1, 2},  {StatType::Health, 0, 0, 3},
        {StatType::Fun, 100, 0, 0},   {StatType::Fun, 1, 2, 3},     {StatType::Fun, 90, 3, 3},
    };
    for (const Case& c : cases) {
        auto d = data(100, 100, 100, 100);
        auto& needs = *d->MinigamesOf(c.stat);
        for (int i = 0; i < c.openBefore; ++i) needs[static_cast<std::size_t>(i)].second = true;
        auto& s = d->animalStatus;
        // Writing through a pointer into animalStatus sets the value without a decay, so the
        // explicit check below is what opens needs.
        std::uint8_t* value = c.stat == StatType::Health ? &s.Health
                              : c.stat == StatType::Food ? &s.Food
                              : c.stat == StatType::Hygiene ? &s.Hygiene
                                                            : &s.Fun;
        *value = c.value;
        d->CheckForStatMinigameThresholdActivation(c.stat);
        EXPECT_EQ(OpenCount(needs), c.openAfter)
            << "stat " << static_cast<int>(c.stat) << " value " << int{c.value} << " open " << c.openBefore;
    }
}

TEST_F(KelAnimalDataTest, CreationAndDecayOpenNeedsButIncreasesNeverCloseThem) {
    auto d = data(100, 66, 49, 100);
    EXPECT_EQ(OpenCount(d->healthMingamesActive), 0);
    EXPECT_EQ(OpenCount(d->foodMingamesActive), 2);
    EXPECT_EQ(OpenCount(d->hygieneMingamesActive), 2);
    // A need closes when its minigame is deactivated, not when the stat recovers.
    d->IncreaseAnimalFood(100);
    EXPECT_EQ(OpenCount(d->foodMingamesActive), 2);
    d->DecreaseAnimalHealth(1);  // 97: one need
    EXPECT_EQ(OpenCount(d->healthMingamesActive), 1);
    // Here the argument is points: 97 - 60 = 37. Read as 60 ticks of 3 it would empty the stat and
    // open the third need too.
    d->DecreaseAnimalHealth(std::uint8_t{60});  // 37: two needs
    EXPECT_EQ(OpenCount(d->healthMingamesActive), 2);
}

TEST_F(KelAnimalDataTest, OpeningCleanOrWashSetsMarksByWhatIsAlreadyOpen) {
    auto d = data(100, 100, 100, 100);
    // The flags are Clean, then Wash. The need opened second starts at mark 1 and the one already
    // open goes up to 5.
    d->LoadHygieneMingamesActive(false, true);
    ASSERT_EQ(d->WashDirtLevel(), 1);
    d->ActivateRandomMinigame(StatType::Hygiene);  // only Clean is closed
    EXPECT_TRUE(d->CheckForActiveMinigame(StatType::Hygiene, MinigameType::Clean));
    EXPECT_EQ(d->CleanDirtLevel(), 1);
    EXPECT_EQ(d->WashDirtLevel(), 5);

    auto e = data(100, 100, 100, 100);
    e->LoadHygieneMingamesActive(true, false);
    e->ActivateRandomMinigame(StatType::Hygiene);
    EXPECT_EQ(e->WashDirtLevel(), 1);
    EXPECT_EQ(e->CleanDirtLevel(), 5);

    auto f = data(100, 100, 100, 100);
    // With Bandage the one closed need left, the random choice has a certain result.
    f->LoadHealthMingamesActive(true, true, false);
    EXPECT_EQ(f->WoundLevel, 0);
    f->ActivateRandomMinigame(StatType::Health);
    EXPECT_EQ(f->WoundLevel, 1);
    f->ActivateRandomMinigame(StatType::Health);  // nothing left to open
    EXPECT_EQ(OpenCount(f->healthMingamesActive), 3);
}

TEST_F(KelAnimalDataTest, ClosingANeedClearsItsMark) {
    auto d = data(100, 100, 100, 100);
    d->LoadHealthMingamesActive(false, false, true);
    d->LoadHygieneMingamesActive(true, true);
    ASSERT_EQ(d->WoundLevel, 1);

    d->DeactivateMinigame(StatType::Health, MinigameType::Bandage);
    EXPECT_FALSE(d->CheckForActiveMinigame(StatType::Health, MinigameType::Bandage));
    EXPECT_EQ(d->WoundLevel, 0);

    d->DeactivateMinigame(StatType::Hygiene, MinigameType::Nutriment);
    EXPECT_TRUE(d->CheckForActiveMinigame(StatType::Hygiene, MinigameType::Wash));

    // A wrong pair clears the mark of the minigame named and nothing else.
    d->DeactivateMinigame(StatType::Food, MinigameType::Wash);
    // Flag and mark can part: Food has no Wash entry, so no flag changes, yet the wash mark is
    // cleared by the minigame's name.
    EXPECT_TRUE(d->CheckForActiveMinigame(StatType::Hygiene, MinigameType::Wash));
    EXPECT_EQ(d->WashDirtLevel(), 0);
    EXPECT_EQ(d->CleanDirtLevel(), 1);

    d->DeactivateMinigame(StatType::Hygiene, MinigameType::Clean);
    EXPECT_EQ(d->CleanDirtLevel(), 0);
    EXPECT_FALSE(d->CheckForActiveMinigame(StatType::Hygiene, MinigameType::Clean));
}

TEST_F(KelAnimalDataTest, AMarkReadWhileItsNeedIsClosedIsCleared) {
    auto d = data(100, 100, 100, 100);
    // Both needs are closed here, so the marks read back as 0. A need has to be open for its mark
    // to last, hence the order of the two calls further down.
    d->SetWashDirtLevel(3);
    d->SetCleanDirtLevel(4);
    EXPECT_EQ(d->WashDirtLevel(), 0);
    EXPECT_EQ(d->CleanDirtLevel(), 0);
    d->SetMinigameState(MinigameType::Wash, true);
    d->SetWashDirtLevel(3);
    EXPECT_EQ(d->WashDirtLevel(), 3);
}

TEST_F(KelAnimalDataTest, LoadingFlagsSetsMarksAndReplacesWhatWasOpen) {
    // At 10 the deficit of 90 gives 2.7 of three needs and 1.8 of two, both rounded up to the full
    // list.
    auto d = data(10, 10, 10, 10);  // every need open by threshold
    d->LoadHealthMingamesActive(false, true, false);
    d->LoadFoodMingamesActive(false, false, true);
    d->LoadHygieneMingamesActive(true, false);
    d->LoadFunMingamesActive(true, false, true);
    EXPECT_EQ(OpenCount(d->healthMingamesActive), 1);
    EXPECT_TRUE(d->CheckForActiveMinigame(StatType::Health, MinigameType::Medicine));
    EXPECT_TRUE(d->CheckForActiveMinigame(StatType::Food, MinigameType::Snack));
    EXPECT_TRUE(d->CheckForActiveMinigame(StatType::Hygiene, MinigameType::Clean));
    EXPECT_FALSE(d->CheckForActiveMinigame(StatType::Fun, MinigameType::Pet));
    EXPECT_EQ(d->WoundLevel, 0);
    EXPECT_EQ(d->CleanDirtLevel(), 1);
    EXPECT_EQ(d->WashDirtLevel(), 0);
}

TEST_F(KelAnimalDataTest, ActivateMinigameOpensOneGivenNeed) {
    auto d = data(100, 100, 100, 100);
    d->ActivateMinigame(StatType::Hygiene, MinigameType::Wash);
    EXPECT_TRUE(d->CheckForActiveMinigame(StatType::Hygiene, MinigameType::Wash));
    // With Clean closed the mark may be anything from 1 to 4, so the range is checked instead of
    // one value.
    EXPECT_GE(d->WashDirtLevel(), 1);
    EXPECT_LE(d->WashDirtLevel(), 4);
    d->ActivateMinigame(StatType::Food, MinigameType::Nutriment);
    d->ActivateMinigame(StatType::Food, MinigameType::Walk);  // wrong pair
    // A minigame missing from the given stat's list is ignored; Walk is not opened under Fun,
    // where it belongs, either.
    EXPECT_EQ(OpenCount(d->foodMingamesActive), 0);
    EXPECT_FALSE(d->CheckForActiveMinigame(StatType::Fun, MinigameType::Walk));
}

}  // namespace

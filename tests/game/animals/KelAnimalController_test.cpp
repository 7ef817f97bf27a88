/*
 * Runs the animal roster with a hand-built game manager and steps frames of a chosen length, so
 * minutes of stat decay pass at once. Each frame adds to one timer per stat, and a timer that
 * reaches its interval lowers that stat by 3 on the animals it applies to. Modifiers and the
 * number of caged animals change the intervals, while the switches and the main tutorial can hold
 * decay back. The daily drop runs through the daily rewards. Adding and removing animals is
 * followed through the events the roster publishes, which the fixture records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "AnimalFixture.h"
#include "engine/core/messenger.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/runtime.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalEvent.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/shelter/KelCage.h"
#include "game/tutorial/KelTutorialController.h"

namespace {

using engine::GameObject;

// A game manager with a roster, a tutorial and daily rewards; animals are put
// straight into test-made cages.
class RosterTest : public animaltest::AnimalTest {
protected:
    void SetUp() override {
        AnimalTest::SetUp();
        // The manager's fields are filled by hand before the first frame, since no scene is loaded
        // that would do it.
        gm = GameObject::create("GameManager")->addComponent<KelGameManager>();
        gm->tutorialController = GameObject::create("Tutorial")->addComponent<KelTutorialController>();
        gm->dailyRewardsController = GameObject::create("DailyRewards")->addComponent<KelDailyRewardsController>();
        roster = GameObject::create("AnimalController")->addComponent<KelAnimalController>();
        gm->animalController = roster;
        // The id is copied while the event is being handled, so the record can still be read once
        // the animal has left the roster.
        events = engine::Messenger::global().subscribe<KelAnimalEvent>(
            [this](const KelAnimalEvent& e) { seen.push_back({e.Type, e.Animal ? e.Animal->AnimalID : ""}); });
    }

    // Gives all four stats the same value. The constructor puts the animal into the cage, and
    // adding it to the roster publishes an event, so a test that counts events has to allow for
    // this one.
    KelAnimal* caged(const std::string& id, std::uint8_t value = 80, Species species = Species::Dog) {
        auto* cage = GameObject::create("Cage" + id)->addComponent<KelCage>();
        // Cages are numbered by their order of creation, independent of the animal's id.
        cage->ID = static_cast<std::int32_t>(cages.size());
        cages.push_back(cage);
        auto data = std::make_shared<KelAnimalData>(species, "A" + id, value, value, value, value, 3, 3, 3, 3);
        auto* animal = new KelAnimal(data, nullptr, cage, id, "Model", 0);
        roster->AddAnimalToList(animal);
        return animal;
    }
    KelAnimal* uncaged(const std::string& id, std::uint8_t value = 80) {
        // The cast only picks the constructor that takes a pen slot. The animal ends up with
        // neither a slot nor a cage, which is how the tests stand in for one in the pen.
        auto* animal = new KelAnimal(data(value, value, value, value), nullptr, static_cast<KelAgilityPenSlot*>(nullptr),
                                     id, "Model", 0);
        roster->AddAnimalToList(animal);
        return animal;
    }
    // One frame of `dt` seconds (the game manager copies it into DeltaTime first).
    static void step(double dt) { engine::Runtime::instance().step(dt); }
    static void steps(int n, double dt) {
        for (int i = 0; i < n; ++i) step(dt);
    }

    struct Seen {
        AnimalEventType type;
        std::string id;
    };
    KelGameManager* gm = nullptr;
    KelAnimalController* roster = nullptr;
    std::vector<KelCage*> cages;
    std::vector<Seen> seen;
    // Held as a member because the handler captures the fixture, so the two should last equally
    // long.
    engine::Subscription events;
};

TEST_F(RosterTest, DecayTicksLowerEachStatOncePerIntervalForTheAnimalsItAppliesTo) {
    KelAnimal* inCage = caged("4");
    KelAnimal* inPen = uncaged("5");
    std::vector<StatType> raised;
    roster->onStatsDecreased.connect([&](StatType s) { raised.push_back(s); });

    // 19.5 s: nothing has passed its interval yet.
    steps(39, 0.5);
    EXPECT_EQ(inCage->Status().Hygiene, 80);
    step(0.5);  // 20 s: hygiene, for every roster animal
    EXPECT_EQ(inCage->Status().Hygiene, 77);
    EXPECT_EQ(inPen->Status().Hygiene, 77);
    EXPECT_EQ(inCage->Status().Food, 80);
    steps(20, 0.5);  // 30 s: food and fun, caged animals only
    EXPECT_EQ(inCage->Status().Food, 77);
    EXPECT_EQ(inCage->Status().Fun, 77);
    EXPECT_EQ(inPen->Status().Food, 80);
    EXPECT_EQ(inPen->Status().Fun, 80);
    steps(60, 0.5);  // 60 s: health
    EXPECT_EQ(inCage->Status().Health, 77);
    EXPECT_EQ(inPen->Status().Health, 80);
    // Hygiene has ticked at 20, 40 and 60 s, so 80 - 3 * 3 = 71; food has ticked at 30 and 60 s,
    // so 80 - 2 * 3 = 74.
    EXPECT_EQ(inCage->Status().Hygiene, 71);
    EXPECT_EQ(inCage->Status().Food, 74);
    // The signal comes once per tick and not once per animal: two animals lost hygiene, but three
    // ticks give three signals.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), StatType::Health), 1);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), StatType::Hygiene), 3);
}

TEST_F(RosterTest, RecentIncreaseBlocksTheTickOfThatStatOnly) {
    KelAnimal* animal = caged("4");
    steps(40, 0.5);  // 20 s
    // The raise comes at 20 s, so its block lasts until 50 s and covers the food tick that is due
    // at 30 s.
    animal->myData->IncreaseAnimalFood(5);
    EXPECT_EQ(animal->Status().Food, 85);
    steps(20, 0.5);  // the food tick at 30 s falls inside the 30 s block
    EXPECT_EQ(animal->Status().Food, 85);
    // Fun has the same 30 s interval, so its drop proves that the moment of the food tick did
    // pass.
    EXPECT_EQ(animal->Status().Fun, 77);
}

TEST_F(RosterTest, WithoutACagedAnimalTheStatEventRepeatsEveryFrame) {
    int health = 0;
    roster->onStatsDecreased.connect([&](StatType s) { health += s == StatType::Health; });
    steps(120, 0.5);  // 60 s
    EXPECT_EQ(health, 1);
    // The signal comes at 60 s and again on each frame after it, so three more frames bring the
    // count to 1 + 3 = 4.
    steps(3, 0.5);
    EXPECT_EQ(health, 4);
}

TEST_F(RosterTest, HygieneIntervalStretchesWithTheNumberOfCagedAnimals) {
    struct Case {
        int caged;
        int penAnimals;
        float interval;
    };
    // The base of 20 s holds up to four caged animals, and each one above that adds a second: 8
    // caged give 20 + 4 = 24 s.
    for (const Case c : {Case{4, 3, 20.f}, Case{5, 0, 21.f}, Case{8, 0, 24.f}, Case{12, 1, 28.f}}) {
        SCOPED_TRACE(c.caged);
        EXPECT_FLOAT_EQ(roster->EffectiveHygieneInterval(c.caged), c.interval);
    }
    // Pen animals do not stretch it but do lose hygiene.
    for (int i = 0; i < 5; ++i) caged(std::to_string(10 + i));
    KelAnimal* inPen = uncaged("20");
    steps(41, 0.5);  // 20.5 s: before 21 s
    EXPECT_EQ(inPen->Status().Hygiene, 80);
    step(0.5);
    EXPECT_EQ(inPen->Status().Hygiene, 77);
}

TEST_F(RosterTest, ModifiersLengthenTheIntervalsFromTheBase) {
    // The two numbers are the intervals expected after this modifier and all rows before it,
    // because the rows build up on one roster.
    struct Case {
        KelAnimalStatModifier modifier;
        float fun;
        float health;
    };
    // The values are percentages, summed over the sources and then applied to the base. Fun starts
    // from 30 s: 20 + 10 percent give 30 * 1.3 = 39, whereas applying them one after the other
    // would give 39.6. Health starts from 60 s, and -50 percent halves it.
    const std::vector<Case> cases = {
        {{SourceType::Decoration, "Plants", StatType::Fun, 10}, 33.f, 60.f},
        // The same source again replaces it.
        {{SourceType::Decoration, "Plants", StatType::Fun, 20}, 36.f, 60.f},
        // Another decoration category adds to it.
        {{SourceType::Decoration, "Toys", StatType::Fun, 10}, 39.f, 60.f},
        {{SourceType::Equipment, "Plants", StatType::Health, -50}, 39.f, 30.f},
        // An emptied pen-upgrade slot gives 0.
        {{SourceType::PenUpgrade, "Slot1", StatType::Fun, 0}, 39.f, 30.f},
    };
    // Put part of the way on, to show that a new interval leaves the time already counted alone.
    roster->timerForFunDecrese = 7;
    for (const Case& c : cases) {
        roster->ApplyStatChangeTimerModifier(c.modifier, true, false);
        EXPECT_FLOAT_EQ(roster->timeToFunDecrese, c.fun) << c.modifier.source;
        EXPECT_FLOAT_EQ(roster->timeToHealthDecrese, c.health) << c.modifier.source;
    }
    EXPECT_FLOAT_EQ(roster->timeToFoodDecrese, 30.f);
    EXPECT_FLOAT_EQ(roster->timerForFunDecrese, 7.f);

    // Overwriting by type drops every decoration whatever its source.
    roster->ApplyStatChangeTimerModifier({SourceType::Decoration, "Lamps", StatType::Fun, 5}, true, true);
    EXPECT_FLOAT_EQ(roster->timeToFunDecrese, 31.5f);
}

TEST_F(RosterTest, ModifiedIntervalDecidesWhenTheTickComes) {
    KelAnimal* animal = caged("4");
    roster->ApplyStatChangeTimerModifier({SourceType::Decoration, "Plants", StatType::Fun, 10}, true, false);
    steps(65, 0.5);  // 32.5 s
    EXPECT_EQ(animal->Status().Fun, 80);
    step(0.5);  // 33 s
    EXPECT_EQ(animal->Status().Fun, 77);
}

TEST_F(RosterTest, SwitchedOffDecayKeepsTheTimersWhereTheyWere) {
    KelAnimal* animal = caged("4");
    steps(30, 0.5);  // 15 s
    // The earlier setting is remembered and put back afterwards, so a caller that found decay
    // already off would not switch it on.
    const bool before = roster->AllowForStatDecrease();
    roster->AllowForStatDecrease(false);
    EXPECT_FALSE(roster->AllowForStatDecrease());
    steps(200, 0.5);  // a minigame of 100 s
    EXPECT_EQ(animal->Status().Hygiene, 80);
    EXPECT_FLOAT_EQ(roster->timerForHygieneDecrese, 15.f);
    roster->AllowForStatDecrease(before);
    // The 15 s from before the pause still count, so another 5 s complete the 20 s interval.
    steps(10, 0.5);  // 20 s of decay time in all
    EXPECT_EQ(animal->Status().Hygiene, 77);
    // One switch off is enough to read false.
    roster->allowAnimalsFunDecrease = false;
    EXPECT_FALSE(roster->AllowForStatDecrease());
}

TEST_F(RosterTest, NewGameHoldsDecayAndTheDailyDropUntilTheMainTutorialCompletes) {
    KelTutorialController* tutorial = gm->tutorialController;
    // Three empty steps are enough to make the main tutorial count as unfinished.
    tutorial->mainTutorials.assign(3, KelTutorialStep{});
    KelAnimal* animal = caged("4");
    // A leftover time, to show that loading resets the timer.
    roster->timerForHealthDecrese = 50;
    roster->OnDataLoaded();
    EXPECT_FLOAT_EQ(roster->timerForHealthDecrese, 0.f);
    EXPECT_FALSE(roster->allowAnimalsHealthDecrease);
    EXPECT_FALSE(roster->allowAnimalsHygieneDecrease);
    // 120 s would be enough for two health ticks and six hygiene ticks if decay were running.
    steps(240, 0.5);
    // Called directly, so the hold on the daily drop is tested without claiming a reward.
    roster->ProcessDailyStatisticDrop();
    EXPECT_EQ(animal->Status().Hygiene, 80);
    EXPECT_EQ(animal->Status().Health, 80);

    // A completion at another step does not count.
    tutorial->currentChain = TutorialChain::Main;
    tutorial->MainTutorialLevel = tutorial->MainTutorialMaxLevel() - 1;
    tutorial->CompleteTutorial(tutorial->mainTutorials[1]);
    EXPECT_FALSE(roster->AllowForStatDecrease());
    tutorial->CompleteTutorial(tutorial->mainTutorials[2]);
    EXPECT_TRUE(roster->AllowForStatDecrease());
    // 20 s after the release bring one hygiene tick, 80 - 3 = 77.
    steps(40, 0.5);
    EXPECT_EQ(animal->Status().Hygiene, 77);
}

TEST_F(RosterTest, DailyDropRunsOncePerDayOfCollectedReward) {
    // Starting at 23:00 leaves room for both cases: 30 minutes later it is 23:30 on the same day,
    // and another hour makes it 00:30 on the next.
    engine::WallClock::setLocal(engine::DateTime(2026, 12, 26, 23, 0, 0, 0, engine::DateTimeKind::Local), 3600);
    // 90 leaves room for the whole drop of 20 * 3 = 60, so no stat can reach zero and blur the
    // result.
    std::vector<KelAnimal*> all = {caged("4", 90), uncaged("5", 90), caged("6", 90)};
    step(1.0 / 60);  // the first frame; a claim then runs the roster's drop

    // Copies the numbers out, so a snapshot can be compared after the animals have changed.
    const auto stats = [&] {
        std::vector<std::array<int, 4>> out;
        for (KelAnimal* a : all) {
            const auto& s = a->Status();
            out.push_back({s.Health, s.Food, s.Hygiene, s.Fun});
        }
        return out;
    };
    // Each stat either keeps its value or loses 20 ticks of 3; with 12 coin flips some of each.
    const auto expectDropFrom = [&](int start) {
        int dropped = 0, kept = 0;
        for (const auto& animal : stats())
            for (int v : animal) {
                EXPECT_TRUE(v == start || v == start - 60) << v;
                (v == start ? kept : dropped) += 1;
            }
        EXPECT_GT(dropped, 0);
        EXPECT_GT(kept, 0);
    };

    gm->dailyRewardsController->CollectCurrentReward();
    expectDropFrom(90);
    const auto afterFirst = stats();

    // Same day: the reward is taken, nothing more drops.
    engine::WallClock::advance(30 * 60);
    gm->dailyRewardsController->CollectCurrentReward();
    EXPECT_EQ(stats(), afterFirst);

    // Past midnight the next reward drops again.
    engine::WallClock::advance(60 * 60);
    // All stats are set back to one value because the first drop left them mixed, and
    // expectDropFrom needs a single start; a dropped stat now reads 40.
    for (KelAnimal* a : all) a->Status().Health = a->Status().Food = a->Status().Hygiene = a->Status().Fun = 100;
    gm->dailyRewardsController->CollectCurrentReward();
    expectDropFrom(100);
}

TEST_F(RosterTest, AddAndRemovePublishTheEventAndKeepTheRosterConsistent) {
    KelAnimal* a = caged("4");
    KelAnimal* b = uncaged("5");
    roster->AddAnimalToList(a);  // twice: ignored
    ASSERT_EQ(roster->animals.size(), 2u);
    // The second add of the same animal published nothing either.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, AnimalEventType::AnimalAdded);
    EXPECT_EQ(seen[0].id, "4");

    KelCage* cage = cages[0];
    ASSERT_TRUE(cage->isOccupied);
    // Removing also frees the cage. The checks that follow use the recorded id and do not touch
    // the animal again.
    roster->RemoveAnimal(a);
    EXPECT_FALSE(cage->isOccupied);
    EXPECT_EQ(roster->GetAnimal("4"), nullptr);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].type, AnimalEventType::AnimalRemoved);
    EXPECT_EQ(seen[2].id, "4");  // the animal is still readable by the subscribers

    roster->RemoveAllAnimals();
    EXPECT_TRUE(roster->animals.empty());
    EXPECT_EQ(seen.back().type, AnimalEventType::AnimalRemoved);
    (void)b;
}

TEST_F(RosterTest, ResetForgetsEveryAnimalWithoutEvents) {
    caged("4");
    uncaged("5");
    // Forgets the two added events, so anything recorded from here on comes from the reset.
    seen.clear();
    roster->ResetAnimals();
    EXPECT_TRUE(roster->animals.empty());
    EXPECT_FALSE(cages[0]->isOccupied);
    EXPECT_TRUE(seen.empty());
}

TEST_F(RosterTest, FreeIdsContinueFromTheHighestInTheRoster) {
    EXPECT_EQ(roster->GetFreeAnimalID(), "4");
    caged("4");
    caged("12");
    caged("7");
    // Ids are compared as numbers: 12 is the highest, although 7 was added later and would sort
    // after it as text.
    EXPECT_EQ(roster->GetFreeAnimalID(), "13");
    // An id that was handed out is not given again, even though no animal with 13 has joined the
    // roster.
    EXPECT_EQ(roster->GetFreeAnimalID(), "14");
}

TEST_F(RosterTest, LookupsAndViews) {
    KelAnimal* dog = caged("4", 80, Species::Dog);
    KelAnimal* cat = caged("5", 20, Species::Cat);
    KelAnimal* pen = uncaged("6");
    const std::vector<KelAnimal*> display = roster->GetAnimalsForUIDisplay();
    // The display leaves out the animal without a cage and puts the cat, at 20 in each stat,
    // before the dog at 80, although the dog was added first.
    EXPECT_EQ(display, (std::vector<KelAnimal*>{cat, dog}));
    EXPECT_EQ(roster->GetNumberOfAnimalsInCages(), 2);
    EXPECT_EQ(roster->GetAnimal("6"), pen);

    std::vector<KelAnimal*> list;
    // Starts at a value neither call should give, so the check shows that the index was written.
    int index = 7;
    EXPECT_TRUE(roster->GetAnimalsFromCage(dog->MyCage.get(), list, index));
    // The index points into the display order, where the dog comes second.
    EXPECT_EQ(index, 1);
    auto* empty = GameObject::create("Empty")->addComponent<KelCage>();
    EXPECT_FALSE(roster->GetAnimalsFromCage(empty, list, index));
    EXPECT_EQ(index, -1);

    // The warnings are read from the indicators, which are refreshed by hand here because this
    // test runs no frames.
    cat->Status().CheckIndicators();
    EXPECT_TRUE(roster->AnyAnimalHasWarningStatus());
    EXPECT_EQ(roster->AnimalIsCritical(), (std::pair<bool, KelAnimal*>{true, cat}));
}

TEST_F(RosterTest, RandomPickWithNoAnimalAnswersNone) {
    EXPECT_EQ(roster->GetRandomAnimalId(), "");
    // With a single animal the random choice has one possible result, so no seed has to be fixed.
    caged("9");
    EXPECT_EQ(roster->GetRandomAnimalId(), "9");
}

}  // namespace

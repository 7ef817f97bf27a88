/*
 * Exercises the shelter's cage manager: loading built cages, housing animals, counting places,
 * buying cages and saving them. The first fixture assembles twelve cages under three group objects
 * and hands those groups to one manager. Its tests load a list of ids first, because that list
 * decides which cages count as built, and then read the result through counts, ids in group order,
 * the balance, the UI controller and the reported missions. The second fixture runs the main scene
 * instead, following one purchase into the save data and out again on the next run.
 */
#include "game/shelter/KelCageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "../GameFixture.h"
#include "CageFixture.h"
#include "engine/core/log.h"
#include "game/core/KelDatabaseController.h"
#include "game/shelter/KelCage.h"

namespace {

using cagetest::CageTest;
using engine::GameObject;

// The shelter's layout: three places in each enclosure, six in the building.
class CageManagerTest : public CageTest {
protected:
    void SetUp() override {
        CageTest::SetUp();
        dogs = GameObject::create("DogEnclosure");
        cats = GameObject::create("CatEnclosure");
        building = GameObject::create("DogCagesBuilding");
        // The ids are spread so that group order differs from numeric order: cage 5 among the cats
        // comes before cage 2 in the building. The final false leaves a cage unbuilt until a test
        // loads or buys it.
        for (int id : {1, 3, 4}) makeCage(dogs, id, Species::Dog, false);
        for (int id : {0, 5, 6}) makeCage(cats, id, Species::Cat, false);
        for (int id : {2, 7, 8, 9, 10, 11}) makeCage(building, id, Species::Dog, false);
        manager = makeManager(dogs, cats, building);
    }

    std::vector<int> builtIds() const { return manager->EnabledCageIds(); }
    // A cage belongs to a group by being its direct child, so comparing this parent with dogs,
    // cats or building tells where a purchase landed.
    static const GameObject* groupOf(const KelCage* cage) { return cage->gameObject().parent(); }

    GameObject* dogs = nullptr;
    GameObject* cats = nullptr;
    GameObject* building = nullptr;
    KelCageManager* manager = nullptr;
};

TEST_F(CageManagerTest, ArrivingAnimalsTakeTheirSpeciesFirstThenAnyBuiltFreeCageThenNone) {
    // In group order the free places are 1, 3, 0, 2. The first cat skips ahead to 0, the second
    // falls back to 1, the rabbit gets 3, and the dog gets 2, whose preferred species is Dog.
    manager->LoadEnabledCages({1, 3, 0, 2});  // cage 4 and the others stay unbuilt
    struct Arrival {
        Species species;
        int expectedCage;  // -1: no room
    };
    const Arrival arrivals[] = {
        {Species::Cat, 0},     // the cat place although free dog places come first
        {Species::Cat, 1},     // no cat place left: the first free cage
        {Species::Rabbit, 3},  // no preference matches: the first free cage
        {Species::Dog, 2},
        {Species::Dog, -1},    // full; unbuilt cages never take animals
    };
    for (const Arrival& a : arrivals) {
        KelCage* cage = manager->GetCageById(4);  // the answer replaces whatever was passed in
        const bool housed = manager->AssignPrefferedCage(animal(a.species, "A"), cage);
        EXPECT_EQ(housed, a.expectedCage >= 0);
        if (a.expectedCage < 0) {
            EXPECT_EQ(cage, nullptr);
            continue;
        }
        ASSERT_NE(cage, nullptr);
        EXPECT_EQ(cage->ID, a.expectedCage);
        EXPECT_EQ(cage->Animal, animals.back().get());
    }
    // Housing an animal uses up a free place but leaves the cage active, so the two counts part: 0
    // free out of 4.
    EXPECT_EQ(manager->NumberOfActiveAndFreeCages(), 0);
    EXPECT_EQ(manager->NumberOfActiveCages(), 4);
}

TEST_F(CageManagerTest, CountsFollowTheLoadedCagesAndFreePlacesAreCountedAfresh) {
    GameObject* o = GameObject::create("Unfound");
    // This manager sits on an inactive object and never gets a list of cages, so both counts must
    // answer 0 rather than fail.
    o->setActive(false);
    auto* unfound = o->addComponent<KelCageManager>();
    EXPECT_EQ(unfound->NumberOfActiveCages(), 0);
    EXPECT_EQ(unfound->NumberOfActiveAndFreeCages(), 0);

    manager->LoadEnabledCages({2, 5, 11});
    EXPECT_EQ(manager->NumberOfActiveCages(), 3);
    EXPECT_EQ(manager->NumberOfActiveAndFreeCages(), 3);
    EXPECT_EQ(builtIds(), (std::vector<int>{5, 2, 11}));  // group order
    KelCage* cage = nullptr;
    // AssignAnyCage ignores the preferred species: the dog lands in cat cage 5 because that is the
    // first free cage in group order.
    ASSERT_TRUE(manager->AssignAnyCage(animal(Species::Dog, "Rex"), cage));
    EXPECT_EQ(cage->ID, 5);
    EXPECT_EQ(manager->NumberOfActiveCages(), 3);
    EXPECT_EQ(manager->NumberOfActiveAndFreeCages(), 2);
    EXPECT_EQ(manager->GetEmptyCages().size(), 2u);

    // A second load counts again.
    manager->LoadEnabledCages({4});
    // Loading replaces the earlier set instead of adding to it. Cage 5 goes inactive although Rex
    // was housed there, and the count is 1, not 4.
    EXPECT_EQ(manager->NumberOfActiveCages(), 1);
    EXPECT_EQ(builtIds(), (std::vector<int>{4}));
    EXPECT_FALSE(manager->GetCageById(5)->gameObject().activeSelf());
}

TEST_F(CageManagerTest, LoadingHidesEveryCagesDirt) {
    manager->LoadEnabledCages({1, 0});
    for (int id : {1, 0}) manager->GetCageById(id)->SetDirtLevel(4, false);
    manager->LoadEnabledCages({1, 0, 2});
    // The check covers unbuilt cages too, not just the two that were made dirty.
    for (KelCage* cage : manager->AllCages()) EXPECT_FALSE(cage->GetDirt()->activeSelf()) << cage->ID;
}

TEST_F(CageManagerTest, PurchasesFillTheGroupsInTheirOrderForSevenHundredEach) {
    manager->LoadEnabledCages({1, 0, 2});
    int built = 0;
    manager->RegisterCageBuiltEvent([&] { ++built; });
    // Nine purchases take the building from three cages to twelve. The extra 5 must be left at the
    // end, which shows that the full price was charged nine times.
    KelGameManager::Money = 9 * KelCageManager::CageCost + 5;

    // Purchases rotate through dogs, cats and building while all have room. After the fifth, dogs
    // and cats hold three cages each, so the last four go to the building.
    const GameObject* expectedGroups[] = {dogs, cats, building, dogs, cats, building, building, building, building};
    for (int i = 0; i < 9; ++i) {
        // The ids are noted before the purchase because BuyNewCage returns just a success flag;
        // the new cage is the enabled one whose id is not in this list.
        const std::vector<int> before = builtIds();
        ASSERT_TRUE(manager->CanBuildNewCage());
        ASSERT_TRUE(manager->BuyNewCage()) << "purchase " << i;
        // The count rises at the moment of purchase, before the cage has finished rising: 4 after
        // the first purchase, 12 after the ninth.
        EXPECT_EQ(manager->NumberOfActiveCages(), 4 + i);
        frames(12 * 60);  // the cage rises (about ten seconds with its smoothing)
        ASSERT_EQ(builtIds().size(), before.size() + 1);
        KelCage* newCage = nullptr;
        for (KelCage* c : manager->AllCages())
            if (c->isEnabled && std::find(before.begin(), before.end(), c->ID) == before.end()) newCage = c;
        ASSERT_NE(newCage, nullptr);
        EXPECT_EQ(groupOf(newCage), expectedGroups[i]) << "purchase " << i;
        // Once the animation is over the cage must stand exactly at its spawn position, with no
        // offset left from the rise.
        EXPECT_EQ(newCage->SpawnPosition, newCage->transform().position());
        EXPECT_EQ(gm->uiController->lastCageScreenCage, newCage);
    }
    EXPECT_EQ(KelGameManager::Money, 5u);
    EXPECT_EQ(built, 9);
    const std::vector<MissionType> reported = MissionProbe::Reported(*gm->missionsController);
    EXPECT_EQ(std::count(reported.begin(), reported.end(), MissionType::Buildings), 9);
    EXPECT_EQ(manager->NumberOfActiveCages(), KelCageManager::MaxNumberOfCages);

    // Full: the purchase is refused before anything is paid.
    KelGameManager::Money = 1000;
    EXPECT_FALSE(manager->CanBuildNewCage());
    EXPECT_FALSE(manager->BuyNewCage());
    EXPECT_EQ(KelGameManager::Money, 1000u);
    EXPECT_EQ(gm->uiController->moneyExchangeRequests, 0);
    // A caller that paid first gets the money back.
    ASSERT_TRUE(KelGameManager::PayMoney(KelCageManager::CageCost));
    EXPECT_FALSE(manager->BuildNewCage());
    EXPECT_EQ(KelGameManager::Money, 1000u);
    EXPECT_EQ(manager->NumberOfActiveCages(), KelCageManager::MaxNumberOfCages);
    EXPECT_EQ(built, 9);
}

TEST_F(CageManagerTest, AShortBalanceAsksForAMoneyExchangeAndBuildsNothing) {
    manager->LoadEnabledCages({1, 0, 2});
    // One unit short of the price, so the exchange request must name a missing amount of 1 and the
    // balance must stay untouched.
    KelGameManager::Money = KelCageManager::CageCost - 1;
    EXPECT_FALSE(manager->BuyNewCage());
    EXPECT_EQ(KelGameManager::Money, KelCageManager::CageCost - 1);
    EXPECT_EQ(gm->uiController->moneyExchangeRequests, 1);
    EXPECT_EQ(gm->uiController->lastMissingMoney, 1u);
    EXPECT_EQ(manager->NumberOfActiveCages(), 3);
    EXPECT_EQ(builtIds(), (std::vector<int>{1, 0, 2}));
}

TEST_F(CageManagerTest, ASaveListingTooFewCagesGivesNoCageToBuildAndKeepsTheCount) {
    manager->LoadEnabledCages({1, 0});  // the third built cage is missing
    // The balance covers a cage, so the refusal comes from the list of cages and not from a lack
    // of money. Afterwards the full 700 must still be there.
    KelGameManager::Money = 700;
    EXPECT_FALSE(manager->BuyNewCage());
    EXPECT_EQ(KelGameManager::Money, 700u);
    EXPECT_EQ(manager->NumberOfActiveCages(), 2);
    EXPECT_FALSE(manager->EnableNewCageInTheBackground());
}

TEST_F(CageManagerTest, BuildingInTheBackgroundAddsTheNextCageWithoutScreensOrEvent) {
    manager->LoadEnabledCages({1, 0, 2});
    int built = 0;
    manager->RegisterCageBuiltEvent([&] { ++built; });
    frames(1);  // the missions join the cage manager when they start, as in the game's first frame
    ASSERT_TRUE(manager->EnableNewCageInTheBackground());
    // With three cages built the next one belongs to the dogs, so cage 3 is listed second, right
    // after cage 1. No frame runs between the call and this check: the cage is enabled at once.
    EXPECT_EQ(builtIds(), (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(built, 0);
    EXPECT_EQ(gm->uiController->lastCageScreenCage, nullptr);
    EXPECT_EQ(MissionProbe::Reported(*gm->missionsController), (std::vector<MissionType>{MissionType::Buildings}));
}

TEST_F(CageManagerTest, RandomPicksComeOnlyFromQualifyingCagesAndAnswerNoneWithoutOne) {
    manager->LoadEnabledCages({1, 3, 0});
    EXPECT_EQ(manager->GetRandomNotEmptyCage(), nullptr);
    KelCage* cage = nullptr;
    manager->AssignAnyCage(animal(Species::Dog, "A"), cage);
    manager->AssignAnyCage(animal(Species::Dog, "B"), cage);
    std::set<int> occupied, empty;
    // Sixty draws make it practically certain that both occupied cages turn up, so the sets can be
    // compared exactly. Cages 1 and 3 were filled first, which leaves 0 as the single empty one.
    for (int i = 0; i < 60; ++i) {
        occupied.insert(manager->GetRandomNotEmptyCage()->ID);
        empty.insert(manager->GetRandomEmptyCage()->ID);
    }
    EXPECT_EQ(occupied, (std::set<int>{1, 3}));
    EXPECT_EQ(empty, (std::set<int>{0}));
    manager->AssignAnyCage(animal(Species::Dog, "C"), cage);
    EXPECT_EQ(manager->GetRandomEmptyCage(), nullptr);
}

TEST_F(CageManagerTest, CagesAreFoundByIdBuiltOrNotAndAnUnknownIdIsLogged) {
    manager->LoadEnabledCages({1});
    // The capture starts before the first lookup so that it also proves that finding the unbuilt
    // cage 9 logs no error; id 42 must then log one.
    engine::LogCapture log;
    ASSERT_NE(manager->GetCageById(9), nullptr);
    EXPECT_FALSE(manager->GetCageById(9)->isEnabled);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_EQ(manager->GetCageById(42), nullptr);
    EXPECT_TRUE(log.contains("NO SUCH CAGE EXISTS!", engine::LogLevel::Error));
}

// The real main scene: its twelve cages, the initial save and a round trip through the save file.
class CageSceneTest : public gametest::GameTest {};

TEST_F(CageSceneTest, BuiltCagesAreSavedAfterAPurchaseAndRestoredOnTheNextRun) {
    startMainScene();
    KelCageManager* manager = gm().cageManager;
    ASSERT_EQ(manager->AllCages().size(), 12u);
    EXPECT_EQ(manager->EnabledCageIds(), (std::vector<int>{1, 0, 2}));  // a new game has three
    EXPECT_EQ(manager->NumberOfActiveCages(), 3);

    KelGameManager::SetMoney(KelCageManager::CageCost);
    ASSERT_TRUE(manager->BuyNewCage());
    // A few frames let the purchase reach the save data. The cage is already listed as enabled,
    // long before its rise would be complete.
    frames(3);
    const std::vector<int> expected{1, 3, 0, 2};  // the fourth cage goes to the dog enclosure
    EXPECT_EQ(manager->EnabledCageIds(), expected);
    EXPECT_EQ(db().GetData<std::vector<std::int32_t>>("ProgressionData", "CageManager", "EnabledCages"), expected);

    quitGame();
    startMainScene();
    // The manager is fetched again because the second run has its own; the pointer from the first
    // run must not be used after quitGame.
    KelCageManager* again = gm().cageManager;
    EXPECT_EQ(again->EnabledCageIds(), expected);
    EXPECT_EQ(again->NumberOfActiveCages(), 4);
    // Being built and being visible must agree in both directions after a restore: built cages are
    // active and the others are inactive.
    for (KelCage* cage : again->AllCages()) EXPECT_EQ(cage->gameObject().activeSelf(), cage->isEnabled) << cage->ID;
}

}  // namespace

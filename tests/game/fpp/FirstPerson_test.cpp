// The first-person walk in the real main scene: the switch, movement, the hand, coins, poop and tasks.
#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "engine/core/wall_clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/camera_gestures.h"
#include "engine/scene/input.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalData.h"
#include "game/animals/KelAnimalModel.h"
#include "game/fpp/CageShitInteractable.h"
#include "game/fpp/CageShitSpawner.h"
#include "game/fpp/CoinPickupEvent.h"
#include "game/fpp/FPPCoin.h"
#include "game/fpp/FPPCoinList.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPMobility.h"
#include "game/fpp/FPPOpenEvent.h"
#include "game/fpp/FPPTaskList.h"
#include "game/fpp/FPPToggle.h"
#include "game/fpp/FPPTutorialTasks.h"
#include "game/fpp/TaskUI.h"
#include "game/shelter/KelBuildMenuItem.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCage.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRewardScreen.h"

namespace {

using engine::SceneManager;

// Tests share the real main scene that SetUp starts. The accessors look their object up on each
// call and dereference it unchecked, so they work only once that scene is running.
class FirstPersonTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(10);  // the coin list loads after five frames
    }
    FPPToggle& toggle() { return *gm().uiController->FPP; }
    FPPInteractions& hand() { return *SceneManager::findObjectOfType<FPPInteractions>(true); }
    FPPMobility& mobility() { return *SceneManager::findObjectOfType<FPPMobility>(true); }
    FPPCoinList& coins() { return *SceneManager::findObjectOfType<FPPCoinList>(true); }
    engine::Camera& camera() { return *toggle().Camera; }
    // Publishes a pickup for the first n coins still active, in list order. With fewer than n
    // active it stops short silently, so a caller must check the resulting count. Handlers run
    // inside the loop over Coins, so they may switch coins on or off but must not resize that
    // list. The n > 0 test also keeps coins put out by a re-entry from being taken in the same
    // call.
    void collect(int n) {
        for (auto* c : coins().Coins)
            if (n > 0 && c->gameObject().activeSelf()) {
                --n;
                engine::Messenger::global().publish(CoinPickupEvent(c));
            }
    }
};

TEST_F(FirstPersonTest, TheSwitchMovesTheCameraToTheBodyAndBackAndCountsBothWays) {
    std::vector<bool> opened;
    // The handler writes to opened by reference, so the vector is declared first and outlives sub.
    auto sub = engine::Messenger::global().subscribe<FPPOpenEvent>([&](const FPPOpenEvent& e) { opened.push_back(e.Manual); });
    auto& cam = camera().gameObject().transform();
    // Taken by value before the switch, because cam is a reference and follows the camera to the
    // body.
    const engine::Vector3 top = cam.position();
    toggle().Toggle();
    EXPECT_TRUE(toggle().IsFPPActive());
    EXPECT_LT((cam.position() - mobility().Body->transform().position()).magnitude(), 1e-4f);
    EXPECT_FLOAT_EQ(camera().fieldOfView(), 65.f);
    EXPECT_FLOAT_EQ(camera().nearClipPlane(), 0.22f);
    EXPECT_FALSE(toggle().DragCamera->enabled());
    EXPECT_EQ(opened, std::vector<bool>{true});

    // Another screen hides first person without moving the camera; coming back re-enters, not manually.
    gm().uiController->SetActiveScreen(UIScreen::AnimalsMenu);
    EXPECT_FALSE(toggle().IsFPPActive());
    EXPECT_FLOAT_EQ(camera().nearClipPlane(), 4.28f);
    EXPECT_FALSE(toggle().DragCamera->enabled()) << "the top-view gestures stay off while first person is chosen";
    gm().uiController->SetActiveScreen(UIScreen::ShelterMenu);
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));

    toggle().Toggle();
    EXPECT_FALSE(toggle().IsFPPActive());
    // The return through ShelterMenu entered first person while the camera still stood at the
    // body. Had that entry saved the pose again, leaving would bring the camera back to the body
    // instead of to top.
    EXPECT_LT((cam.position() - top).magnitude(), 1e-3f) << "the first saved top-view pose comes back";
    EXPECT_TRUE(toggle().DragCamera->enabled());
    // First person was entered twice and hidden twice by now, yet both counters are 1: only the
    // switch itself counts, not a change of screen.
    EXPECT_EQ(engine::Preferences::getInt(FPPToggle::OpenCounterKey), 1);
    EXPECT_EQ(engine::Preferences::getInt(FPPToggle::CloseCounterKey), 1);

    toggle().SetPenUpgradeMenuVisibility(true);
    toggle().Toggle();
    EXPECT_FALSE(toggle().IsFPPActive()) << "never under the pen upgrade screen";
    EXPECT_FALSE(toggle().ToggleGroup->activeSelf());
}

TEST_F(FirstPersonTest, TheDeepLinkOpensFirstPersonOnlyWhenItMayOpen) {
    FPPToggle::DeepLinkFPP = true;
    FPPToggle::OnDeepLinkActivated();
    EXPECT_TRUE(toggle().IsFFPEnabled());
    EXPECT_FALSE(FPPToggle::DeepLinkFPP);
    // First person is already on here, so a link that simply flipped the switch would close it.
    // The flag is static and outlives the fixture, and both calls leave it false for later tests.
    FPPToggle::DeepLinkFPP = true;
    FPPToggle::OnDeepLinkActivated();
    EXPECT_TRUE(toggle().IsFFPEnabled()) << "already chosen: the link only clears its flag";
    EXPECT_FALSE(FPPToggle::DeepLinkFPP);
}

TEST_F(FirstPersonTest, WalkingKeysAndTheRewardScreen) {
    // Without this preference the tutorial holds the keys back and W moves nothing after entry, as
    // the looking test below shows.
    engine::Preferences::setInt("FPPTutorial", 2);
    toggle().Toggle();
    struct Case {
        std::vector<const char*> keys;
        float speed;
    };
    // W with D must still give 3, not 3 * 1.414 = 4.24, so a diagonal is no faster than a straight
    // walk. A with D cancels out to 0.
    const std::vector<Case> cases{{{"W"}, 3.f}, {{"W", "D"}, 3.f}, {{"A", "D"}, 0.f}, {{}, 0.f}};
    for (const auto& c : cases) {
        for (const char* k : c.keys) engine::Input::queueKey(k, true);
        frames(1);
        EXPECT_NEAR(mobility().MoveVector.magnitude(), c.speed, 1e-4f) << c.keys.size();
        // Keys stay down until released, so each case lifts its own and runs a frame. A W left
        // over from the second case would turn the A and D case from 0 into 3.
        for (const char* k : c.keys) engine::Input::queueKey(k, false);
        frames(1);
    }
    // The reward screen over first person: the body stops instead of sliding on.
    engine::Input::queueKey("W", true);
    frames(1);
    ASSERT_GT(mobility().MoveVector.magnitude(), 0.f);
    // W is still held when the screen opens, so the stop has to come from the screen and not from
    // a released key.
    gm().uiController->ShowRewardScreenFPP(5);
    frames(2);
    EXPECT_EQ(mobility().MoveVector.magnitude(), 0.f);
    // Checked apart from MoveVector: with no new movement asked for, the rigid body could still
    // coast on its last velocity.
    EXPECT_EQ(mobility().RB->velocity().magnitude(), 0.f);
    engine::Input::queueKey("W", false);
}

TEST_F(FirstPersonTest, CagesFencesAndFurnitureStopTheBodyWhichSlidesAlongThem) {
    engine::Preferences::setInt("FPPTutorial", 2);
    toggle().Toggle();
    engine::Transform& body = mobility().Body->transform();
    struct Case {
        const char* what;
        engine::Vector3 from;
        // Degrees about the y axis: 0 walks towards +z, 180 towards -z, and 135 towards +x and -z
        // in equal parts.
        float heading;
        // Unblocked, two seconds at speed 3 cover 6 units, as over the unbuilt cage: 4.5 - 6 =
        // -1.5. Against the fence at z = 5 the body halts 0.35 short. At heading 135 it loses only
        // the z part and keeps 6 * 0.70711 = 4.24 along x, ending near 7.74, still beside the
        // fence.
        engine::Vector3 to;  // where the body stands after two seconds of W
    };
    // Cage 0 (built) stands at (-14, -4), cage 7 (not built) at (7.5, 2); the fence runs along z = 5 from
    // x = 1.5 to 13.5; the car stands at (12, 10), two units wide and four long.
    const std::vector<Case> cases{
        {"into a built cage", {-14.f, 1.6f, 0.f}, 180.f, {-14.f, 1.6f, -2.2f}},
        {"into the fence", {3.5f, 1.6f, 6.f}, 180.f, {3.5f, 1.6f, 5.35f}},
        {"along the fence", {3.5f, 1.6f, 6.f}, 135.f, {3.5f + 6.f * 0.70711f, 1.6f, 5.35f}},
        {"into the car", {12.f, 1.6f, 6.f}, 0.f, {12.f, 1.6f, 7.7f}},
        {"over an unbuilt cage's place", {7.5f, 1.6f, 4.5f}, 180.f, {7.5f, 1.6f, -1.5f}},
    };
    for (const auto& c : cases) {
        // Position and heading are both set anew, so no case depends on where the previous one
        // ended.
        body.setPosition(c.from);
        body.setEulerAngles({0.f, c.heading, 0.f});
        engine::Input::queueKey("W", true);
        frames(120);
        engine::Input::queueKey("W", false);
        // Lets the release be read and the body come to rest before it is measured and moved to
        // the next start.
        frames(2);
        const engine::Vector3 at = body.position();
        EXPECT_NEAR(at.x, c.to.x, 0.1f) << c.what;
        EXPECT_NEAR(at.z, c.to.z, 0.1f) << c.what;
    }
}

TEST_F(FirstPersonTest, LookingIgnoresTheJoystickSideAndTheTutorialTeachesOneGestureAtATime) {
    toggle().Toggle();
    frames(1);
    auto& body = mobility().Body->transform();
    const engine::Quaternion start = body.rotation();
    // Both ends of this 300-unit drag lie in the walking part of the screen, so the body must not
    // turn at all. A frame follows each phase so that it is handled before the next one arrives.
    engine::Input::queueTouch({100.f, 500.f}, engine::TouchPhase::Began, 1);
    frames(1);
    engine::Input::queueTouch({400.f, 500.f}, engine::TouchPhase::Moved, 1);
    frames(1);
    EXPECT_EQ(engine::Quaternion::angle(body.rotation(), start), 0.f) << "the left part walks";
    engine::Input::queueTouch({400.f, 500.f}, engine::TouchPhase::Ended, 1);
    frames(1);
    // Look stage: the keys do nothing yet.
    engine::Input::queueKey("W", true);
    frames(1);
    EXPECT_EQ(mobility().MoveVector.magnitude(), 0.f);
    engine::Input::queueKey("W", false);
    frames(1);
}

// No frame runs in this test, so the hold time comes only from the second argument of Hold.
TEST_F(FirstPersonTest, TheHoldRuleRunsTheActionAfterOneSecondOnlyWithTheRegularCrosshair) {
    FPPInteractions& h = hand();
    int runs = 0;
    // Adds 1 for an unconfirmed pickup and 0 for a confirmed one, so runs counts the hand's own
    // requests.
    auto sub = engine::Messenger::global().subscribe<CoinPickupEvent>([&](const CoinPickupEvent& e) { runs += !e.Confirmed; });
    FPPCoin* coin = coins().Coins.front();
    // Sets the target fields directly, which spares the test from walking the body up to a coin
    // and facing it.
    const auto aim = [&] {
        h.Coin = coin;
        h.TargetHit = true;
    };
    aim();
    h.Hold(true, 0.6f);
    // The release has to drop the 0.6 already gathered. If it were kept, the later 0.5 would make
    // 1.1 and run the action a step too early.
    h.Hold(false, 0.1f);
    EXPECT_EQ(h.CrosshairLoading, 0.f) << "released early";
    aim();
    h.CrosshairValid = false;
    h.Hold(true, 2.f);
    EXPECT_EQ(h.CrosshairLoading, 0.f) << "the invalid crosshair keeps the fill at 0";
    h.CrosshairValid = true;
    h.Hold(true, 0.5f);
    EXPECT_EQ(runs, 0);
    // 0.5 + 0.5 is exactly 1 in floating point, so this also pins down that reaching one second is
    // enough, without passing it.
    h.Hold(true, 0.5f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(h.CrosshairLoading, 0.f);
    EXPECT_FALSE(coin->gameObject().activeSelf()) << "the coin leaves at once";
}

TEST_F(FirstPersonTest, CoinsComeInTurnsOfFiveAndTheDailyRefreshIsSaved) {
    // With today's refresh already recorded, the entries below do not reset the count until the
    // clock is moved on.
    coins().LastCoinsRefreshUTC = engine::WallClock::now().date().toUniversal();  // refreshed today
    toggle().Toggle();
    EXPECT_EQ(coins().ActiveCoins(), 5);
    collect(3);
    // One call leaves and the next enters again; a new turn is dealt on entry.
    toggle().Toggle();
    toggle().Toggle();
    EXPECT_EQ(coins().ActiveCoins(), 2) << "the remaining coins stay, none added";
    collect(2);
    EXPECT_EQ(db().GetData<int>("FPP", "Coins", "CollectedCoins"), 5);
    // Each fifth coin's reward screen re-enters first person, which puts the next turn out.
    for (int turn = 0; turn < 4; ++turn) collect(5);
    EXPECT_EQ(coins().CollectedCoins, 25);
    toggle().Toggle();
    toggle().Toggle();
    EXPECT_EQ(coins().ActiveCoins(), 0) << "25 a day";
    // A full day and a minute puts the clock on the next date, which makes the refresh due at the
    // next entry.
    engine::WallClock::advance(24 * 3600 + 60);
    toggle().Toggle();
    toggle().Toggle();
    EXPECT_EQ(coins().ActiveCoins(), 5);
    EXPECT_EQ(coins().CollectedCoins, 0);
    EXPECT_EQ(db().GetData<int>("FPP", "Coins", "CollectedCoins"), 0) << "the reset count is saved at once";
}

TEST_F(FirstPersonTest, EveryFifthCoinFillsTheRowAndOpensTheFirstPersonRewardScreen) {
    engine::Messenger::global().publish(FPPOpenEvent{});  // rows rebuilt
    db().SetData<bool>("FPP", "Tutorial", "ThrowAwayPoop", true);
    toggle().Toggle();
    auto* list = SceneManager::findObjectOfType<FPPTaskList>(true);
    TaskUI* row = list->GetTaskForType(FPPTasks::CollectCoins);
    ASSERT_EQ(row->TaskType, FPPTasks::CollectCoins);
    collect(4);
    EXPECT_EQ(row->Progress(), "(4/5)");
    // Emptied after the fourth coin, so the 5 found at the end can only come from the fifth coin
    // and its reward screen.
    KelGameManager::SetGoldCoins(0u);
    // The pickup is handled within publish, so the screen, the mode and the row can be checked
    // without running a frame.
    collect(1);
    EXPECT_EQ(gm().uiController->ActiveScreen(), UIScreen::RewardScreen);
    EXPECT_TRUE(toggle().IsFPPActive()) << "the first-person reward screen keeps first person";
    EXPECT_EQ(row->Progress(), "(0/5)") << "the re-entry starts the next turn";
    gm().uiController->rewardScreen->OnOkButtonClicked();
    EXPECT_EQ(KelGameManager::GoldCoins, 5u);
}

TEST_F(FirstPersonTest, ThePoopSpawnerWaitsForTheDumpsterAndKeepsItsTimes) {
    auto* spawner = SceneManager::findObjectOfType<CageShitSpawner>(true);
    int requests = 0;
    auto sub = engine::Messenger::global().subscribe<CageShitSpawnRequest>([&](const CageShitSpawnRequest&) { ++requests; });
    frames(2);
    EXPECT_EQ(requests, 0) << "no dumpster, no poop";
    gm().buildingController->FindItem("EquipmentDumpster")->OwnedAmount = 1;
    frames(1);
    EXPECT_EQ(requests, 1) << "the first frame with the dumpster spawns";
    // Nine minutes is too short for the spawn that frames trigger but more than the two minutes an
    // entry needs, so one wait tests both limits.
    engine::WallClock::advance(9 * 60);
    frames(1);
    EXPECT_EQ(requests, 1);
    engine::Messenger::global().publish(FPPOpenEvent{});
    EXPECT_EQ(requests, 2) << "entering first person after two minutes";
    // Counted from the spawn at entry just above, this is one second past ten minutes.
    engine::WallClock::advance(10 * 60 + 1);
    frames(1);
    EXPECT_EQ(requests, 3);
    (void)spawner;
}

TEST_F(FirstPersonTest, TheFirstPoopGoesToFrankieAndTheStoredAnimalKeepsIt) {
    std::vector<std::unique_ptr<KelAnimal>> animals;
    std::vector<std::unique_ptr<CageShitInteractable>> unused;
    std::vector<CageShitInteractable*> spots;
    for (const char* name : {"Rex", "FRANKIE", "Bella"}) {
        auto a = std::make_unique<KelAnimal>();
        a->AnimalID = std::string("id-") + name;
        a->myData = std::make_shared<KelAnimalData>(Species::Dog, name, 20, 20, 20, 20, 3, 3, 3, 3);
        auto* spotObject = engine::GameObject::create(std::string("Spot") + name);
        auto* cage = spotObject->addComponent<KelCage>();
        cage->Animal = a.get();
        auto* spot = spotObject->addComponent<CageShitInteractable>();
        spot->Cage = cage;
        spots.push_back(spot);
        // Moving the unique_ptr leaves the animal at the same address, so the raw pointer stored
        // in the cage stays good.
        animals.push_back(std::move(a));
    }
    // FRANKIE sits second on purpose: picking simply the first spot would fail. The choice is also
    // stored by animal ID, which the next check reads.
    EXPECT_EQ(CageShitSpawner::TutorialSpot(spots), spots[1]);
    EXPECT_EQ(engine::Preferences::getString(CageShitSpawner::TutorialAnimalKey), "id-FRANKIE");
    // A stored ID outranks the name, so Bella's spot wins although FRANKIE is still in the list.
    engine::Preferences::setString(CageShitSpawner::TutorialAnimalKey, "id-Bella");
    EXPECT_EQ(CageShitSpawner::TutorialSpot(spots), spots[2]);
    // The cages belong to scene objects that outlast this function, while the animals are freed at
    // its end, so the raw pointers are cleared first.
    for (auto* s : spots) s->Cage->Animal = nullptr;
}

TEST_F(FirstPersonTest, PuttingAnAnimalDownNearItsHomeReturnsItElseItStaysWhereItIsPut) {
    toggle().Toggle();
    FPPInteractions& h = hand();
    h.AgilityPenCenter = {-30.f, 0.f, -30.f};
    auto* penSlot = engine::GameObject::create("PenSlot")->addComponent<KelAgilityPenSlot>();
    struct Case {
        const char* name;
        bool inPen;
        // The near points lie 2.24 units from home or the pen centre (2 and 1 along the axes). The
        // point (5, 5) is about 21 from the cage and 49 from the pen.
        engine::Vector3 placeAt;
        bool backHome;
    };
    const engine::Vector3 home{20.f, 0.3f, 20.f};
    const std::vector<Case> cases{
        {"caged, near its cage", false, {22.f, 0.f, 21.f}, true},
        {"caged, far away", false, {5.f, 0.f, 5.f}, false},
        {"pen, near the pen", true, {-28.f, 0.f, -29.f}, true},
        {"pen, far from the pen", true, {5.f, 0.f, 5.f}, false},  // no cage to compare with
    };
    for (const auto& c : cases) {
        auto animal = std::make_unique<KelAnimal>();
        animal->AnimalID = "put";
        animal->myData = std::make_shared<KelAnimalData>(Species::Cat, "Tom", 20, 20, 20, 20, 3, 3, 3, 3);
        engine::GameObject* body = engine::GameObject::create("Body");
        body->transform().setPosition(c.inPen ? engine::Vector3{-30.f, 0.3f, -30.f} : home);
        animal->MyModel = body->addComponent<KelAnimalModel>();
        auto* championship = body->addComponent<KelAnimalChampionshipController>();
        animal->MyModel->MyChampionshipController = championship;
        engine::GameObject* cageObject = engine::GameObject::create("HomeCage");
        cageObject->transform().setPosition(home);
        // An animal gets either a pen slot or a cage, never both, so the pen cases run with no
        // home cage set.
        if (c.inPen)
            championship->AgilityPenSlot = penSlot;
        else
            animal->MyCage = cageObject->addComponent<KelCage>();
        const engine::Vector3 before = body->transform().position();

        h.PickupAnimal(animal.get());
        // By now the body hangs on the camera, so saving its pose again would lose the way home.
        h.PickupAnimal(animal.get());  // a second pick-up (care screen and carousel) keeps the first pose
        ASSERT_EQ(h.HeldAnimal, animal.get()) << c.name;
        ASSERT_EQ(h.FreeRoamAnimals.size(), 1u) << c.name;
        EXPECT_EQ(body->parent(), &camera().gameObject()) << c.name;
        // Set by hand in place of aiming; no frame runs before the put-down, so the value stands.
        h.lastValidCrosshairPlacePosition = c.placeAt;
        h.CrosshairValid = true;
        h.PutAnimalOnGround();
        EXPECT_EQ(h.HeldAnimal, nullptr) << c.name;
        const engine::Vector3 at = body->transform().position();
        // Going home restores the exact earlier position, not the point aimed at. Otherwise x and
        // z come from that point while the height stays the 0.3 from before the pick-up, although
        // placeAt has y = 0.
        const engine::Vector3 want = c.backHome ? before : engine::Vector3{c.placeAt.x, before.y, c.placeAt.z};
        EXPECT_LT((at - want).magnitude(), 1e-3f) << c.name;
        EXPECT_EQ(h.FreeRoamAnimals.count(animal.get()), c.backHome ? 0u : 1u) << c.name;
        // Entries are keyed by the raw animal pointer, which dies with this iteration. One left
        // behind would dangle and also break the next case's size check of 1.
        h.FreeRoamAnimals.clear();
        // Cleared before the cage object is destroyed below, so the animal does not point at a
        // dead cage.
        animal->MyCage = nullptr;
        engine::GameObject::destroyImmediate(body);
        engine::GameObject::destroyImmediate(cageObject);
    }
}

}  // namespace

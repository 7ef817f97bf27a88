// The first-person hand's targets in the real main scene: which target wins, what each one does,
// the task rows' counts, the poop markers and the animals' chase after a thrown ball.
#include <gtest/gtest.h>

#include <algorithm>

#include "../GameFixture.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/agility/pen/KelAgilityPenController.h"
#include "game/agility/pen/KelAgilityPenSlot.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalData.h"
#include "game/animals/KelAnimalModel.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUIToolSelectMenu.h"
#include "game/economy/KelOfficeComputer.h"
#include "game/fpp/AnimalCageInteractable.h"
#include "game/fpp/BallBasket.h"
#include "game/fpp/CageShitInteractable.h"
#include "game/fpp/CarInteractable.h"
#include "game/rescue/car/KelCarController.h"
#include "game/fpp/DisableIfFPPActive.h"
#include "game/fpp/FPPAnimalListInteractable.h"
#include "game/fpp/FPPBall.h"
#include "game/fpp/FPPCoin.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPMarker.h"
#include "game/fpp/FPPTaskList.h"
#include "game/fpp/FPPToggle.h"
#include "game/fpp/FPPTutorialTasks.h"
#include "game/fpp/ShitMarkers.h"
#include "game/fpp/ShitTrash.h"
#include "game/fpp/TaskUI.h"
#include "game/shelter/KelCage.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRewardScreen.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Vector3;

// The tests drive the hand without player input. They aim a ray with aimAt or set the hand's
// target and carry fields directly, then call Hold or RunAction.
class FirstPersonTargetsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Written before startMainScene, so the scene's objects start with the value already in
        // place.
        engine::Preferences::setInt("FPPTutorial", 2);
        startMainScene();
        frames(10);
    }
    FPPToggle& toggle() { return *gm().uiController->FPP; }
    // Looks the object up again on each call and dereferences the result unchecked, so the scene
    // must contain one. The same goes for list().
    FPPInteractions& hand() { return *SceneManager::findObjectOfType<FPPInteractions>(true); }
    FPPTaskList& list() { return *SceneManager::findObjectOfType<FPPTaskList>(true); }
    // Keeps the animals that sit in a normal cage. The pointers are borrowed from the animal
    // controller's own, and callers that take front() rely on there being at least one.
    std::vector<KelAnimal*> caged() {
        std::vector<KelAnimal*> out;
        for (const auto& a : gm().animalController->GetAnimalsNotSorted())
            if (a->IsInNormalCage()) out.push_back(a.get());
        return out;
    }
    // Aims the hand down at an object from in front of it and above (past it lies the ground).
    bool aimAt(GameObject* o) {
        // The ray starts 1.2 above the object and 0.8 in front along negative z, about 1.44 away,
        // and points at the transform's position, which need not be the middle of its collider.
        const Vector3 at = o->transform().position();
        const Vector3 from = at + Vector3{0, 1.2f, -0.8f};
        return hand().Target({from, (at - from).normalized()});
    }
    // A target object far from the scene, carrying the given components.
    GameObject* probe(const std::string& name) {
        GameObject* o = GameObject::create(name);
        // This distance keeps the scene's own colliders out of the ray, so the components on the
        // probe alone decide the target. The caller destroys the probe.
        o->transform().setPosition({200.f, 1.f, 200.f});
        o->setLayer(3);
        o->addComponent<engine::BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
        return o;
    }
    static std::vector<std::string> calls(KelUIController& ui) { return ui.calls; }
    // Changes the need on the animal's data without reporting a finished minigame. Tests that want
    // a completion counted call finishMinigame as well.
    void openNeed(KelAnimal* a, StatType stat, MinigameType need, bool open) {
        if (open)
            a->myData->ActivateMinigame(stat, need);
        else
            a->myData->DeactivateMinigame(stat, need);
    }
    // Sends the signal alone and leaves the animals' needs as they are. The tests close the need
    // first, because a task row's total is made of the needs still open plus the completions.
    void finishMinigame(MinigameType type) {
        gm().minigameController->onMinigameFinished.emit(type);
    }
};

// An object carrying several target components: the table's order and its carry conditions decide.
TEST_F(FirstPersonTargetsTest, TheFirstMatchingRowWinsAndADecliningRowEndsTheSearch) {
    toggle().Toggle();
    FPPInteractions& h = hand();
    // A real poop spot and a bare object serve as carried things, since this test looks at how
    // carrying them changes the target and runs no action with them.
    auto* spot = SceneManager::findObjectsOfType<CageShitInteractable>(true).front();
    GameObject* ball = GameObject::create("HeldBall");
    KelAnimal* animal = caged().front();
    enum class Carry { Nothing, Animal, Poop, Ball };
    struct Case {
        const char* name;
        // A bit mask of the constants below: car | coin is 4 + 8 = 12.
        int components;
        Carry carry;
        const char* prompt;  // nullptr: no target
    };
    const int computer = 1, board = 2, car = 4, coin = 8, basket = 16, trash = 32;
    // Skipping a row and declining differ. With an animal in the hand, car and coin give no
    // target, because the car's row matches, declines and ends the search before the coin. With a
    // ball, the car's row is passed over and the coin behind it is found.
    const std::vector<Case> cases{
        {"computer before board, car and coin", computer | board | car | coin, Carry::Nothing, "UI_FPP_HOLD_COMPUTER"},
        {"board before car and coin", board | car | coin, Carry::Nothing, "UI_FPP_HOLD_INTERACT"},
        {"a board without hand-over declines a carried animal", board | car | coin, Carry::Animal, nullptr},
        {"the car declines a carried animal", car | coin, Carry::Animal, nullptr},
        {"the computer takes a carried animal", computer | coin, Carry::Animal, "UI_FPP_HOLD_COMPUTER"},
        {"with poop only the dumpster and coins count", computer | board | trash | coin, Carry::Poop,
         "UI_FPP_HOLD_THROW_AWAY"},
        {"a coin whatever is carried", car | coin | basket, Carry::Ball, "UI_FPP_HOLD_COIN"},
        {"with a ball the basket is no target", basket, Carry::Ball, nullptr},
        {"the basket with empty hands", basket, Carry::Nothing, "UI_FPP_HOLD_PICKUP_BALL"},
        {"the dumpster without poop is nothing", trash, Carry::Nothing, nullptr},
    };
    for (const auto& c : cases) {
        GameObject* o = probe(c.name);
        if (c.components & computer) o->addComponent<KelOfficeComputer>();
        if (c.components & board) o->addComponent<FPPAnimalListInteractable>()->InteractableName = "UI.ANIMALS";
        if (c.components & car) o->addComponent<CarInteractable>();
        if (c.components & coin) o->addComponent<FPPCoin>();
        if (c.components & basket) o->addComponent<BallBasket>();
        if (c.components & trash) o->addComponent<ShitTrash>();
        // At most one of the three is set in a case, since the hand carries one kind of thing at a
        // time here.
        h.HeldAnimal = c.carry == Carry::Animal ? animal : nullptr;
        h.HeldShit = c.carry == Carry::Poop ? spot : nullptr;
        h.HeldBall = c.carry == Carry::Ball ? ball : nullptr;
        const bool hit = aimAt(o);
        // Both results are checked because a miss must also leave the prompt empty, not keep the
        // last one.
        EXPECT_EQ(hit, c.prompt != nullptr) << c.name;
        EXPECT_EQ(h.PromptKey, c.prompt ? c.prompt : "") << c.name;
        // The carry fields and the target are cleared before the probe goes, so the hand keeps no
        // pointer to its components. The probe is destroyed at once because the next one is
        // created at the same place.
        h.HeldAnimal = nullptr;
        h.HeldShit = nullptr;
        h.HeldBall = nullptr;
        h.ClearTarget();
        GameObject::destroyImmediate(o);
    }
}

TEST_F(FirstPersonTargetsTest, AMarkerStandsForItsObjectUnlessPoopIsCarried) {
    gm().carController->CarLevel(1);  // the car's place is there only with a car
    toggle().Toggle();
    FPPInteractions& h = hand();
    GameObject* sign = SceneManager::findObjectOfType<FPPMarker>(true) ? &SceneManager::findObjectOfType<FPPMarker>(true)->gameObject()
                                                                        : nullptr;
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(aimAt(sign));
    // Aiming at the sign fills in the car as if the car itself had been aimed at, and the marker
    // is kept beside it so that the sign can react.
    EXPECT_NE(h.Car, nullptr);
    EXPECT_EQ(h.Marker, sign->getComponent<FPPMarker>());
    EXPECT_EQ(h.PromptKey, "UI_FPP_HOLD_DRIVE");
    frames(1);
    // Aimed again after the frame, with update() called directly, so the marker sees a target that
    // was set just before.
    aimAt(sign);
    sign->getComponent<FPPMarker>()->update();
    EXPECT_TRUE(sign->getComponent<FPPMarker>()->Outline);

    h.HeldShit = SceneManager::findObjectsOfType<CageShitInteractable>(true).front();
    EXPECT_FALSE(aimAt(sign)) << "with poop in the hand the sign is only a sign";
    // The sign was the target a moment ago, so these checks also show that a failed aim drops the
    // old marker and car.
    EXPECT_EQ(h.Marker, nullptr);
    EXPECT_EQ(h.Car, nullptr);
    h.HeldShit = nullptr;

    // The cages' top-view names are off at once in first person.
    auto* hide = SceneManager::findObjectOfType<DisableIfFPPActive>(true);
    // Must hold before front() is used on the list.
    ASSERT_FALSE(hide->GOToDisable.empty());
    EXPECT_FALSE(hide->GOToDisable.front()->activeSelf());

    // Outside first person the sign neither shows nor moves, and the names are back.
    toggle().Toggle();
    // Taken after leaving first person. The height is then compared exactly, so the slightest
    // bobbing over the 30 frames would fail.
    const Vector3 before = sign->transform().localPosition();
    frames(30);
    EXPECT_FALSE(sign->getComponent<FPPMarker>()->MeshRenderer->enabled());
    EXPECT_EQ(sign->transform().localPosition().y, before.y);
    EXPECT_TRUE(hide->GOToDisable.front()->activeSelf());
}

// The scene's targets and where a full hold on each leads.
TEST_F(FirstPersonTargetsTest, EachSceneTargetPromptsAndActsAsItShould) {
    gm().carController->CarLevel(1);  // the car's place is there only with a car
    KelAnimal* animal = caged().front();
    GameObject* nameBoard = nullptr;
    // Finds the board by the animal it reports, so the test does not depend on the order of the
    // cages.
    for (auto* c : SceneManager::findObjectsOfType<AnimalCageInteractable>(true))
        if (c->Animal() == animal) nameBoard = &c->gameObject();
    ASSERT_NE(nameBoard, nullptr);
    struct Case {
        const char* name;
        GameObject* target;
        bool carryAnimal;
        std::string prompt;
        UIScreen after;
        const char* call;  // a screen operation the action must have asked for
    };
    const auto find = [](const char* n) { return SceneManager::activeScene()->find(n); };
    // The wash row shows why the screen and the call are both checked: it ends on
    // AnimalDetailsMenu, and the list of calls is what tells that the wash tools were asked for.
    const std::vector<Case> cases{
        {"computer", find("FPPOfficeComputer"), false, "Hold to use the computer", UIScreen::OfficeMenu, "ShowOfficeMenu"},
        {"computer with an animal", find("FPPOfficeComputer"), true, "Hold to use the computer", UIScreen::AdoptionMenu,
         "ShowAdoptionMenu"},
        {"animals board", find("FPPAnimalsBoard"), false, "Hold to use: Animals", UIScreen::AnimalsMenu, "ShowAnimalsMenu"},
        {"cage name board", nameBoard, false, "Hold to see " + animal->Name(), UIScreen::AnimalDetailsMenu,
         "ShowAnimalDetailsMenu"},
        {"car", find("FPPCar"), false, "Hold to drive", UIScreen::MapMenu, "ShowMapMenu(true)"},
        {"vet table with an animal", find("FPPVetTable"), true, "Hold to use: Health", UIScreen::StatsMenu, "ShowStatsMenu"},
        {"wash spot with an animal", find("FPPWashSpot"), true, "Hold to use: Wash", UIScreen::AnimalDetailsMenu,
         "ShowWashToolSelectionMenu"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.target, nullptr) << c.name;
        // The case before ended on another screen, so the shelter menu and first person are
        // brought back before the hand is used.
        if (gm().uiController->ActiveScreen() != UIScreen::ShelterMenu) gm().uiController->ShowShelterMenu();
        if (!toggle().IsFFPEnabled()) toggle().Toggle();
        frames(1);
        FPPInteractions& h = hand();
        if (c.carryAnimal) h.PickupAnimal(animal);
        // Cleared after the set-up, so the screens opened to prepare the case cannot satisfy the
        // check on the action's call.
        gm().uiController->calls.clear();
        ASSERT_TRUE(aimAt(c.target)) << c.name;
        EXPECT_EQ(h.PromptText(), c.prompt) << c.name;
        EXPECT_TRUE(h.HandIconVisible) << c.name;
        // Two steps of half a second add up to a full hold, which runs the target's action.
        h.Hold(true, 0.5f);
        h.Hold(true, 0.5f);
        EXPECT_EQ(gm().uiController->ActiveScreen(), c.after) << c.name;
        // Copied right after the hold, before further frames can add calls of their own.
        const auto made = gm().uiController->calls;
        if (c.call) {
            EXPECT_NE(std::find(made.begin(), made.end(), c.call), made.end()) << c.name;
        }
        frames(2);
        EXPECT_EQ(h.HeldAnimal, nullptr) << c.name << ": an animal handed over goes back to its place";
        // Handing an animal to the vet table sets this flag, so it is reset before the next case.
        h.DirectFPPInteraction = false;
    }
}

// A wash begun at the wash spot restores the handed animal's Hygiene, as the wash from its stats menu does.
TEST_F(FirstPersonTargetsTest, AWashAtTheWashSpotRestoresTheAnimalsHygiene) {
    KelAnimal* animal = caged().front();
    // A low starting value leaves room for the gain to show, and the open Wash need below gives
    // the minigame something to close.
    animal->Status().Hygiene = 20;
    openNeed(animal, StatType::Hygiene, MinigameType::Wash, true);
    toggle().Toggle();
    frames(1);
    hand().PickupAnimal(animal);
    ASSERT_TRUE(aimAt(SceneManager::activeScene()->find("FPPWashSpot")));
    // The full hold hands the animal over and opens the tool selection. From there the test goes
    // on through the menus as a player would: select a tool, let the minigame start, finish it.
    hand().Hold(true, 0.5f);
    hand().Hold(true, 0.5f);
    frames(2);
    gm().uiController->toolSelectMenu->OnSelectButtonClicked();
    // The minigame does not count as running straight after the selection, so the test gives it a
    // second before asserting.
    driver.runSeconds(1);
    ASSERT_EQ(gm().minigameController->RunningMinigame(), MinigameType::Wash);
    gm().uiController->minigameMenu->OnFinishButtonClicked();
    EXPECT_GT(animal->Status().Hygiene, 20);
    // Besides the higher value, the need itself must be closed, or the animal would still ask for
    // a wash.
    EXPECT_FALSE(animal->IsMinigameActive(StatType::Hygiene, MinigameType::Wash));
}

TEST_F(FirstPersonTargetsTest, AHandOverBoardAsksForAnAnimalAndAHoldThereDoesNothing) {
    toggle().Toggle();
    FPPInteractions& h = hand();
    // With empty hands the board is still a target, so that its prompt can ask for an animal. It
    // is the missing hand icon and the idle hold that tell the player nothing will happen.
    ASSERT_TRUE(aimAt(SceneManager::activeScene()->find("FPPVetTable")));
    EXPECT_EQ(h.PromptText(), "Bring an animal here: Health");
    EXPECT_FALSE(h.HandIconVisible);
    // These 1.2 seconds are more than the full second that runs an action elsewhere, yet the
    // loading ring must not even start.
    h.Hold(true, 0.6f);
    h.Hold(true, 0.6f);
    EXPECT_EQ(h.CrosshairLoading, 0.f);
    EXPECT_EQ(gm().uiController->ActiveScreen(), UIScreen::ShelterMenu);
    // The vet table's hand-over starts the care from first person.
    h.PickupAnimal(caged().front());
    // Aimed again because the last aim was worked out with empty hands.
    aimAt(SceneManager::activeScene()->find("FPPVetTable"));
    EXPECT_TRUE(h.CrosshairValid) << "a hand-over board makes the crosshair valid";
    // Runs the action directly, without the hold.
    h.RunAction();
    EXPECT_TRUE(h.DirectFPPInteraction);
}

TEST_F(FirstPersonTargetsTest, APenAnimalPromptsTrainingAndTheHoldAsksForItsChampionshipDetails) {
    toggle().Toggle();
    FPPInteractions& h = hand();
    KelAnimal* animal = caged().front();
    // The pen place is built by hand: a slot is registered with the pen controller, the animal
    // loses its cage, and slot and animal are linked both ways. The hand then sees a pen animal
    // where it would otherwise see one to pick up.
    auto* slot = GameObject::create("PenSlot")->addComponent<KelAgilityPenSlot>();
    gm().AgilityPenController->slots.push_back(slot);
    // Kept so that the animal can be given its cage back at the end.
    KelCage* cage = animal->MyCage.get();
    animal->MyCage = nullptr;
    // Added only when the model has none, so an existing controller is not replaced.
    if (!animal->MyModel->MyChampionshipController)
        animal->MyModel->MyChampionshipController =
            animal->MyModel->gameObject().addComponent<KelAnimalChampionshipController>();
    animal->MyModel->MyChampionshipController->AgilityPenSlot = slot;
    slot->animal = animal;
    GameObject* body = &animal->MyModel->gameObject();
    aimAt(body);
    EXPECT_EQ(h.PromptKey, "UI_FPP_HOLD_TRAIN");
    gm().uiController->calls.clear();
    h.RunAction();
    EXPECT_EQ(h.HeldAnimal, nullptr) << "a pen animal is not picked up";
    const auto made = gm().uiController->calls;
    EXPECT_NE(std::find(made.begin(), made.end(), "ShowChampionshipAnimalDetails"), made.end());
    // Both links are undone and the cage is given back before the fixture tears the scene down.
    // Clearing the list drops every slot, not just the one added here.
    animal->MyModel->MyChampionshipController->AgilityPenSlot = nullptr;
    slot->animal = nullptr;
    animal->MyCage = cage;
    gm().AgilityPenController->slots.clear();
}

TEST_F(FirstPersonTargetsTest, CareRowsCountOpenNeedsAndCompletionsAndGoWhenTheLastIsDone) {
    const auto animals = caged();
    // The loops and the indexes 0 and 1 below rely on exactly two animals, as do the expected
    // counts.
    ASSERT_EQ(animals.size(), 2u) << "a new game's two animals";
    db().SetData<bool>("FPP", "Tutorial", "ThrowAwayPoop", true);
    // Sets both kinds of need to a known state, whatever the new game opened: two cages to clean
    // and, after the next call, one animal to feed.
    for (auto* a : animals) {
        openNeed(a, StatType::Hygiene, MinigameType::Clean, true);
        openNeed(a, StatType::Food, MinigameType::Food, false);
    }
    openNeed(animals[0], StatType::Food, MinigameType::Food, true);
    toggle().Toggle();
    TaskUI* clean = list().GetTaskForType(FPPTasks::CleanCages);
    TaskUI* feed = list().GetTaskForType(FPPTasks::FeedAnimals);
    // The type is asserted because a search that finds no row still returns one, of type None, as
    // the end of this test shows.
    ASSERT_EQ(clean->TaskType, FPPTasks::CleanCages);
    ASSERT_EQ(feed->TaskType, FPPTasks::FeedAnimals);
    EXPECT_EQ(clean->Progress(), "(0/2)");
    EXPECT_EQ(feed->Progress(), "(0/1)");
    // One cleaned: the row counts the cages still dirty plus the ones done.
    openNeed(animals[0], StatType::Hygiene, MinigameType::Clean, false);
    finishMinigame(MinigameType::Clean);
    // One done and one still dirty make (1/2).
    EXPECT_EQ(clean->Progress(), "(1/2)");
    EXPECT_EQ(feed->Progress(), "(0/1)") << "another kind does not count";
    // A clean finished outside first person counts too, and the count outlives the re-entry.
    toggle().Toggle();
    // Dirties the same cage a second time. Its need stays open after the signal, so the row later
    // counts it among the dirty ones as well as the completion.
    openNeed(animals[0], StatType::Hygiene, MinigameType::Clean, true);
    finishMinigame(MinigameType::Clean);
    toggle().Toggle();
    // Looked up again, since the list was left and entered once more.
    clean = list().GetTaskForType(FPPTasks::CleanCages);
    EXPECT_EQ(clean->Progress(), "(2/4)") << "two done, two dirty";
    openNeed(animals[0], StatType::Hygiene, MinigameType::Clean, false);
    finishMinigame(MinigameType::Clean);
    // Closing the need moves one from dirty to done, so the total stays at 4: three done, one
    // dirty.
    EXPECT_EQ(clean->Progress(), "(3/4)");
    openNeed(animals[1], StatType::Hygiene, MinigameType::Clean, false);
    finishMinigame(MinigameType::Clean);
    EXPECT_EQ(list().GetTaskForType(FPPTasks::CleanCages)->TaskType, FPPTasks::None)
        << "the last one removes the row instead of showing (4/4)";
    EXPECT_EQ(feed->TaskType, FPPTasks::FeedAnimals);
}

TEST_F(FirstPersonTargetsTest, ThePoopRowCountsThrowsAndPaysOneGoldCoinAPoopAndTheMarkersFollow) {
    db().SetData<bool>("FPP", "Tutorial", "ThrowAwayPoop", true);
    db().SetData<int>("Buildings", "EquipmentDumpster", "OwnedAmount", 1);
    std::vector<CageShitInteractable*> spots;
    // Takes spots that have an animal and are still empty, so the two spawned below are the whole
    // count.
    for (auto* s : SceneManager::findObjectsOfType<CageShitInteractable>(true))
        if (s->Animal() && !s->HasShit()) spots.push_back(s);
    ASSERT_EQ(spots.size(), 2u);
    // The callback makes a plain object under the given parent in place of a model. The poop is
    // there before first person is entered, so the row starts at (0/2).
    for (auto* s : spots) s->SpawnShit([](GameObject* parent) { return GameObject::create("Poop", parent); }, 1.f);
    toggle().Toggle();
    FPPInteractions& h = hand();
    // Asks for either type because one row serves both steps and switches from picking up to
    // throwing away while poop is carried.
    TaskUI* row = list().GetTaskForTypes({FPPTasks::PickUpPoop, FPPTasks::ThrowAwayPoop});
    ASSERT_EQ(row->TaskType, FPPTasks::PickUpPoop);
    EXPECT_EQ(row->Progress(), "(0/2)");
    auto* trash = SceneManager::findObjectOfType<ShitTrash>(true);
    auto* markers = SceneManager::findObjectOfType<ShitMarkers>(true);
    frames(3);
    EXPECT_EQ(markers->Markers.size(), 2u) << "one marker a poop";
    // Starts from zero so that the total at the end is the reward alone.
    KelGameManager::SetGoldCoins(0u);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        h.ClearTarget();
        // The target is set directly, not by aiming, and the old one is cleared first so that the
        // action sees a single target.
        h.CageShit = spots[i];
        h.RunAction();
        EXPECT_EQ(row->TaskType, FPPTasks::ThrowAwayPoop) << i;
        // Holds in the first round too, when another poop still lies in its cage.
        ASSERT_EQ(markers->Markers.size(), 1u) << "carrying: only the dumpster";
        EXPECT_EQ(markers->ShitObjects.front().get(), &trash->gameObject());
        h.ClearTarget();
        h.ShitTrash = trash;
        h.RunAction();
        // The last throw completes the row and is checked after the loop.
        if (i + 1 < spots.size()) {
            EXPECT_EQ(row->Progress(), "(" + std::to_string(i + 1) + "/2)") << i;
        }
    }
    // Unlike a care row, which goes with its last completion, this one stays and shows its full
    // count.
    EXPECT_EQ(row->Progress(), "(2/2)");
    EXPECT_TRUE(row->IsDone());
    EXPECT_TRUE(markers->Markers.empty());
    ASSERT_EQ(gm().uiController->ActiveScreen(), UIScreen::RewardScreen);
    // The total is read after the reward is accepted: two poops pay two coins.
    gm().uiController->rewardScreen->OnOkButtonClicked();
    EXPECT_EQ(KelGameManager::GoldCoins, 2u);
}

TEST_F(FirstPersonTargetsTest, MarkersSitAtTheEdgeTowardPoopOffScreen) {
    struct Case {
        const char* name;
        Vector3 viewport;
        engine::Vector2 position;
        float angle;
    };
    // Positions are measured from the middle of the screen, so x runs from -500 to 500 and y from
    // -300 to 300.
    const float W = 1000.f, H = 600.f;
    // On screen, 0.75 gives (0.75 - 0.5) * 1000 = 250. Off to the left, -0.2 would give -700 and
    // is held at the edge, -500. Behind the camera the side is reversed: 0.8 looks like the right
    // but leads to the left edge. Straight behind has no side of its own and goes to the right.
    const std::vector<Case> cases{
        {"on screen", {0.75f, 0.5f, 5.f}, {250.f, 0.f}, 0.f},
        {"below the screen", {0.5f, -0.5f, 5.f}, {0.f, -300.f}, 0.f},
        {"above the screen: turned over", {0.5f, 1.5f, 5.f}, {0.f, 300.f}, 180.f},
        {"off to the left", {-0.2f, 0.5f, 5.f}, {-500.f, 0.f}, -90.f},
        {"off to the right", {1.3f, 0.5f, 5.f}, {500.f, 0.f}, 90.f},
        {"straight behind", {0.5f, 0.5f, -5.f}, {500.f, 0.f}, 90.f},
        {"behind on the left (seen mirrored)", {0.8f, 0.5f, -5.f}, {-500.f, 0.f}, -90.f},
    };
    for (const auto& c : cases) {
        // Place works from the viewport point and the screen size alone, so the table needs no
        // camera or poop.
        const auto p = ShitMarkers::Place(c.viewport, W, H);
        EXPECT_NEAR(p.position.x, c.position.x, 1e-3f) << c.name;
        EXPECT_NEAR(p.position.y, c.position.y, 1e-3f) << c.name;
        EXPECT_EQ(p.angle, c.angle) << c.name;
    }
    // Outside first person there are none.
    auto* markers = SceneManager::findObjectOfType<ShitMarkers>(true);
    // Refreshed by hand, so the empty list is the result of a real pass and not of one that has
    // yet to run.
    markers->Refresh();
    EXPECT_TRUE(markers->Markers.empty());
}

TEST_F(FirstPersonTargetsTest, FreeAnimalsWatchTheThrownBallThenRunToItFilledWithFun) {
    toggle().Toggle();
    frames(1);
    FPPInteractions& h = hand();
    KelAnimal* animal = caged().front();
    // Below the maximum, so the later fill can be seen.
    animal->Status().Fun = 20;
    h.PickupAnimal(animal);
    // The place and its validity are set directly, where play would take them from the crosshair,
    // so the animal lands at a known distance.
    h.lastValidCrosshairPlacePosition = {2.f, 0.f, 12.f};
    h.CrosshairValid = true;
    h.PutAnimalOnGround();
    ASSERT_EQ(h.FreeRoamAnimals.count(animal), 1u);
    auto* basket = SceneManager::findObjectOfType<BallBasket>(true);
    h.ClearTarget();
    h.BallBasket = basket;
    // The same call does two things in turn: with the basket as target it takes a ball, and with
    // the ball in the hand it throws it.
    h.RunAction();
    ASSERT_TRUE(h.HoldingBall());
    EXPECT_EQ(h.PromptKey, "UI.FPP_TAP_TO_THROW");
    // Taken while the ball is still held, because the throw empties the hand. It is compared with
    // the chase target later.
    GameObject* ball = h.HeldBall.get();
    h.RunAction();
    EXPECT_FALSE(h.HoldingBall());
    // Half of the wait is checked first: after 30 frames the animal is still watching, and after
    // 90 more it runs.
    frames(30);
    EXPECT_EQ(animal->Status().Fun, 20) << "fun comes only when the chase starts";
    EXPECT_TRUE(h.ChasingAnimals.empty());
    frames(90);
    EXPECT_EQ(animal->Status().Fun, animal->Status().maxFun);
    ASSERT_EQ(h.ChasingAnimals.size(), 1u);
    // The animal follows the ball object itself, not the point where it was thrown, and stops one
    // unit short of it.
    EXPECT_EQ(animal->MyModel->MyAIController()->target(), ball);
    EXPECT_FLOAT_EQ(animal->MyModel->MyAIController()->agent()->stoppingDistance(), 1.f);
    // Waits as long as the chase lasts, up to 600 frames, so an animal that cannot reach the ball
    // fails the next check and does not hang the test.
    for (int i = 0; i < 600 && !h.ChasingAnimals.empty(); ++i) frames(1);
    EXPECT_TRUE(h.ChasingAnimals.empty()) << "the animal reached the ball";
    // The hearts come out over time after the chase, so the count is read once there has been time
    // for the full number.
    frames(200);
    EXPECT_EQ(h.HeartsShown, FPPInteractions::ChaseHearts);
    // Leaving first person brings the animal home and takes the ball away.
    const Vector3 home = animal->MyCage->gameObject().transform().position();
    toggle().Toggle();
    frames(2);
    EXPECT_TRUE(h.FreeRoamAnimals.empty());
    // The animal belongs in its cage but not at its exact origin, hence the margin of 3 units.
    EXPECT_LT(engine::Vector3::distance(animal->MyModel->transform().position(), home), 3.f);
    EXPECT_TRUE(SceneManager::findObjectsOfType<FPPBall>(true).empty());
}

}  // namespace

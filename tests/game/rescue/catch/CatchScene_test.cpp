// The catch scene, loaded over the real main scene and played through its components.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/core/messenger.h"
#include "engine/core/screen.h"
#include "engine/physics/locomotion.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/rescue/catch/CatchMinigameAnimal.h"
#include "game/rescue/catch/CatchMinigameAnimalEvents.h"
#include "game/rescue/catch/CatchMinigameFinishEvent.h"
#include "game/rescue/catch/CatchMinigameInjectables.h"
#include "game/rescue/catch/CatchMinigameProgressController.h"
#include "game/rescue/catch/CatchMinigameSceneController.h"
#include "game/rescue/catch/CatchMinigameSceneInstaller.h"
#include "game/rescue/catch/CatchMinigameSnack.h"
#include "game/rescue/catch/CatchMinigameSnackButton.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"
#include "game/rescue/catch/CatchMinigameSnackEvents.h"
#include "game/rescue/catch/CatchMinigameTutorial.h"
#include "game/rescue/catch/CatchMinigameUIGame.h"
#include "game/rescue/catch/CatchMinigameUITutorialView.h"
#include "game/rescue/catch/CatchSceneBuilder.h"
#include "game/rescue/catch/KelSnackSo.h"
#include "game/rescue/catch/KelThrowRegion.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIButton.h"

namespace {

using State = CatchMinigameAnimal::CatchAnimalState;
using SnackState = CatchMinigameSnackController::SnackStates;

// Fixture that loads the park's scene on top of the running main scene and drives it frame by
// frame. The steps build on each other: SetUp finds the controller, prepare starts the minigame
// and gets the pet, hidden closes the tutorial and waits until the pet sits at its hiding point,
// and goodThrow buys, throws and waits for the landing. Results, cash refusals and purchases
// collect in the fields for the tests to read.
class CatchSceneTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        scene = engine::SceneManager::loadScene(CatchSceneBuilder::Find("Park").SceneName, engine::LoadSceneMode::Additive);
        // A fatal failure in SetUp keeps the test body from running, so the tests use scene and
        // controller without a check of their own.
        ASSERT_NE(scene, nullptr);
        controller = scene->findObjectOfType<CatchMinigameSceneController>(true);
        ASSERT_NE(controller, nullptr);
        // Held in a member so that the subscription lasts for the whole test; a second finish
        // would show up as a second entry in results.
        finishes = engine::Messenger::global().subscribe<CatchMinigameFinishEvent>(
            [this](const CatchMinigameFinishEvent& e) { results.push_back(e.Result); });
        frames(1);
    }
    void prepare() {
        KelAnimalFactory& factory = *gm().animalFactory;
        const std::string model = factory.GetAllAnimalKeys().front();
        // The two callbacks record what the minigame reports back: the first counts purchases
        // refused for lack of money, the second collects the ids of the snacks bought.
        controller->PrepareMinigame(factory.GetAnimalTemplate(model), factory.GetAnimalMaterial(model, 0),
                                    [this] { ++noCash; }, [this](const KelSnackSo& s) { bought.push_back(s.Id); });
        frames(2);
        ASSERT_NE(pet(), nullptr);
    }
    CatchMinigameAnimal* pet() { return controller->Animal(); }
    CatchMinigameSnackController& snacks() { return *controller->snackController; }
    CatchMinigameUIGame& ui() { return *controller->catchMinigameUIGame; }
    std::vector<CatchMinigameSnackButton*> buttons() { return controller->catchMinigameTutorial->SnackButtonsArray(); }
    void closeTutorial() { ui().tutorialView->continueButton->OnClick.emit(); }
    // Runs frames until `done` holds; false when it did not within `seconds`.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        // Time is counted in frames at 60 a second, so 15 s is at most 900 frames. The condition
        // is checked before each frame and once more after the last one.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    // The pet sits at its hiding point, ready for snacks.
    void hidden() {
        prepare();
        closeTutorial();
        ASSERT_TRUE(runUntil([&] { return pet()->FirstHidingAnimationCompleted(); }, 15));
        frames(2);
    }
    // Buys the first money-only snack with plenty of money.
    void buySnack() {
        KelGameManager::Money = 10000;
        // A button can be without a snack, and a snack with a coin price could be refused for
        // coins, since only money is topped up here.
        for (CatchMinigameSnackButton* b : buttons())
            if (b->Snack() && !b->Snack()->HasCoinPrice()) {
                b->BuySnack();
                return;
            }
        FAIL() << "no snack for money";
    }
    // A drag from the lower middle of the screen, straight down by `pixels`, held a second, let go.
    void throwSnack(float pixels) {
        const engine::Vector2 start{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.4f};
        engine::Input::queueTouch(start, engine::TouchPhase::Began);
        frames(1);
        // The pull is spread over 20 frames: 187 pixels make steps of 9.35. The tests use three
        // lengths: 187 lands on the point, 264.6 is full power and flies past it, and 40 is too
        // short to throw.
        for (int i = 1; i <= 20; ++i) {
            engine::Input::queueTouch({start.x, start.y - pixels * static_cast<float>(i) / 20.f}, engine::TouchPhase::Moved);
            frames(1);
        }
        frames(60);
        engine::Input::queueTouch({start.x, start.y - pixels}, engine::TouchPhase::Ended);
        frames(1);
    }
    // Lands a snack on the current stage and waits for the good throw.
    void goodThrow() {
        buySnack();
        ASSERT_EQ(snacks().SnackState, SnackState::Waiting);
        throwSnack(187);
        // A miss also ends in None, so this wait alone does not prove a hit; the callers go on to
        // check the events or the pet.
        ASSERT_TRUE(runUntil([&] { return snacks().SnackState == SnackState::None; }, 6));
    }

    engine::Scene* scene = nullptr;
    CatchMinigameSceneController* controller = nullptr;
    engine::Subscription finishes;
    std::vector<CatchMinigameResult> results;
    int noCash = 0;
    std::vector<std::string> bought;
};

TEST_F(CatchSceneTest, StartsWithThePanelAndEveryThrowPointHidden) {
    const auto* installer = scene->findObjectOfType<CatchMinigameSceneInstaller>(true);
    ASSERT_NE(installer->GoodJob, nullptr);
    EXPECT_FALSE(installer->GoodJob->activeSelf());
    for (KelThrowRegion* region : installer->ThrowRegions)
        for (KelThrowPoint* p : region->GetThrowPoints()) EXPECT_FALSE(p->IsVisible());
    auto& container = scene->findObjectOfType<CatchMinigameSceneContext>(true)->Container();
    const auto* elements = CatchMinigamePremiumShopElementsInstaller::Elements(container);
    ASSERT_NE(elements, nullptr);
    EXPECT_EQ(elements->size(), 2u) << "every premium-shop element, as one list";
    EXPECT_NE(container.resolve<engine::Camera>(CatchMinigameInjectables::MinigameCamera), nullptr);
}

TEST_F(CatchSceneTest, ThePetWaitsForTheTutorialThenRunsToHide) {
    prepare();
    const auto* installer = scene->findObjectOfType<CatchMinigameSceneInstaller>(true);
    const engine::Vector3 spawn = installer->AnimalSpawnPoint->transform().position();
    // Two seconds with the tutorial still open: the pet may not start its run before the view
    // closes.
    frames(120);
    EXPECT_EQ(pet()->State, State::Hiding);
    EXPECT_LT((pet()->Node().position() - spawn).magnitude(), 0.01f) << "it stays at the spawn point";
    closeTutorial();
    // 50 frames are about 0.83 s, still inside the 1 s delay. The run then has to start within the
    // next 60 frames.
    frames(50);
    EXPECT_EQ(pet()->State, State::Hiding) << "1 s after the view closes";
    ASSERT_TRUE(runUntil([&] { return pet()->State == State::GoingToHide; }, 1));
    frames(2);
    EXPECT_TRUE(pet()->IsSprinting()) << "more than 1.5 from the hiding point";
    // Hiding is the state both before the run and after it, so the state alone cannot tell that
    // the pet has arrived; FirstHidingAnimationCompleted can.
    ASSERT_TRUE(runUntil([&] { return pet()->FirstHidingAnimationCompleted(); }, 15));
    EXPECT_EQ(pet()->State, State::Hiding);
    EXPECT_LT((pet()->Node().position() - installer->AnimalHidePoint->transform().position()).magnitude(), 0.5f);
    EXPECT_FALSE(pet()->IsSprinting());
    frames(1);
    EXPECT_TRUE(snacks().IsAnimalWaitingForSnack);
}

TEST_F(CatchSceneTest, SnackPurchaseRules) {
    hidden();
    CatchMinigameSnackButton* b = buttons().front();
    KelSnackSo snack;
    snack.Id = "Probe";
    snack.ModelTemplate = snacks().snackSos.front().ModelTemplate;
    // The button keeps the pointer, so the prices that the loop writes into snack apply to the
    // next purchase.
    b->SetSnack(&snack);
    struct Case {
        const char* name;
        int priceMoney, priceCoins;
        unsigned money, coins;
        int throwsLeft;
        unsigned moneyAfter, coinsAfter;
        int noCashAfter;
        bool boughtAfter;
        SnackState state;
    };
    // Throws are checked before any payment, and a purchase takes both prices or nothing: 50 money
    // and 10 coins less 10 and 2 leave 40 and 8. Only a lack of money calls the no-cash callback;
    // a lack of coins leaves that count at 0.
    const Case cases[] = {
        {"money short", 30, 0, 20, 10, 3, 20, 10, 1, false, SnackState::None},
        {"coins short", 0, 5, 20, 3, 3, 20, 3, 0, false, SnackState::None},
        {"both prices, money short first", 10, 2, 5, 10, 3, 5, 10, 1, false, SnackState::None},
        {"both prices paid", 10, 2, 50, 10, 3, 40, 8, 0, true, SnackState::Waiting},
        {"no throws left: nothing is charged", 10, 0, 50, 10, 0, 50, 10, 0, false, SnackState::None},
    };
    for (const Case& c : cases) {
        snack.PriceMoney = c.priceMoney;
        snack.PriceCoins = c.priceCoins;
        KelGameManager::Money = c.money;
        KelGameManager::GoldCoins = c.coins;
        snacks().LeftThrows = c.throwsLeft;
        snacks().SnackState = SnackState::None;
        noCash = 0;
        bought.clear();
        // What the player had when the purchase was announced.
        unsigned moneyAtBought = 0;
        // Declared after moneyAtBought, so at the end of each round the connection goes before the
        // variable that its lambda writes to.
        engine::ScopedConnection watch = b->BoughtSnack.connect([&](const KelSnackSo&) { moneyAtBought = KelGameManager::Money; });
        b->BuySnack();
        EXPECT_EQ(KelGameManager::Money, c.moneyAfter) << c.name;
        EXPECT_EQ(KelGameManager::GoldCoins, c.coinsAfter) << c.name;
        EXPECT_EQ(noCash, c.noCashAfter) << c.name;
        EXPECT_EQ(bought.size(), c.boughtAfter ? 1u : 0u) << c.name;
        if (c.boughtAfter) EXPECT_EQ(moneyAtBought, c.moneyAfter) << c.name << ": announced after the payment";
        EXPECT_EQ(snacks().SnackState, c.state) << c.name;
        frames(1);
    }
    // Depends on the order of the cases: the last one short of money had 5 for a price of 10, so 5
    // is missing. The first is short by 10, so a value left over from it would show.
    EXPECT_EQ(gm().uiController->lastMissingMoney, 5u) << "the exchange offered what was missing";
}

TEST_F(CatchSceneTest, AGoodThrowBringsThePetToEatAndMovesOnAStage) {
    hidden();
    std::vector<std::string> seen;
    engine::Subscription good = engine::Messenger::global().subscribe<CatchMinigameSnackGoodThrownEvent>(
        [&](const CatchMinigameSnackGoodThrownEvent&) { seen.push_back("good"); });
    engine::Subscription ate = engine::Messenger::global().subscribe<CatchMinigameAnimalAteSnackEvent>(
        [&](const CatchMinigameAnimalAteSnackEvent&) { seen.push_back("ate"); });
    goodThrow();
    EXPECT_EQ(snacks().LeftThrows, 2);
    ASSERT_EQ(seen, std::vector<std::string>{"good"});
    EXPECT_EQ(pet()->State, State::GoingToSnack);
    ASSERT_TRUE(runUntil([&] { return pet()->State == State::EatingSnack; }, 10));
    EXPECT_EQ(snacks().CurrentThrowRegionIndex(), 0);
    // Eating lasts 3 s; the stage counts as eaten 1 s later.
    frames(3 * 60 + 30);
    // 210 frames are 3.5 s, between the end of eating at 3 s and the change of stage at 4 s, so
    // the state has not moved on yet.
    EXPECT_EQ(pet()->State, State::EatingSnack);
    ASSERT_TRUE(runUntil([&] { return pet()->State == State::WaitingForNextSnack; }, 1));
    EXPECT_EQ(seen, (std::vector<std::string>{"good", "ate"}));
    EXPECT_EQ(snacks().CurrentThrowRegionIndex(), 1);
    const auto* progress = scene->findObjectOfType<CatchMinigameProgressController>(true);
    // Three stages weigh 0.25, 0.25 and 0.5, so one eaten stage gives 0.25.
    EXPECT_NEAR(progress->TotalProgress(), 0.25f, 1e-3f) << "the first of two stages before the last";
}

TEST_F(CatchSceneTest, AMissedThrowUsesAThrowAndKeepsTheStagesPoint) {
    hidden();
    buySnack();
    KelThrowPoint* point = snacks().CurrentThrowPoint();
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(point->IsVisible());
    throwSnack(264.6f);  // full power: a unit beyond the point, well outside its radius
    ASSERT_TRUE(runUntil([&] { return snacks().SnackState == SnackState::None; }, 6));
    EXPECT_EQ(snacks().LeftThrows, 2);
    EXPECT_EQ(pet()->QueuedSnacks(), 0u);
    EXPECT_FALSE(point->IsVisible());
    buySnack();
    EXPECT_EQ(snacks().CurrentThrowPoint(), point);
    // A short pull does not throw: the snack stays in hand and no throw is used.
    throwSnack(40);
    // Still Waiting with two throws left: neither buying a snack nor letting go after a short pull
    // uses up a throw.
    EXPECT_EQ(snacks().SnackState, SnackState::Waiting);
    EXPECT_EQ(snacks().LeftThrows, 2);
}

TEST_F(CatchSceneTest, AFlightThatNeverComesNearItsEndStillLands) {
    hidden();
    // With the curve flat at 0 the snack never nears its end point, so a landing decided by
    // distance alone would leave the state at Flying for good. The flight has to end by itself
    // within 3 s.
    snacks().throwAnimationCurve = [](float) { return 0.f; };  // stays at the hand all along
    buySnack();
    throwSnack(187);
    ASSERT_EQ(snacks().SnackState, SnackState::Flying);
    EXPECT_TRUE(runUntil([&] { return snacks().SnackState != SnackState::Flying; }, 3));
    EXPECT_TRUE(runUntil([&] { return snacks().SnackState == SnackState::None; }, 3));
    EXPECT_EQ(snacks().LeftThrows, 2) << "one throw for one flight";
}

TEST_F(CatchSceneTest, TheLandingTestTakesTheThrownSnackOnly) {
    hidden();
    buySnack();
    KelThrowPoint* point = snacks().CurrentThrowPoint();
    // Another snack lies on the point already; the one in hand is far away.
    CatchMinigameSnack* other = snacks().InstantiateSnack(snacks().snackSos.front());
    other->transform().setPosition(point->transform().position());
    CatchMinigameSnack* held = snacks().ThrownSnack();
    engine::GameObject* target = nullptr;
    // The point is occupied, yet the answer is false because the question is about held; target
    // stays null on a miss.
    EXPECT_FALSE(point->IsSnackInRadius(*held, target));
    EXPECT_EQ(target, nullptr);
    EXPECT_TRUE(point->IsSnackInRadius(*other, target));
    held->transform().setPosition(point->transform().position() + engine::Vector3{point->radius * 0.5f, 0, 0});
    EXPECT_TRUE(point->IsSnackInRadius(*held, target));
    // target may be a child object of the snack, so the snack is looked up through its parents. It
    // has to be held now, although other still lies at the centre.
    EXPECT_EQ(target->getComponentInParent<CatchMinigameSnack>(true), held);
}

TEST_F(CatchSceneTest, LeavingSendsThePetAwayAndEndsTheSceneOnce) {
    hidden();
    ASSERT_TRUE(runUntil([&] { return ui().IsExitButtonActive(); }, 1));
    ui().exitButton->OnClick.emit();
    // A second request to leave while the pet is already running away: it must not produce a
    // second finish.
    ui().HideViewsAndAnimalRunAway();
    EXPECT_EQ(pet()->State, State::RunningAway);
    // A good throw that arrives now does not call it back.
    CatchMinigameSnack* late = snacks().InstantiateSnack(snacks().snackSos.front());
    engine::Messenger::global().publish(CatchMinigameSnackGoodThrownEvent{late, &late->gameObject()});
    EXPECT_EQ(pet()->State, State::RunningAway);
    EXPECT_TRUE(results.empty()) << "not before it reached the escape point";
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }, 15));
    frames(120);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].IsSuccess);
    EXPECT_TRUE(results[0].PlayerExited);
}

TEST_F(CatchSceneTest, TheLastStageIsPettedToTheCatch) {
    hidden();
    auto* progress = scene->findObjectOfType<CatchMinigameProgressController>(true);
    // The earlier stages are eaten already.
    for (int stage = 0; stage + 1 < snacks().ThrowRegionsCount(); ++stage) progress->SetProgress(stage, 1.f);
    snacks().PrepareSnackForThrow(snacks().snackSos.front());
    // The preparation put a snack in hand; the state goes back to None so that goodThrow starts
    // from an empty one. The loop after this relies on the eaten events moving the region on, as
    // it ends only at the last region.
    snacks().SnackState = SnackState::None;
    while (snacks().HasNextThrowRegion()) engine::Messenger::global().publish(CatchMinigameAnimalAteSnackEvent{});
    EXPECT_NEAR(progress->TotalProgress(), 0.5f, 1e-4f);
    goodThrow();
    ASSERT_TRUE(runUntil([&] { return pet()->CanBePetting(); }, 10));
    // A finger resting on the pet adds nothing; stroking it does.
    engine::Camera* camera = controller->snackController->camera;
    const engine::Vector3 s = camera->worldToScreenPoint(pet()->Node().position() + engine::Vector3{0, 0.3f, 0});
    engine::Input::queueTouch({s.x, s.y}, engine::TouchPhase::Began);
    frames(2);
    // Taken two frames after the touch began, so that whatever the first contact adds is already
    // in the baseline. No touch is queued in the next 30 frames: the finger stays down without
    // moving.
    const float resting = progress->PettingProgress();
    frames(30);
    EXPECT_FLOAT_EQ(progress->PettingProgress(), resting);
    // The finger aims 8 pixels further right on odd rounds and goes back on even ones, until the
    // pet is caught. The limit of 400 frames ends the loop if that does not happen, and the state
    // check below then fails.
    for (int i = 0; i < 400 && pet()->State != State::Caught; ++i) {
        // The camera closes in while the pet eats: aim at where the pet is now.
        const engine::Vector3 now = camera->worldToScreenPoint(pet()->Node().position() + engine::Vector3{0, 0.3f, 0});
        engine::Input::queueTouch({now.x + static_cast<float>(i % 2) * 8.f, now.y}, engine::TouchPhase::Moved);
        frames(1);
    }
    engine::Input::queueTouch({s.x, s.y}, engine::TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(pet()->State, State::Caught);
    EXPECT_GT(progress->PettingProgress(), 0.f);
    EXPECT_GE(progress->TotalProgress(), 1.f);
    frames(5);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSuccess);
    EXPECT_FALSE(results[0].PlayerExited);
    EXPECT_TRUE(scene->findObjectOfType<CatchMinigameSceneInstaller>(true)->GoodJob->activeSelf());
}

}  // namespace

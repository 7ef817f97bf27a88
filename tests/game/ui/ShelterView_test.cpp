// The shelter view as a player meets it in the real scene: the HUD after start-up, the nameplates over
// the cages, the right menu's buttons and the order in which screens and notices lie on each other.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "app/UiInspector.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelUIAnimalsMenu.h"
#include "game/core/KelCameraController.h"
#include "game/rescue/car/KelCarController.h"
#include "game/shelter/KelCage.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUIShelterMenu.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

using engine::GameObject;

class ShelterViewTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        answeredConsents();
        GameScenes::Register();
        engine::SceneManager::loadScene(GameScenes::MainSceneIndex);
        withoutTutorialSteps();
        withoutDailyRewards();
        // Small portraits: the animal list draws them again each time it opens.
        gm().cameraController->GetAnimalTextureRenderCamera()->setTargetSize(16, 16);
        frames(40);  // past the start-up's click block
    }
    KelUIController& ui() { return *gm().uiController; }
    // Presses the element at `path` as a player would; fails when it cannot be pressed.
    void tap(const std::string& path) {
        const std::string why = UiInspector::WhyNotPressable(path);
        ASSERT_TRUE(why.empty()) << path << ": " << why;
        const engine::Vector2 at = UiInspector::Find(path)->getComponent<engine::RectTransform>()->screenCenter();
        engine::Input::queueTouch(at, engine::TouchPhase::Began);
        frames(1);
        engine::Input::queueTouch(at, engine::TouchPhase::Ended);
        frames(30);  // the click squeeze, then the action
    }
    std::vector<std::string> visibleCanvases() {
        std::vector<std::string> names;
        for (auto* c : ui().masterCanvas->FindVisibleCanvases()) names.push_back(c->CanvasName());
        return names;
    }
    // Which of the HUD's objects are active, as one comparable list.
    std::vector<std::pair<std::string, bool>> hudState() {
        std::vector<std::pair<std::string, bool>> state;
        KelUIBottomMenu& bottom = *ui().bottomMenu;
        KelUIRightMenu& right = *ui().rightMenu;
        for (GameObject* o : {&bottom.gameObject(), bottom.NoAdsButton, bottom.UpdateCarButton, bottom.FreePrizeButton,
                              bottom.FreePrizeNotificationIcon, bottom.freePrizeRosette, bottom.freePrizePadlock,
                              &bottom.lockedContainer->gameObject(), &right.gameObject(), right.shelterButtonNormal,
                              right.shelterButtonSelected, right.animalsButtonNormal, right.animalsButtonSelected,
                              right.mapButtonNormal, right.mapButtonSelected, &ui().shelterMenu->gameObject()})
            state.emplace_back(o->name(), o->activeInHierarchy());
        return state;
    }
};

// Start-up leaves the HUD as the shelter view itself sets it: the Shelter button selected, no car to
// upgrade at car level 0 and, below level 8, a free-prize button that offers no free spin.
TEST_F(ShelterViewTest, StartUpLeavesTheHudAsTheShelterViewSetsIt) {
    ASSERT_EQ(gm().Level(), 1);
    const auto atStart = hudState();
    KelUIBottomMenu& bottom = *ui().bottomMenu;
    EXPECT_TRUE(ui().rightMenu->shelterButtonSelected->activeSelf());
    EXPECT_FALSE(ui().rightMenu->shelterButtonNormal->activeSelf());
    EXPECT_FALSE(bottom.UpdateCarButton->activeSelf());
    EXPECT_TRUE(bottom.FreePrizeButton->activeSelf());
    EXPECT_FALSE(bottom.freePrizeRosette->activeSelf());
    EXPECT_FALSE(bottom.FreePrizeNotificationIcon->activeSelf());
    EXPECT_TRUE(bottom.lockedContainer->gameObject().activeSelf());

    ui().ShowShelterMenu();
    frames(30);
    EXPECT_EQ(hudState(), atStart);
}

// The nameplates lie over their cages: a tap on No-ads or Upgrade-car reaches the button, each plate
// covers its cage's screen point from just above, and every element has a path of its own.
TEST_F(ShelterViewTest, NameplatesSitOverTheirCagesAndLeaveTheBottomMenuFree) {
    gm().carController->carLevel = 1;
    ui().ShowBottomMenu(true, true);
    frames(2);  // the plates follow their cages after the frame
    KelUIShelterMenu& shelter = *ui().shelterMenu;
    std::size_t cagePlates = 0;
    for (const auto& [object, nameplate] : shelter.cageNamePlates)
        if (object->getComponent<KelCage>()) ++cagePlates;
    ASSERT_EQ(cagePlates, gm().animalController->animals.size());
    ASSERT_GE(cagePlates, 2u);

    KelUIBottomMenu& bottom = *ui().bottomMenu;
    for (GameObject* button : {bottom.NoAdsButton, bottom.UpdateCarButton}) {
        SCOPED_TRACE(button->name());
        ASSERT_TRUE(button->activeInHierarchy());
        const engine::Vector2 centre = button->getComponent<engine::RectTransform>()->screenCenter();
        EXPECT_EQ(engine::EventSystem::selectableAt(centre), button->getComponent<engine::Selectable>());
        const engine::Rect b = button->getComponent<engine::RectTransform>()->screenRect();
        for (const auto& [object, nameplate] : shelter.cageNamePlates) {
            const engine::Rect p = nameplate.plate->getComponent<engine::RectTransform>()->screenRect();
            const bool overlaps = p.xMin() < b.xMax() && b.xMin() < p.xMax() && p.yMin() < b.yMax() &&
                                  b.yMin() < p.yMax();
            EXPECT_FALSE(overlaps) << nameplate.plate->name() << " covers " << button->name();
        }
    }

    engine::Camera* camera = gm().cameraController->GetShelter3DCamera();
    for (const auto& [object, nameplate] : shelter.cageNamePlates) {
        SCOPED_TRACE(nameplate.plate->name());
        const engine::Vector3 cage = camera->worldToScreenPoint(object->transform().position());
        const engine::Rect p = nameplate.plate->getComponent<engine::RectTransform>()->screenRect();
        EXPECT_NEAR((p.xMin() + p.xMax()) / 2, cage.x, 1.f);
        EXPECT_GT(p.yMin(), cage.y);
        EXPECT_LT(p.yMin(), cage.y + 100.f);
    }

    // Panned so that a cage lies under the bottom menu, its plate still leaves the menu's buttons to the touch.
    GameObject* plate = shelter.cageNamePlates.begin()->second.plate.get();
    auto* plateRect = plate->getComponent<engine::RectTransform>();
    const engine::Vector2 noAds = bottom.NoAdsButton->getComponent<engine::RectTransform>()->screenCenter();
    plateRect->setAnchoredPosition(plateRect->screenToCanvasPoint(noAds));
    ASSERT_TRUE(plateRect->containsScreenPoint(noAds));
    EXPECT_EQ(engine::EventSystem::selectableAt(noAds), bottom.NoAdsButton->getComponent<engine::Selectable>());

    std::set<std::string> paths;
    for (const auto& element : UiInspector::VisibleElements())
        EXPECT_TRUE(paths.insert(element["path"].get<std::string>()).second) << element["path"];
    for (const auto& a : gm().animalController->animals) {
        const std::string plate = "Nameplates/Nameplate_" + a->MyCage->gameObject().name();
        EXPECT_EQ(UiInspector::Find(plate), shelter.cageNamePlates.at(&a->MyCage->gameObject()).plate.get());
    }
}

// The map's ways in from the shelter view and the animal list (its Map button, an empty cage's card) open the
// map alone, with the right menu's Map option selected and the shelter's HUD away.
TEST_F(ShelterViewTest, TheWaysToTheMapOpenItAlone) {
    struct Case {
        const char* opening;  // a button that leads to the view the case starts from, or nullptr
        const char* button;
    };
    const Case cases[] = {
        {nullptr, "RightMenu/MapButton"},
        {"RightMenu/AnimalsButton", "RightMenu/MapButton"},
        {"RightMenu/AnimalsButton", "AnimalsMenu/Viewport/Content/EmptyCage0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ui().ShowShelterMenu();
        frames(30);
        if (c.opening) tap(c.opening);
        tap(c.button);
        EXPECT_EQ(ui().ActiveScreen(), UIScreen::MapMenu);
        EXPECT_EQ(visibleCanvases(), std::vector<std::string>{"UI_MapMenu"});
    }
}

// Leaving the stats menu through the right menu hides it and brings its animal back to the cage.
TEST_F(ShelterViewTest, RightMenuLeavesTheStatsMenuWithItsAnimalBackInTheCage) {
    KelAnimal* animal = gm().animalController->animals.front().get();
    ui().ShowAnimalDetailsMenu(animal->AnimalID);
    frames(30);
    ui().ShowStatsMenu(StatType::Health, animal);
    frames(90);
    ASSERT_EQ(ui().ActiveScreen(), UIScreen::StatsMenu);
    const engine::Vector3 home = animal->MyCage->SpawnPosition;
    ASSERT_GT((animal->MyModel->transform().position() - home).magnitude(), 1.f);

    tap("RightMenu/ShelterButton");
    frames(120);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
    EXPECT_EQ(visibleCanvases(), std::vector<std::string>{"UI_ShelterMenu"});
    EXPECT_LT((animal->MyModel->transform().position() - home).magnitude(), 0.05f);
}

// The screen shown last lies over the others, whatever the order in which the canvases were made: the
// no-internet notice opened from the reward screen is on top and its close button works.
TEST_F(ShelterViewTest, NoticeOpenedFromTheRewardScreenLiesOverItAndCloses) {
    ui().ShowRewardScreen(5u);
    frames(60);
    ASSERT_EQ(ui().ActiveScreen(), UIScreen::RewardScreen);
    ui().ShowNoInternetConnectionScreen();
    frames(60);
    const std::string close = "UI_NoInternetConnectionScreen/Panel/CloseButton";
    ASSERT_NE(UiInspector::Find(close), nullptr);
    tap(close);
    frames(60);
    EXPECT_EQ(visibleCanvases(), std::vector<std::string>{"UI_RewardScreen"});

    // A screen shown after the notice does not come over it: the notice must be answered first.
    ui().ShowNoInternetConnectionScreen();
    frames(60);
    ui().masterCanvas->Show("UI_RewardScreen", BUI::ShowCanvasMode::Additive);
    frames(60);
    EXPECT_EQ(UiInspector::WhyNotPressable(close), "");
    EXPECT_FALSE(UiInspector::WhyNotPressable("UI_RewardScreen/Panel/OkButton").empty());
}

}  // namespace

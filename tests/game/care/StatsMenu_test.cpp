/*
 * Opens the stats menu for one caged animal and checks which tray and buttons show, which of them
 * can be pressed, and what a press leads to. The fixture's openOnly sets the animal's open needs,
 * ShowStatsMenu builds the tray from them, and the tests read button alpha, interactability and
 * the controller's list of calls. Later tests cover the hired help, which fills all four stats for
 * gold. Button clicks take effect after a short squeeze, so tests that click through the Button
 * component run frames before they look at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelUIAnimalDetailsMenu.h"
#include "game/care/KelUIFoodActionsMenu.h"
#include "game/care/KelUIFunActionsMenu.h"
#include "game/care/KelUIHealthActionsMenu.h"
#include "game/care/KelUIHygieneActionsMenu.h"
#include "game/care/KelUIStatsMenu.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/tutorial/KelTutorialController.h"
#include "game/ui/KelUIBottomMenu.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/KelUITopMenu.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

using engine::GameObject;

// Gives every test one animal with four different stats, so a tray that read the wrong stat would
// show a wrong number.
class StatsMenuTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(60);
        gm().animalController->ResetAnimals();
        frames(1);
        std::vector<std::int32_t> ids;
        // Takes the ids of the first two cages only, and these are the ones enabled for the test.
        for (KelCage* c : gm().cageManager->AllCages())
            if (ids.size() < 2) ids.push_back(c->ID);
        gm().cageManager->LoadEnabledCages(ids);
        gm().cageManager->_numberOfActiveCages = 0;
        // Health 20, food 30, hygiene 40, fun 50. The expected values further down build on these.
        animal = add("101", 20, 30, 40, 50);
    }
    // Builds an animal record without a body, puts it into a cage and hands it to the controller.
    // The returned pointer is not owning and stays valid while the controller keeps the animal.
    KelAnimal* add(const std::string& id, std::uint8_t health, std::uint8_t food, std::uint8_t hygiene,
                   std::uint8_t fun) {
        auto a = std::make_unique<KelAnimal>();
        a->AnimalID = id;
        a->ModelName = "Model" + id;
        a->myData = std::make_shared<KelAnimalData>(Species::Dog, "Rex", health, food, hygiene, fun, 3, 3, 3, 3);
        // Evaluates the indicators from the starting stats. Tests that depend on exact needs call
        // openOnly afterwards.
        a->Status().CheckIndicators();
        // Needs at least one empty cage, because front() on an empty list is undefined.
        KelCage* cage = gm().cageManager->GetEmptyCages().front();
        // Animal and cage refer to each other, so both sides of the link are set.
        a->MyCage = cage;
        cage->AssignAnimal(a.get());
        gm().animalFactory->Animals[a->ModelName] = KelAnimalSo{};
        // Taken before the move below empties the unique_ptr.
        KelAnimal* raw = a.get();
        gm().animalController->animals.push_back(std::move(a));
        return raw;
    }
    // Only the given needs open.
    void openOnly(std::initializer_list<std::pair<StatType, MinigameType>> needs) {
        // Closes all 44 pairs of the four stats and eleven minigames, including pairs that don't
        // belong together, so nothing opened during set-up is left over.
        for (StatType s : {StatType::Health, StatType::Food, StatType::Hygiene, StatType::Fun})
            for (MinigameType m : {MinigameType::Examine, MinigameType::Medicine, MinigameType::Bandage,
                                   MinigameType::Food, MinigameType::Water, MinigameType::Snack, MinigameType::Clean,
                                   MinigameType::Wash, MinigameType::Walk, MinigameType::Pet, MinigameType::Ball})
                animal->myData->DeactivateMinigame(s, m);
        // Runs after the closing loop; the other way round, the wanted needs would be closed
        // again.
        for (auto [s, m] : needs) animal->myData->ActivateMinigame(s, m);
    }
    KelUIController& ui() { return *gm().uiController; }
    KelUIStatsMenu& menu() { return *ui().statsMenu; }
    // The object must carry an Image, as the result is used without a null check. pressable
    // expects a Button in the same way.
    static float alphaOf(GameObject* b) { return b->getComponent<engine::Image>()->alpha(); }
    static bool pressable(GameObject* b) { return b->getComponent<engine::Button>()->interactable(); }
    // Looks at the whole parent chain, so a tray that is active itself but sits under a hidden
    // parent counts as not shown. A null object counts as not shown too.
    static bool shown(GameObject* o) { return o && o->activeInHierarchy(); }
    // Searches the canvases that the master canvas reports as visible, so a name that is missing
    // there gives false.
    bool canvasVisible(const std::string& name) {
        for (auto* c : ui().masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == name) return true;
        return false;
    }

    // Owned by the controller's list.
    KelAnimal* animal = nullptr;
};

TEST_F(StatsMenuTest, OnlyTheNeedsTrayShowsAndItsButtonsFollowTheOpenNeeds) {
    openOnly({{StatType::Food, MinigameType::Water}, {StatType::Fun, MinigameType::Walk}});
    struct Case {
        bool debug;
        float food, water, snack;
    };
    // An open need gives alpha 1 and a closed one 0.4. Only water is open, so the normal case
    // expects 0.4, 1, 0.4, while debug mode lights all three.
    for (const Case& c : {Case{false, 0.4f, 1.f, 0.4f}, Case{true, 1.f, 1.f, 1.f}}) {
        SCOPED_TRACE(c.debug ? "debug" : "normal");
        KelGameManager::DEBUG_MODE = c.debug;
        ui().ShowStatsMenu(StatType::Food, animal);
        frames(2);
        // The rest of the pass reads the tray, so it stops here if the menu did not open.
        ASSERT_EQ(ui().ActiveScreen(), UIScreen::StatsMenu);
        EXPECT_TRUE(canvasVisible("UI_StatsMenu"));
        KelUIFoodActionsMenu& food = *menu().FoodActions;
        EXPECT_TRUE(shown(&food.gameObject()));
        EXPECT_FALSE(shown(&menu().HealthActions->gameObject()));
        EXPECT_FALSE(shown(&menu().HygieneActions->gameObject()));
        EXPECT_FALSE(shown(&menu().FunActions->gameObject()));
        // The food value given in SetUp, shown against a maximum of 100.
        EXPECT_EQ(food.statValue, 30);
        EXPECT_EQ(food.maxStatValue, 100);
        EXPECT_FLOAT_EQ(alphaOf(food.FoodButton), c.food);
        EXPECT_FLOAT_EQ(alphaOf(food.WaterButton), c.water);
        EXPECT_FLOAT_EQ(alphaOf(food.SnackButton), c.snack);
        // The exact comparison is fine because c.food holds the literal 1.f or 0.4f and is never
        // calculated.
        EXPECT_EQ(pressable(food.FoodButton), c.food == 1.f);
        EXPECT_EQ(pressable(food.WaterButton), c.water == 1.f);
        EXPECT_EQ(pressable(food.SnackButton), c.snack == 1.f);
        // The label fades with its button.
        EXPECT_FLOAT_EQ(food.SnackButton->getComponentInChildren<engine::TextLabel>()->alpha(), c.snack);
        // The upgrade button belongs to the fun tray: it is hidden here and shows below, with or
        // without debug mode.
        EXPECT_FALSE(shown(menu().UpgradeButton));

        // Walk is open, Pet closed.
        ui().ShowStatsMenu(StatType::Fun, animal);
        KelUIFunActionsMenu& fun = *menu().FunActions;
        EXPECT_TRUE(shown(&fun.gameObject()));
        // Opening another stat while the menu is up must also put the former tray away.
        EXPECT_FALSE(shown(&food.gameObject()));
        EXPECT_FLOAT_EQ(alphaOf(fun.WalkButton), 1.f);
        EXPECT_TRUE(pressable(fun.WalkButton));
        EXPECT_EQ(pressable(fun.PetButton), c.debug);
        EXPECT_TRUE(shown(menu().UpgradeButton));
    }
}

TEST_F(StatsMenuTest, AnInactiveButtonRefusesTheClickAndAnActiveOneStartsItsRoute) {
    openOnly({{StatType::Food, MinigameType::Water}});
    ui().ShowStatsMenu(StatType::Food, animal);
    frames(2);
    KelUIFoodActionsMenu& food = *menu().FoodActions;
    // Drops the entries made by opening the menu, so the list shows just what the clicks cause.
    ui().calls.clear();
    food.SnackButton->getComponent<engine::Button>()->click();
    // Waits out the squeeze before checking that nothing happened; checked at once, the list would
    // be empty even for a working button.
    frames(30);  // the click squeeze
    EXPECT_TRUE(ui().calls.empty());
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::StatsMenu);

    food.WaterButton->getComponent<engine::Button>()->click();
    frames(30);
    // The order matters: the stats menu closes before the item choice opens.
    const std::vector<std::string> expected = {"HideStatsMenu", "ShowPreMininigameWindow"};
    EXPECT_EQ(ui().calls, expected);
    EXPECT_FALSE(menu().gameObject().activeSelf());
    EXPECT_FALSE(ui().topMenu->MissionsButtonIsActive());
    // The stored action raises this animal's food.
    food.properAction(10);
    EXPECT_EQ(animal->Status().Food, 40);
}

TEST_F(StatsMenuTest, RefreshFollowsTheAnimalWhileTheMenuIsActive) {
    openOnly({{StatType::Food, MinigameType::Food}});
    ui().ShowStatsMenu(StatType::Food, animal);
    KelUIFoodActionsMenu& food = *menu().FoodActions;
    EXPECT_FLOAT_EQ(alphaOf(food.FoodButton), 1.f);
    // The need closes before the food rises, because the rise is what refreshes the tray, and the
    // refresh must already find the need closed.
    animal->myData->DeactivateMinigame(StatType::Food, MinigameType::Food);
    animal->IncreaseAnimalFood(25);
    // 30 + 25 = 55, shown without opening the menu again.
    EXPECT_EQ(food.statValue, 55);
    EXPECT_FLOAT_EQ(alphaOf(food.FoodButton), 0.4f);
}

TEST_F(StatsMenuTest, ATrayRebuiltWhileItsCanvasIsHiddenFollowsTheNeedWhenItShowsAgain) {
    // A reward screen hides the stats menu; the trays are rebuilt before or after it comes back.
    struct Case {
        bool open;
        bool rebuildWhileHidden;
    };
    // All four mixes of need open or closed and tray rebuilt under a hidden or a shown canvas.
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.open ? "open" : "closed") + (c.rebuildWhileHidden ? ", hidden" : ", shown"));
        // Opened again in every pass, since a closed case leaves the need shut for the next one.
        openOnly({{StatType::Food, MinigameType::Food}});
        ui().ShowStatsMenu(StatType::Food, animal);
        frames(2);
        KelUIFoodActionsMenu& food = *menu().FoodActions;
        ASSERT_TRUE(pressable(food.FoodButton));
        GameObject& root = menu().gameObject();
        // The parent is switched off, not the menu itself, so the menu's own active flag stays as
        // it was, as when another screen covers it.
        engine::GameObject* canvas = root.parent();
        canvas->setActive(false);
        // The need changes while nothing is visible, so the button's old state is out of date when
        // the canvas comes back.
        if (!c.open) animal->myData->DeactivateMinigame(StatType::Food, MinigameType::Food);
        if (c.rebuildWhileHidden) menu().ShowMenu(StatType::Food, animal);
        canvas->setActive(true);
        if (!c.rebuildWhileHidden) menu().ShowMenu(StatType::Food, animal);
        EXPECT_EQ(pressable(food.FoodButton), c.open);
        EXPECT_FLOAT_EQ(alphaOf(food.FoodButton), c.open ? 1.f : 0.4f);
        if (!c.open) {
            ui().calls.clear();
            // Looks alone are not enough: the click itself must lead nowhere once the need is
            // closed.
            food.FoodButton->getComponent<engine::Button>()->click();
            frames(30);
            EXPECT_TRUE(ui().calls.empty()) << "a full animal is fed again";
        }
    }
}

TEST_F(StatsMenuTest, HealthTrayHidesTheBandageWhenTheSpeciesDisablesIt) {
    for (bool disabled : {false, true}) {
        SCOPED_TRACE(disabled);
        // A fresh entry replaces the old one in each pass, so the first pass has no disabled
        // minigames. The menu has to look the entry up again on every show.
        KelAnimalSo entry;
        if (disabled) entry.DisabledMinigames.push_back(MinigameType::Bandage);
        gm().animalFactory->Animals[animal->ModelName] = entry;
        ui().ShowStatsMenu(StatType::Health, animal);
        EXPECT_EQ(shown(menu().HealthActions->BandageButton), !disabled);
        EXPECT_TRUE(shown(menu().HealthActions->ExamineButton));
    }
}

TEST_F(StatsMenuTest, ActiveScreenIsSetLastAfterTheMenuShowsTheAnimal) {
    // Proves that the callback ran. Without it the test would pass even if the event never fired,
    // as the checks inside would be skipped.
    bool checked = false;
    ui().RegisterOnUIOpenedEvent(UIScreen::StatsMenu, [&] {
        checked = true;
        EXPECT_EQ(menu().animal, animal);
        EXPECT_EQ(menu().statType, StatType::Hygiene);
        EXPECT_TRUE(menu().gameObject().activeSelf());
        EXPECT_TRUE(ui().topMenu->gameObject().activeSelf());
        EXPECT_TRUE(ui().rightMenu->gameObject().activeSelf());
        EXPECT_TRUE(ui().bottomMenu->gameObject().activeSelf());
        const auto& calls = ui().calls;
        // Guards the two index reads below. A failed ASSERT leaves just the lambda, not the test.
        ASSERT_GE(calls.size(), 2u);
        // Moving the camera is the last step before the event and showing the menu the one before
        // it, so listeners find the screen complete.
        EXPECT_EQ(calls[calls.size() - 1], "MoveCameraToProperStatLocation");
        EXPECT_EQ(calls[calls.size() - 2], "ShowStatsMenu");
    });
    ui().ShowStatsMenu(StatType::Hygiene, animal);
    EXPECT_TRUE(checked);

    // Hiding without returning the animal keeps the HUD's top and right, drops the bottom.
    ui().HideStatsMenu(false);
    EXPECT_FALSE(menu().gameObject().activeSelf());
    EXPECT_FALSE(ui().bottomMenu->gameObject().activeSelf());
}

TEST_F(StatsMenuTest, DetailsStatButtonsOpenTheStatsMenuOfThatNeed) {
    // A list of one animal and its index. The menu is opened just once; the later handlers are
    // called on it while the stats menu is already the active screen.
    ui().ShowAnimalDetailsMenu(std::vector<KelAnimal*>{animal}, 0);
    struct Case {
        // A pointer to a member function, so one loop body can call all four handlers.
        void (KelUIAnimalDetailsMenu::*click)();
        StatType stat;
    };
    for (const Case& c : {Case{&KelUIAnimalDetailsMenu::OnHealthStatButtonClicked, StatType::Health},
                          Case{&KelUIAnimalDetailsMenu::OnFoodStatButtonClicked, StatType::Food},
                          Case{&KelUIAnimalDetailsMenu::OnHygieneStatButtonClicked, StatType::Hygiene},
                          Case{&KelUIAnimalDetailsMenu::OnFunStatButtonClicked, StatType::Fun}}) {
        (ui().animalDetailsMenu->*c.click)();
        EXPECT_EQ(ui().ActiveScreen(), UIScreen::StatsMenu);
        EXPECT_EQ(menu().animal, animal);
        EXPECT_EQ(menu().statType, c.stat);
        // The matching tray must be up as well, not just the stat recorded in the menu.
        EXPECT_TRUE(shown(&menu().TrayOf(c.stat)->gameObject()));
    }
}

TEST_F(StatsMenuTest, HireHelpButtonShowsBelowTheMaximumWhenEnabledWithItsPrice) {
    gm()._hireHelpCost = 12;
    struct Case {
        bool enabled;
        std::uint8_t food;
        bool shown;
    };
    // The button needs both conditions: it is missing when the help is disabled, and also at food
    // 100, where nothing is left to fill.
    for (const Case& c : {Case{true, 30, true}, Case{false, 30, false}, Case{true, 100, false}}) {
        SCOPED_TRACE(testing::Message() << c.enabled << " " << int(c.food));
        gm()._hireHelpEnabled = c.enabled;
        // Written straight into the status, so the menu is opened afterwards to pick the value up.
        animal->Status().Food = c.food;
        ui().ShowStatsMenu(StatType::Food, animal);
        EXPECT_EQ(shown(menu().HireHelpButton), c.shown);
        if (c.shown) {
            EXPECT_EQ(menu().HireHelpButtonCostLabel->text(), "12");
        }
    }
}

TEST_F(StatsMenuTest, HireHelpPaysFillsEveryNeedAndLevelsUpOnce) {
    gm()._hireHelpCost = 12;
    KelGameManager::GoldCoins = 20;
    // Three needs in three different stats are open, and food has none. One payment must close the
    // three and still fill food.
    openOnly({{StatType::Health, MinigameType::Examine}, {StatType::Hygiene, MinigameType::Wash},
              {StatType::Fun, MinigameType::Pet}});
    // Kept for comparison, as the fixture does not set a level of its own.
    const std::uint32_t level = gm().Level();
    ui().ShowStatsMenu(StatType::Hygiene, animal);
    menu().HireHelpButton->getComponent<engine::Button>()->click();
    frames(30);

    // 20 - 12 = 8, so the price is taken once and not per need.
    EXPECT_EQ(KelGameManager::GoldCoins, 8u);
    const KelAnimalStatus& s = animal->Status();
    EXPECT_EQ(s.Health, s.maxHealth);
    EXPECT_EQ(s.Food, s.maxFood);
    EXPECT_EQ(s.Hygiene, s.maxHygiene);
    EXPECT_EQ(s.Fun, s.maxFun);
    EXPECT_FALSE(animal->IsMinigameActive(StatType::Health, MinigameType::Examine));
    EXPECT_FALSE(animal->IsMinigameActive(StatType::Hygiene, MinigameType::Wash));
    EXPECT_FALSE(animal->IsMinigameActive(StatType::Fun, MinigameType::Pet));
    // One level in total, although three needs were closed at the same time.
    EXPECT_EQ(gm().Level(), level + 1);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::LevelUpScreen);
    EXPECT_FALSE(shown(menu().HireHelpButton));
}

TEST_F(StatsMenuTest, HireHelpShortOfGoldOffersTheShopAndChangesNothing) {
    gm()._hireHelpCost = 12;
    // One coin below the price of 12, the largest amount that must still be refused.
    KelGameManager::GoldCoins = 11;
    openOnly({{StatType::Food, MinigameType::Food}});
    const std::uint32_t level = gm().Level();
    ui().ShowStatsMenu(StatType::Food, animal);
    const int requests = ui().premiumShopRequests;
    // The handler is called directly, so there is no squeeze to wait for and the checks can follow
    // at once.
    menu().OnHireHelpButtonClicked();

    EXPECT_EQ(KelGameManager::GoldCoins, 11u);
    EXPECT_EQ(ui().premiumShopRequests, requests + 1);
    EXPECT_EQ(ui().lastShopType, ShopScreenType::PremiumShop);
    // Food and health keep their values from SetUp, and the need stays open, so the refusal comes
    // before the animal is touched.
    EXPECT_EQ(animal->Status().Food, 30);
    EXPECT_EQ(animal->Status().Health, 20);
    EXPECT_TRUE(animal->IsMinigameActive(StatType::Food, MinigameType::Food));
    EXPECT_EQ(gm().Level(), level);
    // The button stays in place, so the player can try again after buying gold.
    EXPECT_TRUE(shown(menu().HireHelpButton));
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::StatsMenu);
}

TEST_F(StatsMenuTest, ShowLastMenuNeedsAnAnimalWithABody) {
    ui().ShowStatsMenu(StatType::Food, animal);
    EXPECT_FALSE(menu().ShowLastMenu());  // this record has no body
    // The second reason for a refusal: with no animal set, the answer must be false as well.
    menu().ClearAnimal();
    EXPECT_FALSE(menu().ShowLastMenu());
}

}  // namespace

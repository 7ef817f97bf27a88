// The shelter's build and upgrade screens in the running main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "app/UiInspector.h"
#include "engine/scene/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/shelter/KelAnimalPenCustomisationController.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageCustomisationController.h"
#include "game/shelter/KelCageManager.h"
#include "game/shelter/KelDecorationItem.h"
#include "game/shelter/KelEquipmentItem.h"
#include "game/shelter/KelUIBuildCageScreen.h"
#include "game/shelter/KelUIBuildMenu.h"
#include "game/shelter/KelUIBuildMenuElement.h"
#include "game/shelter/KelUICageUpgradeMenu.h"
#include "game/shelter/KelUICageUpgradeSlotMenu.h"
#include "game/shelter/KelUINoRoomInShelterScreen.h"
#include "game/shelter/KelUIPenUpgradeMenu.h"
#include "game/ui/KelUIController.h"

namespace {

using engine::GameObject;

// Each test begins with the main scene already running for 60 frames, so the helpers below reach
// straight into the controllers held by gm().
class ShelterScreensTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(60);
    }
    // Here n is the total wanted, not an addition: the IDs of the first n cages go to
    // LoadEnabledCages, so buildCages(11) followed by buildCages(12) ends at 12. With fewer than n
    // cages in the scene the list stays short and the count check fails.
    void buildCages(int n) {
        std::vector<std::int32_t> ids;
        for (KelCage* c : gm().cageManager->AllCages())
            if (static_cast<int>(ids.size()) < n) ids.push_back(c->ID);
        gm().cageManager->LoadEnabledCages(ids);
        ASSERT_EQ(gm().cageManager->NumberOfActiveCages(), n);
    }
    KelUIController& ui() { return *gm().uiController; }
    // Searches the operations the UI controller has recorded. An entry stays until calls is
    // cleared, so a check that something was not called has to come before the step that does call
    // it, or after a clear.
    bool called(const std::string& operation) {
        return std::find(ui().calls.begin(), ui().calls.end(), operation) != ui().calls.end();
    }
    // Looks the animal up anew on each call, so after a reset or a restart it reflects the current
    // roster rather than an old pointer.
    KelAnimal* mittens() { return gm().animalController->GetAnimal("1"); }
};

TEST_F(ShelterScreensTest, AFullShelterOffersNoCageAndReopeningKeepsOnePenCardThird) {
    buildCages(12);
    ui().ShowBuildMenu();
    frames(30);
    KelUIBuildMenu& menu = *ui().buildMenu;
    EXPECT_EQ(menu.AnimalHousingDescription->text(), "Built 12/12");
    EXPECT_FALSE(menu.AnimalHousingPurchaseButton->activeSelf());
    EXPECT_EQ(menu.AnimalHousingBackgroundImageComponent->spriteName(), menu._inactiveElementBackground);

    // Leaving the menu and opening it again gives it a second chance to insert its pen card, which
    // the counts below would show as a duplicate.
    ui().ShowShelterMenu();
    ui().ShowBuildMenu();
    frames(30);
    const auto cards = menu.Cards();
    // The one extra card is the pen card, which has no entry in BuildMenuItems.
    ASSERT_EQ(cards.size(), gm().buildingController->BuildMenuItems.size() + 1);
    EXPECT_EQ(menu.MenuElementsTray->child(2)->name(), "PenCard");
    EXPECT_EQ(std::count_if(cards.begin(), cards.end(), [](auto* c) { return c->gameObject().name() == "PenCard"; }), 1);
    // A default paint is owned: in use, no button; an equipment line with stages left has its button.
    auto* paint = menu.MenuElementsTray->find("DecorationPaintNormal")->getComponent<KelUIBuildMenuElement>();
    EXPECT_TRUE(paint->InUseLabel->activeSelf());
    EXPECT_FALSE(paint->PurchaseButton->gameObject().activeSelf());
    auto* food = menu.MenuElementsTray->find("EquipmentFoodStorage")->getComponent<KelUIBuildMenuElement>();
    EXPECT_FALSE(food->InUseLabel->activeSelf());
    EXPECT_TRUE(food->PurchaseButton->gameObject().activeSelf());
}

TEST_F(ShelterScreensTest, TheDefaultPaintIsChosenAgainNotBoughtForNothing) {
    KelBuildingController& buildings = *gm().buildingController;
    auto* pink = dynamic_cast<KelDecorationItem*>(buildings.FindItem("DecorationPaintPink"));
    ASSERT_NE(pink, nullptr);
    // Puts the pink paint in use directly through the controller, before the menu opens, so the
    // cards are first seen with the default paint owned but not in use.
    buildings.SaveChangeDecoration(pink);
    ui().ShowBuildMenu();
    frames(30);
    KelUIBuildMenu& menu = *ui().buildMenu;
    const auto card = [&](const char* id) { return menu.MenuElementsTray->find(id)->getComponent<KelUIBuildMenuElement>(); };
    // The paint in use reads as such; the default one, the player's own, offers itself without a price.
    EXPECT_TRUE(card("DecorationPaintPink")->InUseLabel->activeSelf());
    KelUIBuildMenuElement* normal = card("DecorationPaintNormal");
    EXPECT_FALSE(normal->InUseLabel->activeSelf());
    // Being active in the hierarchy also needs active parents, so this proves the button can be
    // seen, where activeSelf would tell only of its own switch.
    ASSERT_TRUE(normal->PurchaseButton->gameObject().activeInHierarchy());
    EXPECT_EQ(normal->ButtonCostText->text(), "Use");
    EXPECT_FALSE(normal->ButtonMoneyImage->activeInHierarchy());
    EXPECT_FALSE(normal->ButtonGoldCoinsImage->activeInHierarchy());
    // A paint for sale keeps its price and mark.
    KelUIBuildMenuElement* blue = card("DecorationPaintLBlue");
    EXPECT_EQ(blue->ButtonCostText->text(), "1200");
    EXPECT_TRUE(blue->ButtonMoneyImage->activeInHierarchy());

    // The balance is read just before the click and compared after 400 frames, so a charge made
    // late would be noticed as well as one made at once.
    const std::uint32_t money = KelGameManager::Money;
    normal->OnButtonClicked();
    frames(400);
    EXPECT_EQ(KelGameManager::Money, money);
    EXPECT_EQ(buildings.FindItem("DecorationPaintNormal")->OwnedAmount, 1);
    // Choosing the default paint gives up the pink one: the owned amounts end at 1 and 0, so the
    // two are not held together.
    EXPECT_EQ(pink->OwnedAmount, 0);
}

TEST_F(ShelterScreensTest, TabsScrollTheTrayAndAPressStopsTheScroll) {
    ui().ShowBuildMenu();
    frames(30);
    KelUIBuildMenu& menu = *ui().buildMenu;
    EXPECT_EQ(menu.PreviewedCategory, BuildMenuCategory::Buildings);
    menu.OnDecorationsNavButtonClicked();
    frames(60);
    EXPECT_FALSE(menu.scrollToTarget);
    // The scroll has ended by itself after 60 frames; the tray may rest up to one unit from the
    // recorded position of the first decoration.
    EXPECT_NEAR(menu.ElementsTrayRectTransform->anchoredPosition().x, *menu.firstDecorationsElementXPosition, 1.f);
    EXPECT_EQ(menu.PreviewedCategory, BuildMenuCategory::Decorations);
    EXPECT_TRUE(menu.DecorationsCategoryButton->find("Selected")->activeSelf());
    EXPECT_FALSE(menu.BuildingsCategoryButton->find("Selected")->activeSelf());

    menu.OnBuildingNavButtonClicked();
    // Two frames are enough to start the scroll back and too few to finish it, which the
    // comparison with the first building's position confirms further down.
    frames(2);
    const float midway = menu.ElementsTrayRectTransform->anchoredPosition().x;
    engine::Input::queueTouch({10, 10}, engine::TouchPhase::Began);
    // The queued touch is taken up in the next frame, so one frame runs before the scroll flag is
    // read.
    frames(1);
    EXPECT_FALSE(menu.scrollToTarget);
    const float stopped = menu.ElementsTrayRectTransform->anchoredPosition().x;
    engine::Input::queueTouch({10, 10}, engine::TouchPhase::Ended);
    frames(30);
    // The tray was still short of its target when pressed, so the scroll ended because of the
    // touch and not by arriving.
    EXPECT_LT(midway, *menu.firstBuildingsElementXPosition);
    // After the release and 30 more frames the tray has not moved: lifting the finger does not
    // resume the scroll.
    EXPECT_FLOAT_EQ(menu.ElementsTrayRectTransform->anchoredPosition().x, stopped);
}

TEST_F(ShelterScreensTest, TheCageOfferNeedsSevenHundredAndBecomesTheNoRoomScreenAtTwelve) {
    buildCages(11);
    ui().ShowBuildCageScreen();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::BuildCageScreen);
    // One short of the price: 700 - 699 = 1, which is the missing sum the exchange request must
    // carry, while the cage count stays at 11.
    KelGameManager::Money = 699;
    ui().buildCageScreen->OnConfirmButtonClicked();
    EXPECT_EQ(gm().cageManager->NumberOfActiveCages(), 11);
    EXPECT_EQ(ui().moneyExchangeRequests, 1);
    EXPECT_EQ(ui().lastMissingMoney, 1u);

    buildCages(12);
    ui().ShowBuildCageScreen();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::NoRoomInShelterScreen);
    // The first number counts animals and the second cages, so two animals in twelve built cages
    // read 2/12; no room here means no further cage can be built.
    EXPECT_EQ(ui().noRoomInShelterScreen->AnimalsInShelterLabel->text(), "2/12");
}

TEST_F(ShelterScreensTest, NoRoomOkOpensACagedAnimalAndWithoutOneTheShelter) {
    buildCages(12);
    ui().ShowNoRoomInShlterScreen();
    ui().noRoomInShelterScreen->OnOkButtonClicked();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::AnimalDetailsMenu);

    // With the roster emptied, the same button has no caged animal to open and falls back to the
    // shelter menu.
    gm().animalController->ResetAnimals();
    frames(1);
    ui().ShowNoRoomInShlterScreen();
    ui().noRoomInShelterScreen->OnOkButtonClicked();
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::ShelterMenu);
}

TEST_F(ShelterScreensTest, SlotNumbersFromTheSceneOutsideTheSlotsAreRefused) {
    ASSERT_NE(mittens(), nullptr);
    ui().ShowCageUpgradeMenu(mittens());
    // The cage has slots 0 and 1, so the values tried are one below the range, the first past its
    // end and one far outside. They come before the valid click because a recorded call would
    // remain in the list.
    for (int bad : {-1, 2, 99}) {
        ui().cageUpgradeMenu->OnSlotLabelClicked(bad);
        EXPECT_FALSE(called("ShowCageUpgradeSlotMenu")) << bad;
    }
    ui().cageUpgradeMenu->OnSlotLabelClicked(1);
    EXPECT_TRUE(called("ShowCageUpgradeSlotMenu"));

    // The pen has slots 0 to 5, which makes 6 the first number past the end.
    for (int bad : {-3, 6}) {
        ui().penUpgradeMenu->OnSlotLabelClicked(bad);
        EXPECT_FALSE(called("ShowPenSlotMenu")) << bad;
    }
    ui().penUpgradeMenu->OnSlotLabelClicked(5);
    EXPECT_TRUE(called("ShowPenSlotMenu"));
    EXPECT_EQ(gm().penCustomizationController->activeSlot, 5);
}

TEST_F(ShelterScreensTest, EmptyingACageSlotEndsWhereTheCageScreenWasOpenedFrom) {
    for (UIScreen from : {UIScreen::AnimalDetailsMenu, UIScreen::PhotoMode}) {
        // Calls recorded in the first round would otherwise still be there when the second checks
        // for the photo mode call.
        ui().calls.clear();
        // Sets the screen the upgrade menu is opened from; it must come before
        // ShowCageUpgradeMenu, since this is the place the flow has to return to.
        ui().SetActiveScreenNotNotify(from);
        ui().ShowCageUpgradeMenu(mittens());
        KelCage* cage = mittens()->MyCage.get();
        // Fills slot 0 first, so that there is something to empty.
        gm().cageCustomisationController->GetCustomisationSlot(cage, 0).EnableOption(0);
        ui().cageUpgradeMenu->OnSlotLabelClicked(0);
        // Ten is just enough: the balance is 0 right after the click, while the slot itself is
        // checked 480 frames later.
        KelGameManager::Money = 10;
        ui().cageUpgradeSlotMenu->OnEmptyButtonClicked();
        EXPECT_EQ(KelGameManager::Money, 0u);
        frames(8 * 60);
        EXPECT_FALSE(gm().cageCustomisationController->GetCustomisationSlot(cage, 0).EnabledOption.has_value());
        // Compares both ways: photo mode must be reopened when the menu came from there and must
        // not be when it came from the animal's details.
        EXPECT_EQ(called("ShowPhotoModeMenu"), from == UIScreen::PhotoMode) << UIScreenName(from);
        if (from == UIScreen::AnimalDetailsMenu) {
            EXPECT_EQ(ui().ActiveScreen(), UIScreen::AnimalDetailsMenu);
        }
    }
}

TEST_F(ShelterScreensTest, BoughtBonusesLengthenTheDecayIntervalsAtOnceAndAfterARestart) {
    auto& b = *gm().buildingController;
    auto* dumpster = dynamic_cast<KelEquipmentItem*>(b.FindItem("EquipmentDumpster"));
    ASSERT_NE(dumpster, nullptr);
    b.ApplyBuildMenuItem(dumpster);
    auto& pen = *gm().penCustomizationController;
    // ApplyPenUpgrade takes no slot, so the active one has to be chosen first; the cage upgrade
    // below follows the same order.
    pen.SetActiveSlot(0);
    pen.ApplyPenUpgrade(pen.AllPenCustomisationOptions().front().get());
    auto& cages = *gm().cageCustomisationController;
    cages.SetActiveSlot(mittens()->MyCage.get(), 1);
    cages.ApplyCageUpgrade(cages.AllCageDecorations().front().get(), mittens()->MyCage.get());
    const float hygiene = 20.f * (1 + dumpster->OwnedStageBonus() / 100.f);
    // Pen and cage bonuses are added before they lengthen the interval: two bonuses of 10 would
    // give 30 * 1.2 = 36, not 30 * 1.1 * 1.1 = 36.3.
    const float fun = 30.f * (1 + (pen.AllPenCustomisationOptions().front()->StatBonus +
                                   cages.AllCageDecorations().front()->StatBonus) / 100.f);
    // Makes sure the dumpster has a bonus at all; with 0 the comparison below would hold without
    // any effect being applied.
    EXPECT_GT(hygiene, 20.f);
    EXPECT_FLOAT_EQ(gm().animalController->timeToHygieneDecrese, hygiene);
    EXPECT_FLOAT_EQ(gm().animalController->timeToFunDecrese, fun);
    frames(15 * 60);

    quitGame();
    startMainScene();
    frames(60);
    // The expected values were worked out before the restart, while the controllers are fetched
    // again through gm(), so equality means the bonuses came back from the save.
    EXPECT_FLOAT_EQ(gm().animalController->timeToHygieneDecrese, hygiene);
    EXPECT_FLOAT_EQ(gm().animalController->timeToFunDecrese, fun);
    EXPECT_EQ(gm().buildingController->FindItem("EquipmentDumpster")->OwnedAmount, 1);
    EXPECT_EQ(gm().penCustomizationController->NumberOfFilledSlots(), 1);
    EXPECT_EQ(gm().cageCustomisationController->NumberOfFilledSlots(), 1);
    GameObject* stage = UiInspector::Find("EquipmentDumpsterStage0");
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->activeInHierarchy());
}

}  // namespace

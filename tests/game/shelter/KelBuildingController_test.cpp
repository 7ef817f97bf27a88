/*
 * Follows build-menu items from their description through purchase, saving, loading and reset.
 * Items are changed in two ways here: writing OwnedAmount sets the bare number for checks on texts
 * and prices, while SetOwnedAmount and the controller's calls also build stages, recolour
 * materials and change decay intervals. Most expected intervals are the base multiplied by one
 * plus the bonus in percent, so a bonus of 5 on 30 gives 31.5. Several tests begin with
 * AssignValuesFromDatabase on empty lists, which sets up a new game.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "BuildingFixture.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/shelter/KelUIBuildMenuElement.h"
#include "game/shelter/KelUIDecorationCompleteScreen.h"

namespace {

using namespace buildingtest;

TEST_F(BuildingTest, EquipmentDescribesTheNextStageUntilTheLastIsOwned) {
    struct Case {
        int owned;
        int cost, bonus;
        const char* picture;
        const char* description;
        bool active;
    };
    // The amount owned is also the index of the stage on offer: with 1 owned the card shows stage
    // 1, for 200. With 3 owned the index stays at the last stage, 2, so price and picture remain
    // readable while the item is no longer active.
    const Case cases[] = {
        {0, 100, 5, "EquipmentFoodStorageStage0Picture", "Built 0/3", true},
        {1, 200, 10, "EquipmentFoodStorageStage1Picture", "Built 1/3", true},
        {2, 300, 15, "EquipmentFoodStorageStage2Picture", "Built 2/3", true},
        {3, 300, 15, "EquipmentFoodStorageStage2Picture", "Built 3/3", false},
    };
    for (const Case& c : cases) {
        food->OwnedAmount = c.owned;
        EXPECT_EQ(food->Cost(), c.cost) << c.owned;
        EXPECT_EQ(food->Bonus(), c.bonus) << c.owned;
        EXPECT_EQ(food->MyTexture(), c.picture) << c.owned;
        EXPECT_EQ(food->MainDescription(), c.description) << c.owned;
        EXPECT_EQ(food->Active(), c.active) << c.owned;
    }
    // The stages have the indices 0 to 2, so 3 and -1 are the nearest values outside on either
    // side.
    EXPECT_THROW(food->GetStageObjectPrefab(3), std::invalid_argument);
    EXPECT_THROW(food->GetStageObjectPrefab(-1), std::invalid_argument);
}

TEST_F(BuildingTest, SettingAnAmountRebuildsTheStagesAndTheModifierOfTheLastOwnedStage) {
    food->SetOwnedAmount(2);
    ASSERT_EQ(food->stagesInstancesRefs.size(), 2u);
    // The last owned stage counts alone: two stages give its 10 percent, so 33, and not 5 and 10
    // added up to 34.5.
    EXPECT_FLOAT_EQ(roster().timeToFoodDecrese, 30.f * 1.10f);
    food->SetOwnedAmount(1);
    // The frame lets the removed stage be destroyed. The list may keep an empty reference to it,
    // so the check counts the references that are still alive instead of taking the size.
    frames(1);
    EXPECT_EQ(std::count_if(food->stagesInstancesRefs.begin(), food->stagesInstancesRefs.end(),
                            [](const auto& r) { return static_cast<bool>(r); }),
              1);
    // One modifier per item: the new amount replaces the old one.
    EXPECT_FLOAT_EQ(roster().timeToFoodDecrese, 30.f * 1.05f);
}

TEST_F(BuildingTest, TheBadgeCountsOnlyWhatCanStillBeBoughtAndIsAffordable) {
    struct Case {
        const char* what;
        std::uint32_t money, gold;
        int dumpsterOwned;
        bool pinkCostsGold;
        bool expected;
    };
    // A new game owns the default paints, so these free items are not on offer and cannot light
    // the badge.
    buildings->AssignValuesFromDatabase({}, {});
    // Cheapest for sale: food storage 100 money, roof pink 50 (money or gold).
    const Case cases[] = {
        {"nothing affordable", 49, 0, 0, false, false},
        {"costs exactly the balance", 50, 0, 0, false, true},
        {"gold pays for a gold item", 0, 50, 0, true, true},
        {"gold does not pay for money items", 0, 1000, 0, false, false},
    };
    // The rows share the same items, so each row sets the amounts and the currency it depends on.
    // The balance is compared with the price inclusively: 49 is too little for the pink roof at
    // 50, and 50 is enough.
    for (const Case& c : cases) {
        KelGameManager::Money = c.money;
        KelGameManager::GoldCoins = c.gold;
        dumpster->OwnedAmount = c.dumpsterOwned;
        roofPink->Currency = c.pinkCostsGold ? Currency::GoldCoins : Currency::Money;
        EXPECT_EQ(buildings->BuildingAvailable(), c.expected) << c.what;
    }
    // Sold out items do not count however cheap: the defaults cost 0 and are owned.
    roofPink->OwnedAmount = 1;
    // With the pink roof owned and the food storage complete, the dumpster at 400 is all that is
    // left for sale: 350 leaves the badge dark and exactly 400 lights it.
    food->OwnedAmount = 3;
    KelGameManager::Money = 350;
    EXPECT_FALSE(buildings->BuildingAvailable());
    KelGameManager::Money = 400;
    EXPECT_TRUE(buildings->BuildingAvailable());
    // Once another paint of its category is owned, the free default paint does not light the badge.
    roofNormal->OwnedAmount = 0;
    KelGameManager::Money = 0;
    KelGameManager::GoldCoins = 0;
    EXPECT_FALSE(buildings->BuildingAvailable());
}

TEST_F(BuildingTest, ANewGameOwnsTheFourDefaultPaints) {
    // The roofs start out pink, so the colour check below shows that a new game really applies the
    // default paint.
    buildings->RoofsMaterial->setColor(kPink);
    buildings->AssignValuesFromDatabase({}, {});
    for (const char* id : {"DecorationPaintNormal", "DecorationRoofNormal", "DecorationMetalNormal",
                           "DecorationInteriorNormal"})
        EXPECT_EQ(saved(id), 1) << id;
    // Items that are not owned are written as 0 too; a missing entry would give -1.
    for (const char* id : {"DecorationRoofPink", "EquipmentFoodStorage", "EquipmentDumpster"}) EXPECT_EQ(saved(id), 0) << id;
    EXPECT_EQ(buildings->RoofsMaterial->color(), kDefaultColor);
    // The default paints are owned but do not count as applied decorations.
    EXPECT_EQ(buildings->DecorationsApplied(), 0);
    EXPECT_EQ(buildings->EquipmentBuild(), 0);
    // The total counts stages and not items: three of the food storage and one of the dumpster.
    EXPECT_EQ(buildings->TotalEquipment(), 4);
}

TEST_F(BuildingTest, APaidPaintMovesItsCategoryAndSlowsTheDecayAtOnce) {
    buildings->AssignValuesFromDatabase({}, {});
    // ApplyBuildMenuItem is the step after payment, so no balance is set here, and the events show
    // Completed without an Attempted before it.
    buildings->ApplyBuildMenuItem(roofPink);
    EXPECT_EQ(saved("DecorationRoofPink"), 1);
    // A category has one owned paint at a time, so buying the pink roof takes the amount of the
    // old one back to 0.
    EXPECT_EQ(saved("DecorationRoofNormal"), 0);
    EXPECT_EQ(buildings->RoofsMaterial->color(), kPink);
    EXPECT_FLOAT_EQ(roster().timeToHealthDecrese, 60.f * 1.05f);
    EXPECT_EQ(buildings->DecorationsApplied(), 1);
    EXPECT_EQ(events, std::vector<BuildingStatus>{BuildingStatus::Completed});
}

TEST_F(BuildingTest, APaidStageRisesIsSavedAndSlowsTheDecayAtOnce) {
    buildings->AssignValuesFromDatabase({}, {});
    buildings->ApplyBuildMenuItem(food);
    // Saved and counted before the rise ends.
    EXPECT_EQ(saved("EquipmentFoodStorage"), 1);
    EXPECT_FLOAT_EQ(roster().timeToFoodDecrese, 30.f * 1.05f);
    EXPECT_EQ(events, std::vector<BuildingStatus>{BuildingStatus::Completed});
    ASSERT_EQ(food->stagesInstancesRefs.size(), 1u);
    GameObject* stage = food->stagesInstancesRefs[0].get();
    EXPECT_TRUE(stage->activeSelf());
    // The stage rests at height 0 and starts 3 below it. No frame has run yet, so this is the very
    // beginning of the rise.
    EXPECT_FLOAT_EQ(stage->transform().position().y, -3.f);
    // The frames give the rise time to finish; the completion screen is expected after it.
    frames(15 * 60);
    EXPECT_NEAR(stage->transform().position().y, 0.f, 1e-4f);
    EXPECT_EQ(gm->uiController->calls.back(), "ShowDecorationCompletedScreen");
}

TEST_F(BuildingTest, AProgressResetDropsTheBonusesOfWhatWasBought) {
    buildings->AssignValuesFromDatabase({}, {});
    buildings->ApplyBuildMenuItem(food);
    buildings->ApplyBuildMenuItem(roofPink);
    // This modifier comes from another source than the build menu. It raises the fun interval by
    // 10 percent, to 33, and must survive the reset.
    roster().ApplyStatChangeTimerModifier({SourceType::PenUpgrade, "PenSlot0", StatType::Fun, 10}, true, false);
    buildings->ResetDecorations();
    // The stage objects go with the frame, as when an amount is lowered.
    frames(1);
    EXPECT_FLOAT_EQ(roster().timeToFoodDecrese, 30.f);
    EXPECT_FLOAT_EQ(roster().timeToHealthDecrese, 60.f);
    // Upgrade slots keep theirs: they are loaded again by their own controllers.
    EXPECT_FLOAT_EQ(roster().timeToFunDecrese, 33.f);
    // The reset ends where a new game begins: the default roof is owned again and the food storage
    // is back to 0.
    EXPECT_EQ(saved("DecorationRoofNormal"), 1);
    EXPECT_EQ(saved("EquipmentFoodStorage"), 0);
    // Either outcome is accepted: the list is empty, or its first reference no longer points to a
    // living object.
    EXPECT_FALSE(food->stagesInstancesRefs.empty() ? false : static_cast<bool>(food->stagesInstancesRefs[0]));
}

TEST_F(BuildingTest, LoadingWritesNothingUnlessTheSaveNeedsMending) {
    // The two lists run in parallel, each amount belonging to the id at the same position. The
    // last id matches no item, and its 7 must be passed over without marking the save.
    const std::vector<std::string> ids{"DecorationRoofNormal", "DecorationRoofPink", "EquipmentFoodStorage", "Unknown"};
    buildings->AssignValuesFromDatabase(ids, {0, 1, 2, 7});
    EXPECT_FALSE(db->markForSaving);
    // The pink roof is owned in memory, yet the store has no entry for it, because loading a sound
    // state writes nothing back.
    EXPECT_EQ(saved("DecorationRoofPink"), -1);
    EXPECT_EQ(roofPink->OwnedAmount, 1);
    EXPECT_EQ(buildings->RoofsMaterial->color(), kPink);
    EXPECT_EQ(food->stagesInstancesRefs.size(), 2u);
    EXPECT_FLOAT_EQ(roster().timeToFoodDecrese, 30.f * 1.10f);
    EXPECT_FLOAT_EQ(roster().timeToHealthDecrese, 60.f * 1.05f);

    // Two roof paints owned: the later one keeps the roofs, and the mended state is written once it is all applied.
    buildings->AssignValuesFromDatabase({"DecorationRoofPink", "DecorationRoofNormal", "EquipmentFoodStorage"}, {1, 1, 1});
    EXPECT_TRUE(db->markForSaving);
    EXPECT_EQ(saved("DecorationRoofPink"), 0);
    EXPECT_EQ(saved("DecorationRoofNormal"), 1);
    EXPECT_EQ(saved("EquipmentFoodStorage"), 1);
    EXPECT_EQ(buildings->RoofsMaterial->color(), kDefaultColor);
}

TEST_F(BuildingTest, TheCompletionScreenReportsWhatWasJustBuilt) {
    GameObject* o = GameObject::create("Complete");
    auto* screen = o->addComponent<KelUIDecorationCompleteScreen>();
    screen->TitleText = GameObject::create("Title", o)->addComponent<engine::TextLabel>();
    screen->BuildingInfoText = GameObject::create("Info", o)->addComponent<engine::TextLabel>();
    screen->BonusInfoText = GameObject::create("Bonus", o)->addComponent<engine::TextLabel>();
    buildings->AssignValuesFromDatabase({}, {});

    food->OwnedAmount = 2;  // the second stage was just bought; the third (15) is on offer
    screen->ShowScreen(food);
    EXPECT_EQ(screen->TitleText->text(), "Equipment ready!");
    EXPECT_EQ(screen->BuildingInfoText->text(), "Your shelter has something new:\nFood storage - Built 2/3");
    // The screen has to report the bonus of the stage just bought, 10, while the item itself
    // already describes the next one with 15.
    EXPECT_EQ(screen->BonusInfoText->text(), "Bonus: + 10 to food");
    // A default paint has bonus 0, which gives the sentence for no effect instead of a bonus of 0.
    screen->ShowScreen(gm->buildingController->FindItem("DecorationRoofNormal"));
    EXPECT_EQ(screen->TitleText->text(), "Decoration complete!");
    EXPECT_EQ(screen->BonusInfoText->text(), "No special effects");
    screen->OnConfirmButtonClicked();
    EXPECT_EQ(gm->uiController->calls.back(), "ShowShelterMenu");
}

TEST_F(BuildingTest, TheBuyButtonAnnouncesAnAttemptThatIsNoPurchase) {
    buildings->AssignValuesFromDatabase({}, {});
    GameObject* o = GameObject::create("Card");
    auto* card = o->addComponent<KelUIBuildMenuElement>();
    // The button is assigned before SetUp, so it is there when the card is tied to its item.
    card->PurchaseButton = GameObject::create("Buy", o)->addComponent<engine::Button>();
    card->SetUp(food);

    // One coin short of the first stage's 100: the click is announced, the player is sent to the
    // money exchange, and nothing is bought.
    KelGameManager::Money = 99;
    card->PurchaseButton->click();
    EXPECT_EQ(events, std::vector<BuildingStatus>{BuildingStatus::Attempted});
    EXPECT_EQ(food->OwnedAmount, 0);
    EXPECT_EQ(buildings->EquipmentBuild(), 0);
    EXPECT_EQ(gm->uiController->moneyExchangeRequests, 1);

    KelGameManager::Money = 100;
    card->PurchaseButton->click();
    // The list still holds the first click. The second adds Attempted and then Completed, so an
    // attempt is announced before the outcome is known, for a successful purchase too.
    EXPECT_EQ(events, (std::vector<BuildingStatus>{BuildingStatus::Attempted, BuildingStatus::Attempted,
                                                   BuildingStatus::Completed}));
    EXPECT_EQ(KelGameManager::Money, 0u);
    EXPECT_EQ(food->OwnedAmount, 1);
}

}  // namespace

namespace {

using namespace buildingtest;

TEST_F(BuildingTest, TheSaveAdapterSkipsAnEntryWithoutItsAmount) {
    // No other call follows the load, so the adapter has to pass the values on to the controller
    // as part of it. The middle entry has a value, but not under the name OwnedAmount.
    ASSERT_TRUE(store.loadFromText(R"({"Buildings": {"DecorationRoofPink": {"OwnedAmount": {"int": 1}},
                                                     "EquipmentFoodStorage": {"Broken": {"int": 3}},
                                                     "EquipmentDumpster": {"OwnedAmount": {"int": 1}}}})"));
    EXPECT_EQ(roofPink->OwnedAmount, 1);
    // Ids and amounts are handed over as parallel lists, so a skipped entry has to leave both. If
    // its id stayed behind, the dumpster's amount would slide onto the food storage.
    EXPECT_EQ(dumpster->OwnedAmount, 1);
    EXPECT_EQ(food->OwnedAmount, 0);
    EXPECT_EQ(buildings->RoofsMaterial->color(), kPink);
    // The dumpster's single stage gives 10 percent on a base of 20, so 22: loaded amounts bring
    // their bonuses with them.
    EXPECT_FLOAT_EQ(roster().timeToHygieneDecrese, 20.f * 1.10f);
}

}  // namespace

// The tool carousel and the tool details panel in the main scene, and the
// first-person pick-up after a wash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "app/UiInspector.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelUIMinigameMenu.h"
#include "game/care/KelUINewToolSelectElement.h"
#include "game/care/KelUIToolDetailsMenu.h"
#include "game/care/KelUIToolSelectMenu.h"
#include "game/core/RoutineHost.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelShopUnlocks.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPToggle.h"
#include "game/services/KelLocalStore.h"
#include "game/ui/KelUIController.h"
#include "game/ui/ShowCanvasMode.h"
#include "game/ui/UIMasterCanvas.h"

namespace {

using engine::GameObject;

// Runs each test in a started main scene, with the scene's controllers reached through the game
// manager. The tests change tool lists, coins and flags directly, then press the menu's own
// handlers and let frames pass.
class ToolSelectMenuTest : public gametest::GameTest {
protected:
    // The two frames give the started scene time to settle before its list of animals is read. The
    // list must hold at least one animal, because the carousel is opened for the first of them.
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(2);
        ASSERT_FALSE(gm().animalController->animals.empty());
        animal = gm().animalController->animals.front().get();
    }
    KelMinigameController& mc() { return *gm().minigameController; }
    KelUIController& ui() { return *gm().uiController; }
    KelUIToolSelectMenu& menu() { return *ui().toolSelectMenu; }
    KelUIToolDetailsMenu& details() { return *menu().DetailsMenu; }
    // The same label carries the price of a locked tool and "Start" for an unlocked one, so its
    // text tells which of the two the next press will do.
    std::string label() { return menu().SelectButtonText->text(); }
    // A null object counts as not shown. An object that is switched on under a parent that is off
    // counts as not shown too, since activeInHierarchy looks at the ancestors as well.
    static bool shown(GameObject* o) { return o && o->activeInHierarchy(); }
    // The minigame menu is prepared with the matching stat first, Fun for Ball and Hygiene for the
    // other types, and only then is the carousel shown for the animal. The two frames let the
    // cards be built before a test reads them.
    void open(MinigameType type) {
        ui().minigameMenu->Prepare(nullptr, 0, type == MinigameType::Ball ? StatType::Fun : StatType::Hygiene);
        ui().ShowToolMenu(type, animal);
        frames(2);
    }

    // Borrowed from the animal controller's list, which owns it.
    KelAnimal* animal = nullptr;
};

TEST_F(ToolSelectMenuTest, TheStartDefaultToolComesFirstAndTheSavedDefaultIsSelected) {
    KelBroom extra("BroomExtra", "TOOL.BroomBasic", false, 10, Currency::Money);
    // The added broom gets index 3 in CleanBrooms, which is the index defaultBroom is set to
    // below. The carousel moves the start default, index 2, to the front, so its order differs
    // from the list: index 2, then 0, with index 3 last.
    mc().CleanBrooms.push_back(extra);
    mc().startDefaultCleanBroomId = mc().CleanBrooms[2].ID();
    mc().defaultBroom = 3;
    open(MinigameType::Clean);
    ASSERT_EQ(menu().currentTools.size(), 4u);
    EXPECT_EQ(menu().currentTools[0]->ID(), mc().CleanBrooms[2].ID());
    EXPECT_EQ(menu().currentTools[1]->ID(), mc().CleanBrooms[0].ID());
    EXPECT_EQ(menu().SelectedTool()->ID(), "BroomExtra");
    EXPECT_EQ(menu().TitleText->text(), "Choose a tool");
    EXPECT_TRUE(menu().Card(menu().currentlySelectedToolIndex)->IsSelected());

    // Right on the last card and left on the first change nothing.
    menu().OnRightButtonClicked();
    EXPECT_EQ(menu().SelectedTool()->ID(), "BroomExtra");
    // Five presses from card 3: three of them reach card 0 and the other two must leave it there,
    // neither going below zero nor wrapping round.
    for (int i = 0; i < 5; ++i) menu().OnLeftButtonClicked();
    EXPECT_EQ(menu().currentlySelectedToolIndex, 0);
    EXPECT_TRUE(menu().Card(0)->IsSelected());
    EXPECT_FALSE(menu().Card(3)->IsSelected());
}

TEST_F(ToolSelectMenuTest, ALockedGoldToolIsBoughtWithTheSelectButtonAndTheNextPressStartsItOnce) {
    open(MinigameType::Ball);
    EXPECT_EQ(menu().TitleText->text(), "Choose a toy");
    menu().OnRightButtonClicked();
    menu().OnRightButtonClicked();
    KelTool& glow = *menu().SelectedTool();
    ASSERT_EQ(glow.ID(), "BallGlow");
    ASSERT_EQ(glow.Currency(), Currency::GoldCoins);
    EXPECT_EQ(label(), std::to_string(glow.Cost()));
    EXPECT_TRUE(shown(menu().GoldCoinIcon));
    EXPECT_FALSE(shown(menu().MoneyIcon));

    // The ids are collected in lists rather than flags, so an event that fires twice shows up as a
    // second entry.
    std::vector<std::string> unlocked, selected;
    mc().RegisterToolUnlockedEvent([&](const std::string& id) { unlocked.push_back(id); }, MinigameType::Ball);
    mc().RegisterToolSelectedEvent([&](const std::string& id) { selected.push_back(id); });

    // Short of gold: nothing changes.
    KelGameManager::GoldCoins = static_cast<std::uint32_t>(glow.Cost() - 1);
    menu().OnSelectButtonClicked();
    EXPECT_FALSE(glow.Unlocked());
    EXPECT_TRUE(unlocked.empty());
    ui().masterCanvas->Show("UI_ToolSelectMenu", BUI::ShowCanvasMode::SingleSync);
    frames(2);

    // The same button now has enough gold. It takes exactly the price, unlocks the tool and turns
    // its label into "Start", all within this one press and without a frame in between.
    KelGameManager::GoldCoins = 100;
    menu().OnSelectButtonClicked();
    EXPECT_TRUE(glow.Unlocked());
    EXPECT_EQ(KelGameManager::GoldCoins, 100u - static_cast<std::uint32_t>(glow.Cost()));
    EXPECT_EQ(unlocked, std::vector<std::string>{"BallGlow"});
    EXPECT_EQ(label(), "Start");
    EXPECT_EQ(mc().RunningMinigame(), MinigameType::Null) << "a purchase does not start the minigame";

    // Both presses fall in the same frame. The first starts the minigame, and the second must not
    // announce the tool again, so the list of selected ids holds one entry.
    menu().OnSelectButtonClicked();
    menu().OnSelectButtonClicked();
    EXPECT_EQ(mc().RunningMinigame(), MinigameType::Ball);
    EXPECT_EQ(selected, std::vector<std::string>{"BallGlow"});
    // Starting with a tool also stores it as the default for its kind. defaultBall is an index
    // into BallToys, not an id.
    EXPECT_EQ(mc().BallToys[static_cast<std::size_t>(mc().defaultBall)].ID(), "BallGlow");
    mc().StopCurrentMinigame();
}

TEST_F(ToolSelectMenuTest, OpeningTheCarouselAgainRendersNewPicturesAndLetsTheOldOnesGo) {
    open(MinigameType::Ball);
    // A weak pointer watches the picture without keeping it alive. A shared pointer held here
    // would itself stop the picture from being released.
    std::weak_ptr<engine::Texture2D> first = mc().BallToys[0].MyTexture();
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(menu().Card(0)->Preview(), first.lock());
    open(MinigameType::Ball);
    // The toy must already hold a different picture when the carousel has been opened again,
    // whether or not the first one still exists.
    EXPECT_NE(mc().BallToys[0].MyTexture(), first.lock());
    frames(1);  // the first cards are gone with the frame
    EXPECT_TRUE(first.expired()) << "the first picture leaked";

    std::weak_ptr<engine::Texture2D> second = mc().BallToys[0].MyTexture();
    menu().OnBackButtonClicked();
    frames(2);
    // Leaving through the back button lets go of the picture of each toy in the list, yet
    // BallToysTexturesCreated stays true. The flag therefore does not tell whether a toy holds a
    // picture right now.
    for (const auto& toy : mc().BallToys) EXPECT_FALSE(toy.MyTexture()) << toy.ID();
    EXPECT_TRUE(mc().BallToysTexturesCreated);
}

TEST_F(ToolSelectMenuTest, TheDetailsShowOneRowPerAbilityThePriceOrStartAndTheStars) {
    open(MinigameType::Clean);
    // Reads the ability texts from the active children only, since the holder can also contain
    // children that are switched off.
    const auto rows = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < details().ModifiersHolder->childCount(); ++i)
            if (details().ModifiersHolder->child(i)->activeSelf())
                out.push_back(details().ModifiersHolder->child(i)->getComponentInChildren<engine::TextLabel>()->text());
        return out;
    };
    // Locked, with a price of 7 gold coins, so the panel has to show the cost and the gold icon
    // instead of the start button. The two ability flags set next give one row each, water before
    // magic.
    KelBroom magicWater("MW", "TOOL.BroomMagic", false, 7, Currency::GoldCoins);
    magicWater._isMagic = magicWater._isWater = true;
    magicWater._rating = 3;
    bool bought = false;
    details().SetUp(magicWater, [&] { bought = true; });
    EXPECT_TRUE(shown(&details().gameObject()));
    EXPECT_EQ(rows(), (std::vector<std::string>{"Works with water", "Magic!"}));
    EXPECT_FALSE(shown(details().NoAbilitiesLabel));
    EXPECT_TRUE(shown(details().GoldCoinsIcon));
    EXPECT_FALSE(shown(details().StartButton));
    EXPECT_EQ(details().CostText->text(), "7");
    // Each comparison adds 0 or 1, so the sum is the number of full stars, 3 for a rating of 3.
    // The other children of the holder may show any other sprite.
    int full = 0;
    for (int i = 0; i < details().RatingHolder->childCount(); ++i)
        full += details().RatingHolder->child(i)->getComponent<engine::Image>()->spriteName() == "StarFull";
    EXPECT_EQ(full, 3);
    // The button runs the action given to SetUp and closes the panel as well.
    details().OnPurchaseButtonClicked();
    EXPECT_TRUE(bought);
    EXPECT_FALSE(shown(&details().gameObject()));

    // An unlocked tool without abilities is the opposite case: no rows, the label that says so,
    // and the start button in place of the price. The price is hidden through the parent of its
    // label.
    KelBroom plain("Plain", "TOOL.BroomBasic", true);
    details().SetUp(plain, nullptr);
    frames(1);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(shown(details().NoAbilitiesLabel));
    EXPECT_TRUE(shown(details().StartButton));
    EXPECT_FALSE(shown(details().CostText->gameObject().parent()));
    details().OnPurchaseButtonClicked();  // no purchase action: it only closes
    EXPECT_FALSE(shown(&details().gameObject()));

    // A minigame started with a tool closes the panel half a second later.
    details().SetUp(plain, nullptr);
    frames(1);
    // At 60 frames a second, half a second is 30 frames. After 20 frames the panel must still be
    // open, and after 40 it must be closed. activeSelf is read because it gives the panel's own
    // switch, whatever has become of the menus above it.
    menu().OnSelectButtonClicked();
    frames(20);
    EXPECT_TRUE(details().gameObject().activeSelf());
    frames(20);
    EXPECT_FALSE(details().gameObject().activeSelf());
    mc().StopCurrentMinigame();
}

TEST_F(ToolSelectMenuTest, TheFirstPersonPickUpAfterAWashGivesUpAndOneWaitsAtATime) {
    KelUIMinigameMenu& hub = *ui().minigameMenu;
    // The hub's own toggle is preferred and the UI controller's is the fallback. Whichever is
    // found is stored in the hub, so that the hub and this test work on the same one.
    FPPToggle* fpp = hub.FPP ? hub.FPP : ui().FPP;
    ASSERT_NE(fpp, nullptr);
    hub.FPP = fpp;
    if (!hub.FPPInteractions) hub.FPPInteractions = GameObject::create("Hand")->addComponent<FPPInteractions>();
    fpp->fppEnabled = true;
    fpp->penUpgradeMenuVisible = true;  // chosen, but never shown again
    // Plays one wash from start to finish. StartMinigame returns the menu that StartWashMinigame
    // needs, so their order is fixed. The direct interaction flag is set again for each wash, and
    // the animal counts as dirty beforehand, so that finishing leads to a pick-up.
    const auto washFromFirstPerson = [&] {
        hub.FPPInteractions->DirectFPPInteraction = true;
        hub.Prepare(nullptr, 0, StatType::Hygiene);
        hub.ShowPrepared();
        KelUIStandartMinigameMenu* s = hub.StartMinigame(animal, MinigameType::Wash, StatType::Hygiene, false);
        mc().StartWashMinigame(s, animal, 0);
        animal->washDirt = 2;
        mc().animalWasAlreadyClean = false;
        hub.OnFinishButtonClicked();
    };
    washFromFirstPerson();
    GameObject* first = hub.PickupHost();
    ASSERT_NE(first, nullptr);
    // The second wash finishes while the first pick-up is still waiting. The frame after it lets
    // the replaced host be removed before the hosts are counted.
    washFromFirstPerson();
    frames(1);
    EXPECT_NE(hub.PickupHost(), first);
    EXPECT_EQ(engine::SceneManager::findObjectsOfType<_SCRIPTS::Qiv::RoutineHost>(true).size(), 1u)
        << "the older pick-up was replaced";
    // The limit is in seconds, so it is multiplied by 60 to give frames, and five more are added
    // so the check does not fall right on the limit.
    frames(static_cast<int>(KelUIMinigameMenu::PickupWaitLimit * 60) + 5);
    EXPECT_EQ(hub.PickupHost(), nullptr) << "the wait gave up";
    EXPECT_EQ(hub.FPPInteractions->HeldAnimal, nullptr);
}

}  // namespace

namespace {

TEST_F(ToolSelectMenuTest, TheToolsPackOfTheShownKindIsOfferedAndBoughtBesideTheCards) {
    using Pack = KelToolsPackPremiumShopProduct;
    // Ties together the three enums that name the same kind of tool: the minigame, the pack sold
    // in the shop and the family its unlocks are stored under.
    struct Case {
        MinigameType type;
        Pack::ToolsPackTypes pack;
        KelShopUnlocks::ToolFamily family;
    };
    const Case cases[] = {
        {MinigameType::Clean, Pack::ToolsPackTypes::Broom, KelShopUnlocks::ToolFamily::Broom},
        {MinigameType::Wash, Pack::ToolsPackTypes::Hose, KelShopUnlocks::ToolFamily::Hose},
        {MinigameType::Ball, Pack::ToolsPackTypes::Balls, KelShopUnlocks::ToolFamily::Ball},
    };
    KelPremiumShopController& shop = *gm().premiumShopController;
    frames(60);  // past the start-up click block
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        open(c.type);
        // The menu keeps only the id of the offered pack, so the pack itself is looked up in the
        // shop. The pointer refers to the shop's own list entry and is read again after the
        // purchase.
        const Pack* offered = nullptr;
        for (const Pack& p : shop.toolsPacksPremiumShopItems)
            if (p.Id == menu().offeredPackId) offered = &p;
        ASSERT_NE(offered, nullptr) << "no tools pack offered, but '" << menu().offeredPackId << "'";
        EXPECT_EQ(offered->ToolsPackType, c.pack);
        ASSERT_TRUE(shown(menu().PackOfferSlot));
        const std::string path = menu().PackOfferSlot->path();
        EXPECT_EQ(UiInspector::WhyNotPressable(path), "");

        // The store's answer has to be set before the click, because the click is what starts the
        // purchase.
        KelLocalStore::SetNextPurchaseResult(KelLocalPurchaseResult::Completed);
        menu().PackOfferSlot->getComponent<engine::Button>()->click();
        frames(40);  // the button's squeeze, the grant, the carousel built again
        for (const std::string& id : offered->ToolsIdsList) EXPECT_TRUE(KelShopUnlocks::IsToolUnlocked(c.family, id)) << id;
        EXPECT_NE(menu().offeredPackId, offered->Id) << "what was bought is not offered again";
        // Back to the shelter, with time to get there, so that the next kind is opened from the
        // same state as the first.
        ui().ShowShelterMenu();
        frames(30);
    }
}

}  // namespace

/*
 * Opens each screen that demands an answer from a place where the player can meet it, and checks
 * that it really holds the player there. A table gives each case a step that sets the scene, a
 * step that opens the screen, the screen's root and the button that answers it. The loop then asks
 * three things: that the button can be pressed, that no control outside the root can be reached by
 * touch, and that pressing the button closes the screen. Between cases everything is closed and
 * the shelter shown again, because all of them share one running game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../GameFixture.h"
#include "app/UiInspector.h"
#include "engine/core/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_controls.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIMasterCanvas.h"

// A screen that must be answered lies over everything, whichever screen opened it, and nothing under it
// takes a touch until it is answered.

namespace {

class MustAnswerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(60);
    }

public:
    // Used by the steps of the cases.
    using GameTest::frames;
    using GameTest::gm;
    // This part is public because the steps are lambdas that reach the fixture through a plain
    // `MustAnswerTest&`. The test body is a class derived from it, and may not use protected
    // members through such a reference.
    KelUIController& ui() { return *gm().uiController; }
    // Needs at least one animal in the started game, since taking the front of an empty list is
    // undefined.
    KelAnimal* animal() { return gm().animalController->animals.front().get(); }

protected:

    // Walks up through the parents. The root counts as within itself, and a null object or root
    // gives false.
    static bool within(const engine::GameObject* o, const engine::GameObject* root) {
        for (; o; o = o->parent())
            if (o == root) return true;
        return false;
    }
    // The controls a finger reaches on a grid over the screen that lie outside `root`.
    static std::vector<std::string> reachableOutside(const engine::GameObject* root) {
        std::vector<std::string> out;
        // The points lie at 20, 60, 100 and so on in both directions, so a control smaller than 40
        // units may fall between them and be missed.
        for (int y = 20; y < engine::Screen::height(); y += 40)
            for (int x = 20; x < engine::Screen::width(); x += 40) {
                engine::Selectable* s = engine::EventSystem::selectableAt({static_cast<float>(x), static_cast<float>(y)});
                if (s && !within(&s->gameObject(), root)) {
                    const std::string path = s->gameObject().path();
                    // Drops only repeats that follow each other, as when one wide button covers
                    // several points in a row. A tall one can be listed again for the next row,
                    // which does no harm where the list is expected to be empty.
                    if (out.empty() || out.back() != path) out.push_back(path);
                }
            }
        return out;
    }
};

TEST_F(MustAnswerTest, EachScreenLiesOnTopOfTheScreenThatOpensItAndBlocksWhatIsUnder) {
    using Step = std::function<void(MustAnswerTest&)>;
    // Describes one meeting of two screens. The steps receive the fixture as an argument, so they
    // capture nothing.
    struct Case {
        const char* name;
        Step under;         // the screen the player is on
        Step open;          // what opens the screen that must be answered
        const char* screen;  // its root
        const char* answer;  // the button that answers it
    };
    const Case cases[] = {
        {"advisor message after a care reward on the stats menu",
         [](MustAnswerTest& t) {
             t.ui().ShowStatsMenu(StatType::Food, t.animal());
             // The stats menu gets time to finish opening before the reward is laid over it.
             t.frames(40);
             t.ui().ShowRewardScreen(StatType::Food, 0, t.animal());
         },
         [](MustAnswerTest& t) {
             // As the reward's OK does: back to the stats menu, then the advisor speaks.
             t.ui().HideRewardScreen(false, BUI::ShowCanvasMode::SingleSync);
             // Called with no frame after the reward is hidden, so the message opens while the
             // stats menu is only just coming back. This is the moment at which the order of the
             // two could go wrong.
             t.ui().ShowMessage(t.animal(), Message::HelpAnimal);
         },
         "UI_MessageScreen", "UI_MessageScreen/Panel/NotNowButton"},
        {"advisor message on the shelter", [](MustAnswerTest&) {},
         [](MustAnswerTest& t) { t.ui().ShowMessage(t.animal(), Message::HelpAnimal); }, "UI_MessageScreen",
         "UI_MessageScreen/Panel/NotNowButton"},
        {"no-internet notice over the shop",
         [](MustAnswerTest& t) { t.ui().ShowPremiumShop(ShopScreenType::PremiumShopFromRightMenu); },
         [](MustAnswerTest& t) { t.ui().ShowNoInternetConnectionScreen(); }, "UI_NoInternetConnectionScreen",
         "UI_NoInternetConnectionScreen/Panel/CloseButton"},
        {"no-internet notice over the money tab of the shop",
         [](MustAnswerTest& t) { t.ui().ShowPremiumShop(ShopScreenType::MoneyExchange); },
         [](MustAnswerTest& t) { t.ui().ShowNoInternetConnectionScreen(); }, "UI_NoInternetConnectionScreen",
         "UI_NoInternetConnectionScreen/Panel/CloseButton"},
        {"money exchange over the build menu", [](MustAnswerTest& t) { t.ui().ShowBuildMenu(); },
         [](MustAnswerTest& t) { t.ui().ShowMoneyExchangeScreen(500); }, "MoneyExchange", "MoneyExchange/CancelButton"},
        {"coins-for-money confirmation over the shop",
         [](MustAnswerTest& t) { t.ui().ShowPremiumShop(ShopScreenType::MoneyExchange); },
         [](MustAnswerTest& t) {
             const KelPremiumShopProduct* coins = nullptr;
             // Takes the first product that is bought with coins. The pointer refers into the
             // controller's own list, so it is used at once and not kept.
             for (const auto& p : t.gm().premiumShopController->moneyPremiumShopItems)
                 if (!coins && p.PurchaseType == KelPremiumShopProduct::ShopProductPurchaseTypes::Coins) coins = &p;
             // A failed assertion leaves only this lambda, not the test. The loop goes on and then
             // fails at its own check, as the popup was never opened.
             ASSERT_NE(coins, nullptr);
             t.ui().shopScreen->OnProductClicked(*coins);
         },
         "ExchangePopup", "ExchangePopup/BackButton"},
        {"VIP offer from the shelter", [](MustAnswerTest&) {},
         [](MustAnswerTest& t) { t.ui().ShowBuyVipScreen(nullptr); }, "UI_BuyVip", "UI_BuyVip/Panel/BackButton"},
        {"VIP offer from the shop's no-ads button",
         [](MustAnswerTest& t) { t.ui().ShowPremiumShop(ShopScreenType::PremiumShopFromRightMenu); },
         [](MustAnswerTest& t) { t.ui().shopScreen->OnNoAdsButtonClicked(); }, "UI_BuyVip",
         "UI_BuyVip/Panel/BackButton"},
        {"photo-mode lock over the animal details",
         [](MustAnswerTest& t) { t.ui().ShowAnimalDetailsMenu(t.animal()->AnimalID); },
         [](MustAnswerTest& t) { t.ui().ShowPhotoModeBlockedPopup(); }, "UI_PhotoModeBlockedView",
         "UI_PhotoModeBlockedView/Panel/OkButton"},
        {"no room in the shelter over the build menu", [](MustAnswerTest& t) { t.ui().ShowBuildMenu(); },
         [](MustAnswerTest& t) { t.ui().ShowNoRoomInShlterScreen(); }, "UI_NoRoomInShelterScreen",
         "UI_NoRoomInShelterScreen/Panel/OkButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.under(*this);
        // Lets the lower screen settle, so that the second one opens over a finished screen and
        // not one still on its way in.
        frames(40);
        c.open(*this);
        frames(60);
        engine::GameObject* screen = UiInspector::Find(c.screen);
        // These two end the whole test, not just the case, because the checks after them need a
        // screen that exists and is showing. The others let the loop go on to the clean-up.
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->activeInHierarchy());
        // The answer is a reason in words, empty when the button can be pressed, so a failure says
        // what is in the way.
        EXPECT_EQ(UiInspector::WhyNotPressable(c.answer), "");
        // Comparing with an empty list, rather than testing for emptiness, prints the paths of the
        // controls that were still reachable.
        EXPECT_EQ(reachableOutside(screen), std::vector<std::string>{});
        // Calls the button directly instead of sending a touch, as the check above has already
        // shown that it can be pressed.
        UiInspector::Find(c.answer)->getComponent<engine::Button>()->click();
        frames(60);
        EXPECT_FALSE(screen->activeInHierarchy());
        ui().masterCanvas->HideAll();
        // The shop is closed on its own, and only if it is still open, since several cases start
        // from it. Left open, it would lie under the next case as well.
        if (ui().shopScreen->gameObject().activeSelf()) ui().shopScreen->Hide();
        ui().ShowShelterMenu();
        frames(40);
    }
}

}  // namespace

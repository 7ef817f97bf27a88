// The shop, VIP offer and free-prizes screens on the real main scene.
#include <gtest/gtest.h>

#include "app/UiInspector.h"
#include "game/economy/KelLuckySpinController.h"
#include "game/economy/KelUIPremiumShopCurrencyPack.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelUIBuyVipScreen.h"
#include "game/economy/KelUIFreePrizesView.h"
#include "game/economy/KelUIShopScreen.h"
#include "game/services/ads/KelAdsController.h"
#include "game/services/KelLocalStore.h"
#include "game/ui/KelUIController.h"
#include "game/ui/KelUIRightMenu.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UIMasterCanvas.h"
#include "tests/game/GameFixture.h"

namespace {

// Each test gets the real main scene after 40 frames and reaches the screens through the game
// manager's UI controller. The screens are driven by calling their click handlers directly, so a
// test can check a handler's effect before the next frame runs.
class EconomyScreensTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(40);
    }
    KelUIController& ui() { return *gm().uiController; }
    bool canvasShown(const std::string& name) {
        // Only canvases visible now are searched, so a name that is hidden or unknown gives false.
        for (auto* c : ui().masterCanvas->FindVisibleCanvases())
            if (c->CanvasName() == name) return true;
        return false;
    }
};

TEST_F(EconomyScreensTest, VipBuyButtonComesBackAfterAFailedOrUnstartedPurchase) {
    ui().ShowBuyVipScreen(nullptr);
    frames(20);
    KelUIBuyVipScreen& vip = *ui().buyVipScreen;
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::VipScreen);
    for (auto result : {KelLocalPurchaseResult::Failed, KelLocalPurchaseResult::Offline}) {
        // The store's next outcome has to be set before the click that uses it. The button is
        // checked with no frame in between, so it must be back when the handler returns.
        KelLocalStore::SetNextPurchaseResult(result);
        vip.OnPurchaseButtonClicked();
        EXPECT_TRUE(vip.purchaseButton->activeSelf());
    }
    // The offline result came last in the loop; its notice gets 20 frames to appear.
    frames(20);
    EXPECT_TRUE(canvasShown("UI_NoInternetConnectionScreen"));
    KelLocalStore::SetNextPurchaseResult(KelLocalPurchaseResult::Completed);
    vip.OnPurchaseButtonClicked();
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
    // With the ads gone there is no offer to show.
    int exits = 0;
    // Nothing opens for the player to close, so the exit callback must run during this call,
    // exactly once.
    ui().ShowBuyVipScreen([&] { ++exits; });
    EXPECT_EQ(exits, 1);
}

TEST_F(EconomyScreensTest, ShopVariantsShowTheirGroupsAndAShortCoinPaymentTurnsToThePremiumShop) {
    ui().ShowPremiumShop(ShopScreenType::MoneyExchange);
    KelUIShopScreen& shop = *ui().shopScreen;
    EXPECT_TRUE(shop.moneyItemsGroup->activeSelf());
    EXPECT_FALSE(shop.coinsItemsGroup->activeSelf());
    EXPECT_FALSE(shop.specialPackSlot->activeSelf());
    EXPECT_TRUE(shop.vipOfferSlot->activeSelf());

    // Money for 50 coins with 9: nothing paid, the premium-shop variant with the popup closed.
    KelGameManager::GoldCoins = 9;
    const std::uint32_t money = KelGameManager::Money;
    // The popup opens even with 9 coins; the payment is turned down only when OK is pressed.
    shop.OnProductClicked(gm().premiumShopController->moneyPremiumShopItems[0]);
    ASSERT_TRUE(shop.moneyExchangePopup->activeSelf());
    shop.OnPopupOkClicked();
    EXPECT_EQ(KelGameManager::GoldCoins, 9u);
    EXPECT_EQ(KelGameManager::Money, money);
    // The same shop object changes variant in place, so the reference taken above still serves.
    EXPECT_EQ(shop.screenType, ShopScreenType::PremiumShop);
    EXPECT_FALSE(shop.moneyExchangePopup->activeSelf());
    EXPECT_TRUE(shop.coinsItemsGroup->activeSelf());

    // Setting the flag by hand leaves the purchase out; the slot has to follow it once the shop
    // renders again.
    KelAdsController::InterstitialAdsActive = false;
    shop.Rerender();
    EXPECT_FALSE(shop.vipOfferSlot->activeSelf());
    shop.Hide();
    EXPECT_TRUE(ui().rightMenu->gameObject().activeSelf());  // the display as it was
}

TEST_F(EconomyScreensTest, EveryShopCardCanBePressedAndTheVipCardGoesOnceBought) {
    ui().ShowPremiumShop(ShopScreenType::PremiumShopFromRightMenu);
    frames(20);
    KelUIShopScreen& shop = *ui().shopScreen;
    // This is a copy, so appending the coin cards leaves the shop's own list as it was.
    std::vector<KelUIPremiumShopCurrencyPack*> cards = shop.moneyProductsSlots;
    cards.insert(cards.end(), shop.coinsProductsSlots.begin(), shop.coinsProductsSlots.end());
    for (KelUIPremiumShopCurrencyPack* card : cards) {
        const std::string path = card->gameObject().path();
        EXPECT_EQ(UiInspector::WhyNotPressable(path), "") << "the VIP card or another card lies over it";
    }
    // Checked from the other side as well: the VIP card must not lie under a product card.
    EXPECT_EQ(UiInspector::WhyNotPressable(shop.vipOfferSlot->path()), "");

    KelLocalStore::SetNextPurchaseResult(KelLocalPurchaseResult::Completed);
    shop.OnVipOfferClicked();
    frames(2);
    EXPECT_FALSE(KelAdsController::InterstitialAdsActive);
    EXPECT_FALSE(shop.vipOfferSlot->activeInHierarchy()) << "what is owned is not offered again";
}

TEST_F(EconomyScreensTest, FreePrizesPanelShowsTheRealStateOfTheDaysSpin) {
    KelLuckySpinController& spin = *gm().luckySpinController;
    ui().ShowFreePrizesView(spin.DefaultLuckySpinDrawSettings.ChanceByType);
    KelUIFreePrizesView& view = *ui().freePrizesView;
    EXPECT_TRUE(view.adButtonIcon->activeSelf());
    EXPECT_FALSE(view.resetInContainer->activeSelf());
    ui().HideFreePrizesView();
    // The spin is used while the view is closed, so the second showing has to take up the changed
    // state.
    spin.UseSpin(nullptr);
    ui().ShowFreePrizesView(spin.DefaultLuckySpinDrawSettings.ChanceByType);
    EXPECT_FALSE(view.adButtonIcon->activeSelf());  // no video for a spin that is not there
    EXPECT_TRUE(view.resetInContainer->activeSelf());
    // The count is kept to show that the click requests no further video; the view also has to
    // stay open.
    const int videos = gm().adsController->videosRequested;
    view.OnButtonClicked();
    EXPECT_EQ(gm().adsController->videosRequested, videos);
    EXPECT_EQ(ui().ActiveScreen(), UIScreen::FreePrizes);
}

}  // namespace

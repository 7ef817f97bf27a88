/*
 * Presents the VIP offer and passes its buttons on to the shop and UI controllers. SetUp must run
 * first, since it fills the labels and stores the exit action that the back button later uses up.
 * A purchase hides the buy button, and the callback given to the shop shows it again.
 */
#include "game/economy/KelUIBuyVipScreen.h"

#include "engine/ui/ui_controls.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/ui/KelUIController.h"

void KelUIBuyVipScreen::SetUp(std::function<void()> exit) {
    KelGameManager* gm = KelGameManager::instance.get();
    KelPremiumShopController* shop = gm ? gm->premiumShopController : nullptr;
    if (CostButtonCost && shop) CostButtonCost->setText(shop->GetItemCost(KelPremiumShopController::AdsRemovalProductID));
    if (purchaseButton) purchaseButton->setActive(true);
    if (MoneyBonusText) MoneyBonusText->setText(std::to_string(KelPremiumShopController::VipMoneyBonus));
    if (GoldCoinsBonusText) GoldCoinsBonusText->setText(std::to_string(KelPremiumShopController::VipGoldCoinsBonus));
    onExit = std::move(exit);
}

void KelUIBuyVipScreen::OnPurchaseButtonClicked() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (!gm || !gm->premiumShopController) return;
    if (purchaseButton) purchaseButton->setActive(false);
    // The callback may run after this screen is gone, so it holds a Ref and tests it before
    // touching the button.
    engine::Ref<KelUIBuyVipScreen> self(this);
    gm->premiumShopController->PurchaseItem(KelPremiumShopController::AdsRemovalProductID, [self] {
        if (self && self->purchaseButton) self->purchaseButton->setActive(true);
    });
}

void KelUIBuyVipScreen::OnBackButtonClicked() {
    if (auto exit = std::move(onExit)) exit();
    // A moved-from std::function has an unspecified value; this reset ensures a second click finds
    // no action to run.
    onExit = nullptr;
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->uiController) gm->uiController->HideVipScreen();
}

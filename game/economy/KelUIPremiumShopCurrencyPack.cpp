/*
 * Shows one shop product as a card and passes clicks on with that product. Rerender draws the card
 * when a product is set; for a product paid for by watching an ad, update then redraws the lower
 * part every frame from the shop controller's timers. The card keeps just a pointer to the
 * product, so the product must stay alive while the card uses it.
 */
#include "game/economy/KelUIPremiumShopCurrencyPack.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/localization.h"
#include "engine/ui/ui_controls.h"
#include "game/core/KelGameManager.h"
#include "game/core/TimerText.h"
#include "game/economy/KelPremiumShopController.h"

namespace {
KelPremiumShopController* shop() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->premiumShopController : nullptr;
}
}  // namespace

// Before the limit is applied, 61 seconds gives 61 / 60 = 1.02, rounded up to 2, and the last part
// of a minute still counts as 1.
int KelUIPremiumShopCurrencyPack::MinutesShown(double secondsLeft) {
    // Rounded up; a wait beyond the offer's own period (a clock set back) shows that period.
    const double minutes = std::ceil(secondsLeft / 60.0);
    return static_cast<int>(TimerText::ShownSeconds(minutes, KelPremiumShopController::FreeOfferResetMinutes));
}

void KelUIPremiumShopCurrencyPack::SetProduct(const KelPremiumShopProduct* product) {
    shopProduct = product;
    Rerender();
}

void KelUIPremiumShopCurrencyPack::Rerender() {
    if (!shopProduct) return;
    using P = KelPremiumShopProduct::ShopProductPurchaseTypes;
    if (titleText) titleText->setText(engine::Localization::get(shopProduct->UiNameKey));
    if (amountText) amountText->setText(std::to_string(shopProduct->Amount));
    const P purchase = shopProduct->PurchaseType;
    if (adIcon) adIcon->setActive(purchase == P::Ad);
    if (botTextGroup) botTextGroup->setActive(purchase != P::Ad);
    if (botCoin) botCoin->setActive(purchase == P::Coins);
    // A real-money price comes ready as text from the shop controller; without a controller the
    // label is emptied.
    if (botText && purchase == P::RealMoney) botText->setText(shop() ? shop()->GetItemCost(shopProduct->Id) : "");
    // The cast drops any fraction of the coin cost.
    if (botText && purchase == P::Coins) botText->setText(std::to_string(static_cast<int>(shopProduct->Cost)));
}

void KelUIPremiumShopCurrencyPack::update() {
    // Cards paid with coins or real money have no timer and keep what Rerender drew.
    if (!shopProduct || shopProduct->PurchaseType != KelPremiumShopProduct::ShopProductPurchaseTypes::Ad) return;
    KelPremiumShopController* s = shop();
    if (!s) return;
    const bool money = shopProduct->Type == KelPremiumShopProduct::ShopProductTypes::Money;
    const bool available = money ? s->HasFreeMoney() : s->HasFreeCoins();
    activeLook = available;
    if (adIcon) adIcon->setActive(available);
    if (botTextGroup) botTextGroup->setActive(!available);
    if (available) return;
    // The text group now holds the countdown, which is not a price, so the coin beside it must be
    // off.
    if (botCoin) botCoin->setActive(false);
    const double left = money ? s->SecondsToNextFreeMoneyReset() : s->SecondsToNextFreeCoinsReset();
    if (botText)
        botText->setText(engine::Localization::get("UI.RESET_IN") + " " + std::to_string(MinutesShown(left)) +
                         engine::Localization::get("UI.MINUTES_SHORT"));
}

void KelUIPremiumShopCurrencyPack::OnClick() {
    if (shopProduct && Clicked) Clicked(*shopProduct);
}

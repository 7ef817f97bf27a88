/*
 * Runs the shop from opening to payout. Show turns the requested variant into allow flags, and
 * Rerender applies them and puts the controller's products into slots whose clicks come back to
 * OnProductClicked. From there real-money products go to the shop controller, gold-for-money waits
 * for the confirmation popup, and ad offers hand their payout to the ads controller as a callback.
 * While enabled, the screen listens on the global messenger and redraws when balances or offers
 * change. Hide puts back the HUD state stored at opening.
 */
#include "game/economy/KelUIShopScreen.h"

#include "engine/core/messenger.h"
#include "engine/core/routine.h"
#include "engine/ui/localization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/core/RefreshMoneyEvent.h"
#include "game/economy/KelPremiumShopController.h"
#include "game/economy/KelUIPremiumShopCurrencyPack.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/KelUITopMenu.h"

namespace {
KelGameManager* gm() { return KelGameManager::instance.get(); }
KelPremiumShopController* shop() { return gm() ? gm()->premiumShopController : nullptr; }
// These two variants leave the shelter camera and the HUD alone: Show does not turn the camera
// off, Hide restores nothing, and the VIP card is not offered.
bool keepsCamera(ShopScreenType t) {
    return t == ShopScreenType::PremiumShopDinoTraining || t == ShopScreenType::PremiumShopChampionship;
}
}  // namespace

const char* KelUIShopScreen::ScreenTypeName(ShopScreenType type) {
    switch (type) {
        case ShopScreenType::PremiumShopFromRightMenu: return "PremiumShopFromRightMenu";
        case ShopScreenType::PremiumShop: return "PremiumShop";
        case ShopScreenType::MoneyExchange: return "MoneyExchange";
        case ShopScreenType::PremiumShopDinoTraining: return "PremiumShopDinoTraining";
        case ShopScreenType::PremiumShopChampionship: return "PremiumShopChampionship";
    }
    // Reached by a value that matches no case, such as an integer cast to the enum.
    return "Unknown";
}

void KelUIShopScreen::Show(ShopScreenType type, const HudSnapshot& snapshot) {
    screenType = type;
    const bool exchange = type == ShopScreenType::MoneyExchange;
    // The exchange narrows the shop to the money group: MoneyExchange clears the special pack and
    // coins flags, while PremiumShop leaves both set. Rerender reads these flags, so they must be
    // set before it runs.
    allowShowSpecialPack = !exchange;
    allowShowMoneyGroup = true;
    allowShowCoinsGroup = !exchange;
    allowShowVipOffer = !keepsCamera(type);
    allowShowFreePrize = false;
    if (titleLabel) titleLabel->setText(engine::Localization::get(exchange ? "UI.MONEYEXCHANGE" : "UI.PREMIUMSHOP"));
    if (contentContainer) {
        // 0.5 centres the content horizontally for the exchange and 0 pins it to the left
        // otherwise. Only x changes; the y of the anchors, pivot and position is kept.
        const float x = exchange ? 0.5f : 0.f;
        auto min = contentContainer->anchorMin(), max = contentContainer->anchorMax(), pivot = contentContainer->pivot();
        contentContainer->setAnchorMin({x, min.y});
        contentContainer->setAnchorMax({x, max.y});
        contentContainer->setPivot({x, pivot.y});
        contentContainer->setAnchoredPosition({0, contentContainer->anchoredPosition().y});
    }
    Rerender();
    // Stored only while the shop is closed, so this must come before setActive(true). The
    // add-money and add-coins buttons call Show on the open shop to switch variant, and the HUD to
    // restore stays the one from before the first opening.
    if (!gameObject().activeSelf()) hud = snapshot;
    if (!keepsCamera(type) && gm() && gm()->cameraController) gm()->cameraController->TurnOffShelter3DCamera();
    // A confirmation left open by the previous variant is dropped, so its product can't be bought
    // from the new one.
    popupProduct = nullptr;
    if (moneyExchangePopup) moneyExchangePopup->setActive(false);
    gameObject().setActive(true);
}

void KelUIShopScreen::Hide() {
    if (!keepsCamera(screenType) && gm()) {
        if (KelUIController* ui = gm()->uiController) {
            // The top menu is hidden again only if it was hidden at opening; its buttons and level
            // label are reset either way.
            if (!hud.topMenuActive) ui->HideTopMenu();
            if (ui->topMenu) {
                ui->topMenu->SetOptionsButtonActive(hud.optionsButtonActive);
                ui->topMenu->SetMissionsButtonActive(hud.missionsButtonActive);
                ui->topMenu->SetLevelLabelActive(hud.levelLabelActive);
            }
            if (hud.rightMenuActive) ui->ShowRightMenu();
        }
        if (gm()->cameraController) gm()->cameraController->TurnOnShelter3DCamera();
    }
    // Switching the object off leads to onDisable, which ends the subscriptions and emits OnHide.
    gameObject().setActive(false);
}

// Redraws from the allow flags and the controller's present state, so it can be repeated whenever
// an offer changes. Without a controller the cards stay as they are.
void KelUIShopScreen::Rerender() {
    KelPremiumShopController* s = shop();
    if (!s) return;
    const auto fill = [&](engine::GameObject* group, bool allowed, const std::vector<KelUIPremiumShopCurrencyPack*>& slots,
                          const KelPremiumShopProduct& free, const std::vector<KelPremiumShopProduct>& products) {
        if (group) group->setActive(allowed);
        if (!allowed) return;
        // The free offer takes slot 0 and the listed products follow. With 2 products and 4 slots,
        // slots 1 and 2 get products 0 and 1 and slot 3 gets null; products beyond the last slot
        // are not shown.
        std::vector<const KelPremiumShopProduct*> all{&free};
        for (const auto& p : products) all.push_back(&p);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i]->SetProduct(i < all.size() ? all[i] : nullptr);
            // Assigned rather than added, so repeated redraws don't make one click count several
            // times.
            slots[i]->Clicked = [this](const KelPremiumShopProduct& p) { OnProductClicked(p); };
        }
    };
    fill(moneyItemsGroup, allowShowMoneyGroup, moneyProductsSlots, s->freeMoneyPremiumShopItem, s->moneyPremiumShopItems);
    fill(coinsItemsGroup, allowShowCoinsGroup, coinsProductsSlots, s->freeGoldPremiumShopItem, s->goldPremiumShopItems);
    // The card sells the removal of ads, so it also disappears once interstitial ads are no longer
    // active.
    const bool vip = allowShowVipOffer && KelAdsController::InterstitialAdsActive;
    if (vipOfferSlot) vipOfferSlot->setActive(vip);
    if (vip && vipPriceText) vipPriceText->setText(s->GetItemCost(KelPremiumShopController::AdsRemovalProductID));
    // A null pack, either not allowed or none active, hides the card.
    const KelSpecialPackPremiumShopProduct* pack = allowShowSpecialPack ? s->GetActiveSpecialPack() : nullptr;
    if (specialPackSlot) specialPackSlot->setActive(pack != nullptr);
    if (pack) {
        if (specialPackTitle) specialPackTitle->setText(engine::Localization::get(pack->UiNameKey));
        if (specialPackPrice) specialPackPrice->setText(s->GetItemCost(pack->Id));
    }
}

// Splits by how the product is paid for. Only the coin branch leaves state behind: it remembers
// the product in popupProduct until the popup is confirmed, cancelled or the shop is shown again.
void KelUIShopScreen::OnProductClicked(const KelPremiumShopProduct& product) {
    using P = KelPremiumShopProduct::ShopProductPurchaseTypes;
    using T = KelPremiumShopProduct::ShopProductTypes;
    KelPremiumShopController* s = shop();
    if (!s) return;
    switch (product.PurchaseType) {
        case P::RealMoney: s->PurchaseItem(product.Id); break;
        case P::Coins:
            // Gold buys only money here; a coin-priced product of another type is ignored.
            if (product.Type != T::Money) return;
            popupProduct = &product;
            // The cost is shown as a whole number, just as OnPopupOkClicked charges it.
            if (popupFromCoinsText) popupFromCoinsText->setText(std::to_string(static_cast<int>(product.Cost)));
            if (popupToMoneyText) popupToMoneyText->setText(std::to_string(product.Amount));
            if (moneyExchangePopup) moneyExchangePopup->setActive(true);
            break;
        case P::Ad: {
            const bool money = product.Type == T::Money;
            // Each currency has its own free offer, and a used one stops here before a video is
            // requested.
            if (money ? !s->HasFreeMoney() : !s->HasFreeCoins()) return;
            if (!gm() || !gm()->adsController) return;
            // The callback outlives this call, so it carries its own copy of the product instead
            // of the reference.
            const KelPremiumShopProduct offer = product;
            // Lets the callback notice that the screen is gone. The reward doesn't depend on the
            // screen, only the redraw does.
            engine::Ref<KelUIShopScreen> self(this);
            gm()->adsController->PlayRewardVideoAd(
                [self, offer, money] {
                    KelPremiumShopController* c = shop();
                    if (!c) return;
                    if (money) {
                        // Clamped before the cast because a negative amount would wrap: -5 would
                        // become 4294967291 as an unsigned 32-bit value.
                        KelGameManager::AddMoney(static_cast<std::uint32_t>(std::max(0, offer.Amount)));
                        c->UseFreeMoney();
                    } else {
                        KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(std::max(0, offer.Amount)), true, true);
                        c->UseFreeCoins();
                    }
                    if (self) self->Rerender();
                },
                UIScreen::PremiumShopScreenGold);
            break;
        }
    }
}

void KelUIShopScreen::OnPopupOkClicked() {
    if (!popupProduct) return;
    const KelPremiumShopProduct product = *popupProduct;
    // Payment comes first. If it is refused, no money is added and the popup stays open.
    if (!KelGameManager::PayGoldCoins(static_cast<std::uint32_t>(product.Cost), true)) return;
    KelGameManager::AddMoney(static_cast<std::uint32_t>(std::max(0, product.Amount)));
    OnPopupBackClicked();
}

// Serves both as cancel and as the last step of a completed exchange; clearing popupProduct makes
// a further OK click do nothing.
void KelUIShopScreen::OnPopupBackClicked() {
    popupProduct = nullptr;
    if (moneyExchangePopup) moneyExchangePopup->setActive(false);
}

void KelUIShopScreen::OnVipOfferClicked() {
    if (KelPremiumShopController* s = shop()) s->PurchaseItem(KelPremiumShopController::AdsRemovalProductID);
}

void KelUIShopScreen::SpecialPackClicked() {
    KelPremiumShopController* s = shop();
    if (!s) return;
    if (const auto* pack = s->GetActiveSpecialPack()) s->PurchaseItem(pack->Id);
}

void KelUIShopScreen::OnAddMoneyButtonClicked() { Show(ShopScreenType::MoneyExchange, hud); }
void KelUIShopScreen::OnAddCoinsButtonClicked() { Show(ShopScreenType::PremiumShop, hud); }

// The shop closes first so that its HUD restore doesn't run over the VIP screen.
void KelUIShopScreen::OnNoAdsButtonClicked() {
    Hide();
    if (gm() && gm()->uiController) gm()->uiController->ShowBuyVipScreen(nullptr);
}

void KelUIShopScreen::RefreshBalances() {
    if (moneyLabel) moneyLabel->setText(std::to_string(KelGameManager::Money));
    if (goldCoinsLabel) goldCoinsLabel->setText(std::to_string(KelGameManager::GoldCoins));
}

void KelUIShopScreen::onEnable() {
    // Balance events are not received while the shop is off, so the labels are brought up to date
    // on every enable.
    RefreshBalances();
    auto& bus = engine::Messenger::global();
    bus.subscribe<RefreshMoneyEvent>(this, [this](const RefreshMoneyEvent&) { RefreshBalances(); });
    bus.subscribe<KelPremiumShopController::ResetFreeMoneyEvent>(
        this, [this](const KelPremiumShopController::ResetFreeMoneyEvent&) { Rerender(); });
    bus.subscribe<KelPremiumShopController::ResetFreeCoinsEvent>(
        this, [this](const KelPremiumShopController::ResetFreeCoinsEvent&) { Rerender(); });
    // Purchase and special pack changes are redrawn at the end of the frame rather than in the
    // middle of the event's delivery.
    bus.subscribe<KelPremiumShopController::VipPackPurchasedEvent>(
        this, [this](const KelPremiumShopController::VipPackPurchasedEvent&) { startRoutine(RerenderAtEndOfFrame()); });
    bus.subscribe<KelPremiumShopController::ResetSpecialPackEvent>(
        this, [this](const KelPremiumShopController::ResetSpecialPackEvent&) { startRoutine(RerenderAtEndOfFrame()); });
}

void KelUIShopScreen::onDisable() {
    // The handlers capture this, so they must not stay registered past the enabled period.
    engine::Messenger::global().unsubscribeAll(this);
    OnHide.emit();
}

engine::Routine KelUIShopScreen::RerenderAtEndOfFrame() {
    co_await engine::endOfFrame();
    Rerender();
}

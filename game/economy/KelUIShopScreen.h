#pragma once
#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/ShopScreenType.h"
#include "game/economy/KelPremiumShopProduct.h"
#include "game/ui/KelUIController.h"

namespace engine {
class TextLabel;
class RectTransform;
}
class KelUIPremiumShopCurrencyPack;

// The premium shop: the special-pack card, the money group (free money and money for
// gold), the coins group (free gold and the gold packs) and the VIP card, in the
// variant it opens with. Restores the head-up display it found when it closes.
class KelUIShopScreen : public engine::Component {
public:
    engine::TextLabel* titleLabel = nullptr;
    engine::RectTransform* contentContainer = nullptr;
    engine::GameObject* moneyItemsGroup = nullptr;
    engine::GameObject* coinsItemsGroup = nullptr;
    engine::GameObject* vipOfferSlot = nullptr;
    engine::TextLabel* vipPriceText = nullptr;
    engine::GameObject* specialPackSlot = nullptr;
    engine::TextLabel* specialPackTitle = nullptr;
    engine::TextLabel* specialPackPrice = nullptr;
    engine::TextLabel* moneyLabel = nullptr;
    engine::TextLabel* goldCoinsLabel = nullptr;
    // The confirmation of money bought with gold coins.
    engine::GameObject* moneyExchangePopup = nullptr;
    engine::TextLabel* popupFromCoinsText = nullptr;
    engine::TextLabel* popupToMoneyText = nullptr;
    std::vector<KelUIPremiumShopCurrencyPack*> moneyProductsSlots;
    std::vector<KelUIPremiumShopCurrencyPack*> coinsProductsSlots;
    // Raised each time the shop is switched off.
    engine::Signal<> OnHide;

    ShopScreenType screenType = ShopScreenType::PremiumShop;
    bool allowShowSpecialPack = true, allowShowMoneyGroup = true, allowShowCoinsGroup = true,
         allowShowVipOffer = true, allowShowFreePrize = false;
    HudSnapshot hud;

    void Show(ShopScreenType type, const HudSnapshot& snapshot);
    void Hide();
    void Rerender();
    void OnProductClicked(const KelPremiumShopProduct& product);
    void OnVipOfferClicked();
    void SpecialPackClicked();
    void OnAddMoneyButtonClicked();
    void OnAddCoinsButtonClicked();
    void OnNoAdsButtonClicked();
    void OnPopupOkClicked();
    void OnPopupBackClicked();
    static const char* ScreenTypeName(ShopScreenType type);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void RefreshBalances();
    engine::Routine RerenderAtEndOfFrame();
    const KelPremiumShopProduct* popupProduct = nullptr;
};

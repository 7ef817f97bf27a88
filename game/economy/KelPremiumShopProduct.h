#pragma once
#include <string>

// A currency product of the shop: an amount of money or gold coins, paid by a
// rewarded video, by gold coins or through the store.
struct KelPremiumShopProduct {
    enum class ShopProductTypes { Money = 0, Coins = 1 };
    enum class ShopProductPurchaseTypes { Ad = 0, Coins = 1, RealMoney = 2 };

    ShopProductTypes Type = ShopProductTypes::Money;
    ShopProductPurchaseTypes PurchaseType = ShopProductPurchaseTypes::Ad;
    // Store product id (RealMoney only).
    std::string Id;
    std::string UiNameKey;
    int Amount = 0;
    // Gold coins to pay for a Coins purchase; whole coins are charged.
    float Cost = 0;
    std::string Sprite;

    bool HasId() const { return PurchaseType == ShopProductPurchaseTypes::RealMoney; }
    bool HasCost() const { return PurchaseType != ShopProductPurchaseTypes::Ad; }
};

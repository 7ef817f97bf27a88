#pragma once
#include <string>
#include <vector>

#include "game/economy/IItemsPremiumShopProduct.h"
#include "game/economy/KelShopUnlocks.h"

// A special pack: one store purchase that, as authored, removes the ads, adds
// money and gold coins, unlocks care tools and grants decorations for good.
class KelSpecialPackPremiumShopProduct : public IItemsPremiumShopProduct {
public:
    std::string Id;
    bool Purchased = false;
    std::string UiNameKey;
    bool AddNoAds = false;
    bool AddMoney = false;
    float MoneyAmount = 0;
    bool AddGoldCoins = false;
    float GoldCoinsAmount = 0;
    std::vector<std::string> AddBroomsIdList;
    std::vector<std::string> AddHosesIdList;
    std::vector<std::string> AddBallsIdList;
    std::vector<std::string> AddPenDecorationsIdList;
    std::vector<std::string> AddCageDecorationsIdList;
    std::string Sprite;
    bool ShowValuePercent = false;
    int ValuePercentValue = 0;

    // Grants everything in order: no-ads, money, gold, tools, decorations.
    void UnlockContent();
    // Adds the tools and decorations the pack grants to `grants`.
    void AddContentTo(KelShopUnlocks::Grants& grants) const;
    // Items that count toward ownership (the no-ads step and every listed id).
    int GetTotalProductsCount() const;
    int GetUnlockedProductsCount() const;
    // More than half of the items owned: the pack is not offered.
    bool PlayerHasMoreThanHalfProductsOfSpecialPack() const;

    std::string ProductId() const override { return Id; }
    std::string ProductUiNameKey() const override { return UiNameKey; }
    std::string ProductSprite() const override { return Sprite; }
    bool ProductAddGoldCoins() const override { return AddGoldCoins; }
    float ProductGoldCoinsAmount() const override { return GoldCoinsAmount; }
    bool ProductShowValuePercent() const override { return ShowValuePercent; }
    int ProductValuePercentValue() const override { return ValuePercentValue; }
};

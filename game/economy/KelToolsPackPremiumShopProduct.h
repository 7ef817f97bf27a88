#pragma once
#include <string>
#include <vector>

#include "game/economy/IItemsPremiumShopProduct.h"
#include "game/economy/KelShopUnlocks.h"

// A tools pack: one store purchase that unlocks care tools of one family.
class KelToolsPackPremiumShopProduct : public IItemsPremiumShopProduct {
public:
    enum class ToolsPackTypes { Broom = 0, Hose = 1, Balls = 2 };

    std::string Id;
    bool Purchased = false;
    std::string UiNameKey;
    ToolsPackTypes ToolsPackType = ToolsPackTypes::Broom;
    std::vector<std::string> ToolsIdsList;
    std::string Sprite;
    bool ShowValuePercent = false;
    int ValuePercentValue = 0;

    // Marks it purchased and unlocks every listed tool of its family.
    void UnlockContent();
    // Adds the pack's tools to `grants`.
    void AddContentTo(KelShopUnlocks::Grants& grants) const;
    // Fewer than half of the listed tools unlocked (an empty list gives false).
    bool PlayerHasLessThanHalfOfItemsInPack() const;

    std::string ProductId() const override { return Id; }
    std::string ProductUiNameKey() const override { return UiNameKey; }
    std::string ProductSprite() const override { return Sprite; }
    bool ProductAddGoldCoins() const override { return false; }
    float ProductGoldCoinsAmount() const override { return 0; }
    bool ProductShowValuePercent() const override { return ShowValuePercent; }
    int ProductValuePercentValue() const override { return ValuePercentValue; }
};

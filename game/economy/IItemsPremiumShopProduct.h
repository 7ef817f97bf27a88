#pragma once
#include <string>

// What a pack card shows of a special or tools pack.
class IItemsPremiumShopProduct {
public:
    virtual ~IItemsPremiumShopProduct() = default;
    virtual std::string ProductId() const = 0;
    virtual std::string ProductUiNameKey() const = 0;
    virtual std::string ProductSprite() const = 0;
    virtual bool ProductAddGoldCoins() const = 0;
    virtual float ProductGoldCoinsAmount() const = 0;
    virtual bool ProductShowValuePercent() const = 0;
    virtual int ProductValuePercentValue() const = 0;
};

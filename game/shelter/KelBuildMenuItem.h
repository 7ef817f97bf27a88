#pragma once
#include <cstdint>
#include <string>

#include "game/core/Currency.h"
#include "game/core/StatType.h"
#include "game/shelter/BuildMenuCategory.h"

// One thing the build menu sells besides cages. Its owned amount is saved in
// the "Buildings" table under its Id.
class KelBuildMenuItem {
public:
    virtual ~KelBuildMenuItem() = default;

    // Entry name in the "Buildings" table.
    std::string Id;
    // Localization key of the name; also an equipment's modifier source.
    std::string Name;
    BuildMenuCategory Category = BuildMenuCategory::Equipment;
    // How many times it can be bought (an equipment's stages; a decoration once).
    int AmountToPurchase = 1;
    int OwnedAmount = 0;
    ::Currency Currency = ::Currency::Money;
    ::StatType StatType = ::StatType::Health;

    // It can still be bought.
    bool Active() const { return OwnedAmount < AmountToPurchase; }

    virtual std::string MainDescription() const = 0;
    // Sprite name of the tray picture.
    virtual std::string MyTexture() const = 0;
    virtual int Cost() const = 0;
    // Percent added to the need's decay interval factor.
    virtual int Bonus() const = 0;
    // The only path that registers the item's decay modifier.
    virtual void SetOwnedAmount(int amount) = 0;
    // Adds to the owned amount without any other effect.
    void IncreaseOwnedAmount(int amount) { OwnedAmount += amount; }
};

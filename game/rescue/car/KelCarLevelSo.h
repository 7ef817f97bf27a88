#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Currency.h"
#include "game/core/Species.h"

/// One authored car level: its model, picture, price and the species it can carry.
struct KelCarLevelSo {
    /// The price of reaching a level; only the amount of the chosen currency is charged.
    struct CarUpgradeCost {
        ::Currency Currency = ::Currency::GoldCoins;
        std::int32_t Money = 0;
        std::int32_t Coins = 0;
        bool IsMoneyCurrency() const { return Currency == ::Currency::Money; }
        bool IsCoinsCurrency() const { return Currency == ::Currency::GoldCoins; }
        /// The amount charged in the chosen currency.
        std::int32_t Amount() const { return IsMoneyCurrency() ? Money : Coins; }
    };
    /// The level this entry describes (1 to N).
    std::int32_t Level = 0;
    /// Name of the car model built in the shelter scene.
    std::string CarModel;
    /// The car's picture in the upgrade menu.
    std::string CarSprite;
    CarUpgradeCost UpgradeCost;
    /// The species this level can carry.
    std::vector<::Species> Species;
};

/// The authored car levels (resource "carlevels"), numbered 1 to N without gaps.
struct KelCarControllerSettings {
    /// Car gating on: with it off the map uses its default species table.
    bool SystemEnabled = true;
    std::vector<KelCarLevelSo> CarLevels;

    /// Reads the resource; no levels (logged) when it is missing, broken or its levels have gaps.
    static KelCarControllerSettings Load(const std::string& resource = "carlevels");
};

#pragma once
#include <cstdint>

#include "game/core/ShopScreenType.h"

// What the game manager shows: its balances, level and debug mode on the menus, and the screens that offer what a
// price lacks. The screen controller implements it and hands itself to the live game manager when it is created.
class IKelGameManagerScreens {
public:
    virtual ~IKelGameManagerScreens() = default;
    virtual void ShowMoneyBalance(std::uint32_t money) = 0;
    virtual void ShowGoldCoinsBalance(std::uint32_t goldCoins) = 0;
    virtual void ShowLevelAndCareActions(std::uint32_t level, std::uint32_t completed, std::uint32_t needed) = 0;
    // The top menu's debug mark; with `withButton` also the options menu's debug button.
    virtual void ShowDebugMode(bool on, bool withButton) = 0;
    virtual void ShowMoneyExchangeScreen(std::uint32_t missingMoney) = 0;
    virtual void ShowPremiumShop(ShopScreenType screenType) = 0;
};

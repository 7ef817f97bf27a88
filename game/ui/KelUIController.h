#pragma once
#include <cstdint>

#include "engine/object.h"
#include "game/economy/ShopScreenType.h"

class KelUITopMenu;
class KelUIOptionsMenu;

// Screen controller: opens and closes the game's screens.
class KelUIController : public engine::Component {
public:
    void ShowMoneyExchangeScreen(std::uint32_t missingMoney) {
        ++moneyExchangeRequests;
        lastMissingMoney = missingMoney;
    }
    void ShowPremiumShop(ShopScreenType type) {
        ++premiumShopRequests;
        lastShopType = type;
    }

    KelUITopMenu* topMenu = nullptr;
    KelUIOptionsMenu* optionsMenu = nullptr;

    int moneyExchangeRequests = 0;
    std::uint32_t lastMissingMoney = 0;
    int premiumShopRequests = 0;
    ShopScreenType lastShopType = ShopScreenType::PremiumShop;
};

#pragma once

// Which variant of the shared shop screen opens.
enum class ShopScreenType {
    PremiumShopFromRightMenu = 0,
    PremiumShop = 1,
    MoneyExchange = 2,
    PremiumShopDinoTraining = 3,
    PremiumShopChampionship = 4,
};

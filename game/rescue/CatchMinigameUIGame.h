/*
 * Counts requests for the premium shop and the money exchange, one per call, without opening a
 * screen.
 */
#pragma once
#include "engine/scene/object.h"

// The catch-minigame scene's interface.
class CatchMinigameUIGame : public engine::Component {
public:
    void ShowPremiumShop() { ++premiumShopRequests; }
    void ShowMoneyExchange() { ++moneyExchangeRequests; }
    int premiumShopRequests = 0;
    int moneyExchangeRequests = 0;
};

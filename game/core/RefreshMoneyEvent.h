#pragma once

// Published after every change of a balance.
struct RefreshMoneyEvent {
    bool RefreshMoney = false;
    bool RefreshCoins = false;
};

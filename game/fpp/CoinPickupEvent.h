#pragma once
#include "engine/scene/object.h"

class FPPCoin;

// A coin taken by the first-person hand; creating the record removes the coin from the scene.
struct CoinPickupEvent {
    FPPCoin* Coin = nullptr;
    // Counted and saved by the coin list.
    bool Confirmed = false;
    explicit CoinPickupEvent(FPPCoin* coin, bool confirmed = false);
};

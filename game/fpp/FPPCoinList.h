#pragma once
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/object.h"

class KelDatabaseController;
class FPPCoin;
struct CoinPickupEvent;

// Puts the coins out in turns of five and counts the ones collected, at most 25 a day.
class FPPCoinList : public engine::Component {
public:
    KelDatabaseController* Data = nullptr;
    // Every coin of the scene, inactive ones included.
    std::vector<FPPCoin*> Coins;
    engine::DateTime LastCoinsRefreshUTC;
    int CollectedCoins = 0;
    static constexpr const char* tableID = "FPP";
    static constexpr const char* entryID = "Coins";
    static constexpr const char* CoinsRefreshTimeDataKey = "LastCoinsRefresh";
    static constexpr const char* CollectedCointsDataKey = "CollectedCoins";
    static constexpr int CoinsPerTurn = 5;
    static constexpr int CoinsPerRefresh = 25;

    // Coins out in the scene now.
    int ActiveCoins() const;
    // Loaded and listening (five frames after the start).
    bool Ready() const { return framesToLoad == 0; }

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void LoadData();
    void ManageCoins();
    void TryRefresh();
    void OnCoinPickup(const CoinPickupEvent& e);
    int framesToLoad = -1;
};

/*
 * Decides which coins lie in the scene and keeps the saved count of those collected. A few frames
 * after the start it loads the save, puts coins out and begins listening. From then on, entering
 * first person tops up the coins when none are left, and each raw pickup is counted, saved and
 * published again as confirmed.
 */
#include "game/fpp/FPPCoinList.h"

#include <algorithm>

#include "engine/core/messenger.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scene.h"
#include "game/core/DatabaseEncoding.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/CoinPickupEvent.h"
#include "game/fpp/FPPCoin.h"
#include "game/fpp/FPPOpenEvent.h"

int FPPCoinList::ActiveCoins() const {
    return static_cast<int>(
        std::count_if(Coins.begin(), Coins.end(), [](FPPCoin* c) { return c->gameObject().activeSelf(); }));
}

void FPPCoinList::start() {
    Coins = engine::SceneManager::findObjectsOfType<FPPCoin>(true);
    for (auto* c : Coins) c->gameObject().setActive(false);
    framesToLoad = 5;
}

void FPPCoinList::update() {
    // Counts 5 down to 0 and gets past this line once, on the fifth update. Afterwards the first
    // test stops it.
    if (framesToLoad <= 0 || --framesToLoad > 0) return;
    // The save has loaded by now.
    if (auto* gm = KelGameManager::instance.get()) Data = gm->databaseController;
    if (!Data) return;
    LoadData();
    ManageCoins();
    auto& bus = engine::Messenger::global();
    bus.subscribe<CoinPickupEvent>(this, [this](const CoinPickupEvent& e) { OnCoinPickup(e); });
    bus.subscribe<FPPOpenEvent>(this, [this](const FPPOpenEvent&) { ManageCoins(); });
}

void FPPCoinList::onDestroy() { engine::Messenger::global().unsubscribeAll(this); }

void FPPCoinList::LoadData() {
    const auto text = Data->ValueExists<std::string>(tableID, entryID, CoinsRefreshTimeDataKey)
                          ? std::optional<std::string>(Data->GetData<std::string>(tableID, entryID, CoinsRefreshTimeDataKey))
                          : std::nullopt;
    // A missing or unreadable date becomes local midnight two days ago, which is old enough for a
    // refresh to pass.
    const auto binary = text ? DatabaseEncoding::ParseInt64(*text) : std::nullopt;
    if (binary) {
        LastCoinsRefreshUTC = engine::DateTime::fromBinary(*binary).toUniversal();
    } else {
        LastCoinsRefreshUTC = engine::WallClock::now().date().addDays(-2).toUniversal();
        Data->SetData<std::string>(tableID, entryID, CoinsRefreshTimeDataKey, DatabaseEncoding::DateToText(LastCoinsRefreshUTC));
    }
    if (Data->ValueExists<int>(tableID, entryID, CollectedCointsDataKey)) {
        CollectedCoins = Data->GetData<int>(tableID, entryID, CollectedCointsDataKey);
    } else {
        CollectedCoins = 0;
        Data->SetData<int>(tableID, entryID, CollectedCointsDataKey, 0);
    }
}

void FPPCoinList::ManageCoins() {
    // Coins still lying out block a new set, so leaving and entering first person again can't add
    // more.
    if (ActiveCoins() > 0) return;
    TryRefresh();
    if (CollectedCoins >= CoinsPerRefresh) return;
    std::vector<FPPCoin*> pool = Coins;
    // Completes the current turn: after 7 collected coins, 5 - 2 = 3 are put out. Drawn coins
    // leave the copied pool, so none is picked twice, and a short pool ends the loop early.
    int wanted = CoinsPerTurn - CollectedCoins % CoinsPerTurn;
    auto& random = engine::Random::global();
    while (wanted-- > 0 && !pool.empty()) {
        const int i = random.range(0, static_cast<int>(pool.size()));
        pool[static_cast<std::size_t>(i)]->gameObject().setActive(true);
        pool.erase(pool.begin() + i);
    }
}

void FPPCoinList::TryRefresh() {
    if (CollectedCoins < CoinsPerRefresh) return;
    const auto now = engine::WallClock::utcNow();
    if (now.ticksSince(LastCoinsRefreshUTC) < engine::DateTime::TicksPerDay) return;
    // Local midnight is stored, not the present moment, so the next day's wait runs from the start
    // of today.
    LastCoinsRefreshUTC = engine::WallClock::now().date().toUniversal();
    Data->SetData<std::string>(tableID, entryID, CoinsRefreshTimeDataKey, DatabaseEncoding::DateToText(LastCoinsRefreshUTC));
    CollectedCoins = 0;
    // The reset count is saved with the date: quitting before the next coin keeps the new day's coins.
    Data->SetData<int>(tableID, entryID, CollectedCointsDataKey, 0);
}

void FPPCoinList::OnCoinPickup(const CoinPickupEvent& e) {
    // Skipping confirmed events is what ends the chain: the event published below comes back to
    // this same handler and would otherwise be counted again without end.
    if (e.Confirmed || !Data) return;
    ++CollectedCoins;
    Data->SetData<int>(tableID, entryID, CollectedCointsDataKey, CollectedCoins);
    engine::Messenger::global().publish(CoinPickupEvent(e.Coin, true));
}

#pragma once
#include <cstdint>
#include <vector>

class KelChampionshipLevelSo;

// One authored championship: its prices, prize, how long it stays current and its tracks.
struct KelChampionshipSo {
    // The entry fee in gold coins.
    std::int32_t ParticipateGoldCoinsPrice = 0;
    // The gold coins the after-run table's try-again button asks for.
    std::int32_t TryAgainGoldCoinsPrice = 0;
    // The gold coins a won run pays.
    std::int32_t GoldCoinsPrize = 0;
    // Seconds the championship stays current.
    std::int32_t ResetTime = 86400;
    // Its tracks (a track may belong to several championships).
    std::vector<KelChampionshipLevelSo*> ChampionshipTracks;
};

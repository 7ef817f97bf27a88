#pragma once
#include "game/fpp/IFPPTaskController.h"

class FPPCoinList;

// The coin row: five coins a turn, each full turn paid 5 gold coins.
class CoinTaskController : public IFPPTaskController {
public:
    FPPTaskList* TaskList = nullptr;
    FPPCoinList* CoinList = nullptr;
    static constexpr int TurnReward = 5;
    void Init(FPPTaskList* list) override;
    void OnOpen() override;
    void Dispose() override;
};

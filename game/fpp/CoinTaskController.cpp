/*
 * Shows the coin row's progress and pays for each full turn of coins. It reads the count from the
 * coin list and acts only on confirmed pickups, since those are published after the count has gone
 * up.
 */
#include "game/fpp/CoinTaskController.h"

#include "engine/core/messenger.h"
#include "engine/scene/scene.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/CoinPickupEvent.h"
#include "game/fpp/FPPCoinList.h"
#include "game/fpp/FPPTaskList.h"
#include "game/fpp/TaskUI.h"
#include "game/ui/KelUIController.h"

void CoinTaskController::Init(FPPTaskList* list) {
    TaskList = list;
    CoinList = engine::SceneManager::findObjectOfType<FPPCoinList>(true);
    engine::Messenger::global().subscribe<CoinPickupEvent>(this, [this](const CoinPickupEvent& e) {
        if (!e.Confirmed || !CoinList || !TaskList) return;
        TaskUI* row = TaskList->GetTaskForType(FPPTasks::CollectCoins);
        if (!row) return;
        // The remainder is the progress within the turn: 7 coins give 2 of 5. At 10 the remainder
        // is 0, which means a turn was just filled, so the row shows 5 of 5 and the reward screen
        // opens.
        const int turn = CoinList->CollectedCoins % FPPCoinList::CoinsPerTurn;
        if (turn != 0) {
            row->SetTask(FPPTasks::CollectCoins, FPPCoinList::CoinsPerTurn, turn);
            return;
        }
        row->SetTask(FPPTasks::CollectCoins, FPPCoinList::CoinsPerTurn, FPPCoinList::CoinsPerTurn);
        if (auto* gm = KelGameManager::instance.get(); gm && gm->uiController) gm->uiController->ShowRewardScreenFPP(TurnReward);
    });
}

void CoinTaskController::OnOpen() {
    if (!CoinList || !TaskList) return;
    TaskUI* row = TaskList->GetTaskForType(FPPTasks::CollectCoins);
    if (!row) return;
    // On opening, 10 coins show as 0 of 5, the start of the next turn. At the daily limit the row
    // is emptied instead.
    if (CoinList->CollectedCoins < FPPCoinList::CoinsPerRefresh)
        row->SetTask(FPPTasks::CollectCoins, FPPCoinList::CoinsPerTurn, CoinList->CollectedCoins % FPPCoinList::CoinsPerTurn);
    else if (row->TaskType == FPPTasks::CollectCoins)
        row->SetNone();
}

void CoinTaskController::Dispose() { engine::Messenger::global().unsubscribeAll(this); }

/*
 * Fills the task rows on every entry into first person. start() passes the list to its controllers
 * through Init, and each FPPOpenEvent then runs Rebuild, which blanks the rows and calls OnOpen on
 * the controllers unless the tutorial takes the list. Rows belong to no fixed task: one is found
 * by its current type or by being free.
 */
#include "game/fpp/FPPTaskList.h"

#include <algorithm>

#include "engine/core/messenger.h"
#include "game/fpp/CleanCagesTaskController.h"
#include "game/fpp/CoinTaskController.h"
#include "game/fpp/FPPOpenEvent.h"
#include "game/fpp/FPPTutorialTasks.h"
#include "game/fpp/FeedAnimalsTaskController.h"
#include "game/fpp/ShitTaskController.h"
#include "game/fpp/TaskUI.h"
#include "game/fpp/WashAnimalsTaskController.h"
#include "game/fpp/WaterAnimalsTaskController.h"

FPPTaskList::FPPTaskList() {
    TaskControllers.push_back(std::make_unique<CoinTaskController>());
    TaskControllers.push_back(std::make_unique<ShitTaskController>());
    TaskControllers.push_back(std::make_unique<WashAnimalsTaskController>());
    TaskControllers.push_back(std::make_unique<CleanCagesTaskController>());
    TaskControllers.push_back(std::make_unique<FeedAnimalsTaskController>());
    TaskControllers.push_back(std::make_unique<WaterAnimalsTaskController>());
}

TaskUI* FPPTaskList::GetTaskForType(FPPTasks type) const { return GetTaskForTypes({type}); }

TaskUI* FPPTaskList::GetTaskForTypes(std::initializer_list<FPPTasks> types) const {
    // A row already on a listed type wins over an earlier free one: with rows None, CollectCoins,
    // a request for CollectCoins gets the second.
    for (auto* row : UITasks)
        if (std::find(types.begin(), types.end(), row->TaskType) != types.end()) return row;
    for (auto* row : UITasks)
        if (row->TaskType == FPPTasks::None) return row;
    return nullptr;
}

void FPPTaskList::start() {
    for (auto* row : UITasks) row->SetNone();
    for (auto& c : TaskControllers) c->Init(this);
    engine::Messenger::global().subscribe<FPPOpenEvent>(this, [this](const FPPOpenEvent&) { Rebuild(); });
    started = true;
    Rebuild();
}

void FPPTaskList::Rebuild() {
    for (auto* row : UITasks) row->SetNone();
    if (Tutorial && Tutorial->AddTasks()) return;
    for (auto& c : TaskControllers) c->OnOpen();
}

void FPPTaskList::onDestroy() {
    // Before start() no controller has had Init, so none gets Dispose.
    if (started)
        for (auto& c : TaskControllers) c->Dispose();
    engine::Messenger::global().unsubscribeAll(this);
}

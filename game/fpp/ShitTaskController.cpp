/*
 * Drives the poop row from two messages and from each entry into first person. All of them end in
 * Update, which recounts the poop in the scene and combines it with the running count of thrown
 * ones. Init must come first, since it sets the list and subscribes; Dispose ends the
 * subscriptions, whose callbacks capture this object.
 */
#include "game/fpp/ShitTaskController.h"

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/scene/scene.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/CageShitInteractable.h"
#include "game/fpp/FPPInteractableEvents.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPTaskList.h"
#include "game/fpp/FPPTutorialTasks.h"
#include "game/fpp/TaskUI.h"
#include "game/ui/KelUIController.h"

void ShitTaskController::Init(FPPTaskList* list) {
    TaskList = list;
    thrownAwayShits = 0;
    FppInteractions = FPPInteractions::Find();
    auto& bus = engine::Messenger::global();
    bus.subscribe<ThrowAwayShitEvent>(this, [this](const ThrowAwayShitEvent&) {
        // Counted before Update so that the row and the reward include this throw; the count also
        // rises while Update still returns early.
        ++thrownAwayShits;
        Update();
    });
    bus.subscribe<PickedUpShitEvent>(this, [this](const PickedUpShitEvent&) { Update(); });
}

void ShitTaskController::Dispose() { engine::Messenger::global().unsubscribeAll(this); }

void ShitTaskController::Update() {
    if (!TaskList || !TaskList->Tutorial || !TaskList->Tutorial->ThrowPoopComplete) return;
    auto* gm = KelGameManager::instance.get();
    KelDatabaseController* data = gm ? gm->databaseController : nullptr;
    // Without a dumpster there is nowhere to throw poop: the task waits for one.
    if (!data || data->GetData<int>("Buildings", "EquipmentDumpster", "OwnedAmount") <= 0) return;
    int n = 0;
    for (auto* s : engine::SceneManager::findObjectsOfType<CageShitInteractable>(true)) n += s->HasShit() ? 1 : 0;
    TaskUI* row = TaskList->GetTaskForTypes({FPPTasks::PickUpPoop, FPPTasks::ThrowAwayPoop});
    // The total is what is left plus what was thrown: 3 left and 2 thrown show as 2 of 5.
    if (n > 0) {
        const bool carrying = FppInteractions && FppInteractions->HoldingShit();
        if (row) row->SetTask(carrying ? FPPTasks::ThrowAwayPoop : FPPTasks::PickUpPoop, n + thrownAwayShits, thrownAwayShits);
        return;
    }
    if (thrownAwayShits == 0) {
        if (row) row->SetNone();
        engine::Log::warning("no shit, shit task cannot be completed");
        return;
    }
    // Without a row the count is kept, so the reward waits for a later Update that finds one.
    if (!row) return;
    row->SetTask(FPPTasks::ThrowAwayPoop, thrownAwayShits, thrownAwayShits);
    if (gm->uiController) gm->uiController->ShowRewardScreen(static_cast<std::uint32_t>(thrownAwayShits));
    // Reset only after the row and the reward have used the count; otherwise the next Update would
    // pay for the same poop again.
    thrownAwayShits = 0;
}

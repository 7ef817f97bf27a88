/*
 * Walks a new player through picking up poop and throwing it away, and records in the database
 * that it is done. FPPTaskList::Rebuild calls AddTasks on each entry, and until completion the
 * tutorial claims the list. The current step is not stored but read from whether FppInteractions
 * holds poop. CompletePoopTutorial ends it: rows marked done, flag saved, view toggled, reward
 * shown.
 */
#include "game/fpp/FPPTutorialTasks.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/fpp/CageShitInteractable.h"
#include "game/fpp/CageShitSpawner.h"
#include "game/fpp/FPPInteractions.h"
#include "game/fpp/FPPTaskList.h"
#include "game/fpp/FPPToggle.h"
#include "game/fpp/TaskUI.h"
#include "game/ui/KelUIController.h"

namespace {
TaskUI* RowOfType(FPPTaskList* list, FPPTasks type) {
    TaskUI* row = list ? list->GetTaskForType(type) : nullptr;
    // GetTaskForType falls back to a free row; that one is turned into null here.
    return row && row->TaskType == type ? row : nullptr;
}
}  // namespace

void FPPTutorialTasks::Load() {
    if (!Data)
        if (auto* gm = KelGameManager::instance.get()) Data = gm->databaseController;
    if (!Data) return;
    // Written as false the first time, so that GetData has an entry to read.
    if (!Data->ValueExists<bool>(tableID, entryID, ThrowAwayPoopDataKey)) Data->SetData<bool>(tableID, entryID, ThrowAwayPoopDataKey, false);
    ThrowPoopComplete = Data->GetData<bool>(tableID, entryID, ThrowAwayPoopDataKey);
}

bool FPPTutorialTasks::AddTasks() {
    Load();
    HandlePoopTutorial();
    // Also true when PickUpStep added no row: without a dumpster the list stays empty and the
    // regular controllers get no OnOpen.
    return !ThrowPoopComplete;
}

void FPPTutorialTasks::HandlePoopTutorial() {
    if (ThrowPoopComplete) {
        if (auto* row = RowOfType(TaskList, FPPTasks::ThrowAwayPoop)) row->SetNone();
        return;
    }
    if (FppInteractions && FppInteractions->HoldingShit())
        ThrowStep();
    else
        PickUpStep();
}

void FPPTutorialTasks::PickUpStep() {
    if (auto* row = RowOfType(TaskList, FPPTasks::ThrowAwayPoop)) row->SetNone();
    // Without a dumpster there is nowhere to throw poop: the task waits for one.
    if (!CageShitSpawner::DumpsterOwned()) return;
    const auto spots = engine::SceneManager::findObjectsOfType<CageShitInteractable>(true);
    bool any = false;
    for (auto* s : spots) any = any || s->HasShit();
    // Poop at any spot will do; only with none is one put at the spot of the roster's first
    // animal.
    if (!any) {
        auto* gm = KelGameManager::instance.get();
        if (!gm || !gm->animalController || gm->animalController->GetNumberOfAnimalsInCages() <= 0) {
            engine::Log::warning("no shit and no animals, shit task cannot be completed");
            return;
        }
        const auto& roster = gm->animalController->GetAnimalsNotSorted();
        KelAnimal* first = roster.empty() ? nullptr : roster.front().get();
        auto* spawner = engine::SceneManager::findObjectOfType<CageShitSpawner>(true);
        for (auto* s : spots)
            if (first && s->Animal() == first) {
                // front() needs a non-empty collection; otherwise an empty prefab at scale 1 is
                // passed.
                if (spawner && !spawner->ShitCollectionWithSizes.empty())
                    s->SpawnShit(spawner->ShitCollectionWithSizes.front().prefab,
                                 spawner->ShitScaleFor(first, spawner->ShitCollectionWithSizes.front()));
                else
                    s->SpawnShit({}, 1.f);
                break;
            }
    }
    if (auto* row = TaskList ? TaskList->GetTaskForType(FPPTasks::PickUpPoop) : nullptr) row->SetTask(FPPTasks::PickUpPoop, 1, 0);
}

void FPPTutorialTasks::ThrowStep() {
    if (auto* row = TaskList ? TaskList->GetTaskForType(FPPTasks::PickUpPoop) : nullptr) row->SetTask(FPPTasks::PickUpPoop, 1, 1);
    if (auto* row = TaskList ? TaskList->GetTaskForType(FPPTasks::ThrowAwayPoop) : nullptr)
        row->SetTask(FPPTasks::ThrowAwayPoop, 1, 0);
}

void FPPTutorialTasks::CompletePoopTutorial() {
    // A repeated call must not toggle the view or show the reward again.
    if (ThrowPoopComplete) return;
    if (auto* row = TaskList ? TaskList->GetTaskForType(FPPTasks::PickUpPoop) : nullptr) row->SetTask(FPPTasks::PickUpPoop, 1, 1);
    if (auto* row = TaskList ? TaskList->GetTaskForType(FPPTasks::ThrowAwayPoop) : nullptr)
        row->SetTask(FPPTasks::ThrowAwayPoop, 1, 1);
    ThrowPoopComplete = true;
    if (Data) Data->SetData<bool>(tableID, entryID, ThrowAwayPoopDataKey, true);
    // Comes before the reward screen: with that screen active and FPPReward unset, Evaluate would
    // skip SwitchToTopView. Toggle flips the choice, so this counts on first person being on.
    if (FPP) FPP->Toggle();
    if (auto* gm = KelGameManager::instance.get(); gm && gm->uiController) gm->uiController->ShowRewardScreen(Reward);
}

/*
 * Drives five tutorial chains, each a list of steps plus a level that indexes the next one. The
 * saved values arrive through AssignValuesFromDatabase, which restarts half-finished chains and
 * then tries the main one; until that call ShowTutorial refuses everything. ShowTutorial puts a
 * step through its gate and screen check, records the chain and callback, and hands the step to
 * the UI. CompleteTutorial later advances the recorded chain, saves, and may show the next step.
 * Both raise signals with chain and level, which the agility price hooks rely on.
 */
#include "game/tutorial/KelTutorialController.h"

#include "engine/core/messenger.h"
#include "game/agility/KelChampionshipController.h"
#include "game/agility/pen/KelUIGoToChampionshipView.h"
#include "game/agility/pen/KelUIGoToDinoTrainingView.h"
#include "game/agility/pen/KelUISelectNutrimentView.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalEvent.h"
#include "game/core/KelDatabaseController.h"
#include "game/core/KelGameManager.h"
#include "game/core/KelLogger.h"
#include "game/fpp/FPPToggle.h"
#include "game/rescue/map/KelUIMapMenu.h"
#include "game/rescue/map/KelUIMapSearchScreen.h"
#include "game/shelter/KelCageManager.h"
#include "game/tutorial/KelTutorialControllerDatabaseLinking.h"
#include "game/ui/KelUIController.h"

namespace {
KelGameManager* manager() { return KelGameManager::instance.get(); }

const std::vector<KelTutorialStep>& noSteps() {
    static const std::vector<KelTutorialStep> none;
    return none;
}

// Accepts the values 0 to 4, so a further chain with value 5 would be refused until this bound is
// raised.
bool knownChain(TutorialChain chain) {
    const int c = static_cast<int>(chain);
    return c >= 0 && c <= 4;
}

// A whole level reset to 0 when the chain was left between its first and last step.
void restartWhenHalfDone(int& level, int count) {
    // With 5 steps, levels 1 to 4 go back to 0, while 0 (not started) and 5 (complete) stay as
    // they are.
    if (level >= 1 && level <= count - 1) level = 0;
}
}  // namespace

void KelTutorialController::awake() {
    if (KelGameManager* gm = KelGameManager::instance.get()) gm->HandOver(this, this);
}

void KelTutorialController::onDestroy() {
    if (KelGameManager* gm = KelGameManager::instance.get()) gm->HandOver(this, nullptr);
}

void KelTutorialController::onEnable() {
    // The agility chain's animal is only ever the one it brought in: once that animal
    // leaves the shelter, its id may be given to another and must not point at it.
    animalRemoved = engine::Messenger::global().subscribe<KelAnimalEvent>([this](const KelAnimalEvent& e) {
        if (e.Type != AnimalEventType::AnimalRemoved || !e.Animal || AgilityTutorialAnimalId.empty()) return;
        if (e.Animal->AnimalID != AgilityTutorialAnimalId) return;
        AgilityTutorialAnimalId.clear();
        // Before the load the levels still hold their defaults, and saving them then could
        // overwrite the player's progress.
        if (dataLoaded) SaveData();
    });
}

void KelTutorialController::onDisable() { animalRemoved = {}; }

const std::vector<KelTutorialStep>& KelTutorialController::Steps(TutorialChain chain) const {
    switch (chain) {
        case TutorialChain::Main: return mainTutorials;
        case TutorialChain::Map: return mapTutorials;
        case TutorialChain::Upgrade: return upgradeTutorials;
        case TutorialChain::PhotoMode: return photoModeTutorials2;
        case TutorialChain::Agility: return agilityTutorials;
    }
    return noSteps();
}

int KelTutorialController::Level(TutorialChain chain) const {
    switch (chain) {
        case TutorialChain::Main: return MainTutorialLevel;
        case TutorialChain::Map: return MapTutorialLevel;
        case TutorialChain::Upgrade: return UpgradeTutorialLevel;
        case TutorialChain::PhotoMode: return PhotoModeTutorialLevel;
        case TutorialChain::Agility: return AgilityTutorialLevel;
    }
    return 0;
}

void KelTutorialController::SetLevel(TutorialChain chain, int level) {
    switch (chain) {
        case TutorialChain::Main: MainTutorialLevel = level; break;
        case TutorialChain::Map: MapTutorialLevel = level; break;
        case TutorialChain::Upgrade: UpgradeTutorialLevel = level; break;
        case TutorialChain::PhotoMode: PhotoModeTutorialLevel = level; break;
        case TutorialChain::Agility: AgilityTutorialLevel = level; break;
    }
}

bool KelTutorialController::IsTutorialCompleted(TutorialChain chain) const {
    if (!knownChain(chain)) {
        KelLogger::Log("This tutorial is not implemented");
        return false;
    }
    // The level counts finished steps: a chain of 5 steps is complete at level 5, not at 4. A
    // chain without steps is complete at level 0 already.
    return Level(chain) > StepCount(chain) - 1;
}

// The result points into the chain's own list, which lets ShowTutorial change the step in place,
// and it holds only as long as that list is not resized. The four later chains wait for the main
// one, and PhotoMode waits for Upgrade as well.
KelTutorialStep* KelTutorialController::GatedStep(TutorialChain chain) {
    const auto at = [](std::vector<KelTutorialStep>& steps, int level) -> KelTutorialStep* {
        return level >= 0 && level < static_cast<int>(steps.size()) ? &steps[static_cast<std::size_t>(level)] : nullptr;
    };
    KelGameManager* gm = manager();
    const std::uint32_t playerLevel = gm ? gm->Level() : 0;
    const bool mainDone = IsTutorialCompleted(TutorialChain::Main);
    switch (chain) {
        case TutorialChain::Main:
            return mainDone ? nullptr : at(mainTutorials, MainTutorialLevel);
        case TutorialChain::Map:
            return mainDone && !IsTutorialCompleted(chain) ? at(mapTutorials, MapTutorialLevel) : nullptr;
        case TutorialChain::Upgrade:
            return mainDone && !IsTutorialCompleted(chain) ? at(upgradeTutorials, UpgradeTutorialLevel) : nullptr;
        case TutorialChain::PhotoMode:
            // Every step of the chain in turn, not only its first.
            if (!mainDone || !IsTutorialCompleted(TutorialChain::Upgrade) || IsTutorialCompleted(chain)) return nullptr;
            if (!KelGameManager::PhotoModeEnabled() || playerLevel < MinLevelForPhotoModeTutorial) return nullptr;
            return at(photoModeTutorials2, PhotoModeTutorialLevel);
        case TutorialChain::Agility: {
            if (!mainDone || IsTutorialCompleted(chain)) return nullptr;
            const bool freeCage = gm && gm->cageManager && gm->cageManager->NumberOfActiveAndFreeCages() != 0;
            // A free cage is needed to start the chain but not to go on with it: ShowTutorial sets
            // the flag with the first agility step, so filling the last cage midway does not close
            // the gate.
            if (!freeCage && !IsAgilityTutorialActive) return nullptr;
            if (playerLevel < MinLevelForAgilityTutorial) return nullptr;
            if (!gm || !gm->championshipController || !gm->championshipController->ShowedAgilityPreviewView()) return nullptr;
            return at(agilityTutorials, AgilityTutorialLevel);
        }
    }
    return nullptr;
}

bool KelTutorialController::ShowTutorial(TutorialChain chain, UIScreen uiScreen, std::function<void()> action,
                                         bool overwriteUI) {
    if (!dataLoaded) return false;
    KelTutorialStep* step = GatedStep(chain);
    if (!step) return false;
    // This step is aimed at the PurchaseButton of the preview's second child. With fewer than two
    // children the step keeps the element it had.
    if (step->TextSerializationKey() == BuildPurchaseStepKey && BuildItemsPreviewContent) {
        const auto items = BuildItemsPreviewContent->children();
        if (items.size() > 1) step->SetUIElementToInteract(items[1]->find("PurchaseButton"));
    }
    const bool firstUpgradeStep = chain == TutorialChain::Upgrade && UpgradeTutorialLevel == 0;
    if (firstUpgradeStep && FPP && FPP->IsFFPEnabled()) return false;
    if (step->UILocation() != uiScreen) return false;
    // The checks are over and the tutorial state changes from here on, so a refused call leaves
    // the callback and chain of the step on display untouched.
    if (chain == TutorialChain::Agility) IsAgilityTutorialActive = true;
    actionOnComplete = std::move(action);
    // Listeners run before currentChain is set and before the menu opens, so they must go by the
    // chain they are passed.
    onTutorialShown.emit(chain, Level(chain));
    KelGameManager* gm = manager();
    if (gm && gm->uiController)
        gm->uiController->ShowTutorialMenu(*step, overwriteUI ? BUI::ShowCanvasMode::SingleSync
                                                              : BUI::ShowCanvasMode::Additive);
    currentChain = chain;
    if (FPP) FPP->HandleCurrentState();
    return true;
}

void KelTutorialController::CompleteTutorial(const KelTutorialStep& step) {
    // The step may live in the list whose level moves on: keep what is needed.
    const UIScreen location = step.UILocation();
    const bool continueNext = step.ContinueForNextStep();
    if (actionOnComplete) {
        // Runs a copy, because the action may itself call ShowTutorial, which assigns
        // actionOnComplete anew while the old one is still executing.
        auto action = actionOnComplete;
        action();
    }
    const TutorialChain chain = currentChain;
    const int level = Level(chain);
    // Raised before the level moves, so listeners get the index of the finished step: finishing
    // step 2 emits 2, then 3 is saved.
    onTutorialCompleted.emit(chain, level);
    SetLevel(chain, Level(chain) + 1);
    SaveData();
    // Has to follow SetLevel, or the finished step would be shown again. The next step still
    // passes the usual gate and must belong to the same screen, so this may show nothing.
    if (continueNext) ShowTutorial(chain, location, nullptr, false);
    if (chain == TutorialChain::Agility && IsTutorialCompleted(chain)) IsAgilityTutorialActive = false;
}

engine::Connection KelTutorialController::AddActionOnTutorialCompleted(TutorialChain chain, std::function<void()> a,
                                                         int levelTrigger) {
    return onTutorialCompleted.connect([chain, levelTrigger, a = std::move(a)](TutorialChain c, int level) {
        if (c == chain && level == levelTrigger && a) a();
    });
}

engine::Connection KelTutorialController::AddActionOnTutorialShown(TutorialChain chain, std::function<void()> a, int levelTrigger) {
    return onTutorialShown.connect([chain, levelTrigger, a = std::move(a)](TutorialChain c, int level) {
        if (c == chain && level == levelTrigger && a) a();
    });
}

void KelTutorialController::SetTutorialCompleted(TutorialChain chain) {
    if (!knownChain(chain)) {
        KelLogger::Log("This tutorial is not implemented");
    } else {
        // The step count, not the last index, is what passes the completion test. Unlike
        // CompleteTutorial, this raises no completed event.
        SetLevel(chain, StepCount(chain));
        if (chain == TutorialChain::Agility) IsAgilityTutorialActive = false;
    }
    SaveData();
}

void KelTutorialController::SetAnimalFromAgilityTutorial(KelAnimal* animal) {
    AgilityTutorialAnimalId = animal ? animal->AnimalID : std::string();
    SaveData();
}

// The arguments follow the adapter's parameter order. Five of them are plain ints in a row, so a
// swapped pair would compile and mix up the chains in the save.
void KelTutorialController::SaveData() {
    if (databaseLinking)
        databaseLinking->SaveValuesToDatabase(MainTutorialLevel, MapTutorialLevel, UpgradeTutorialLevel,
                                              PhotoModeTutorialLevel, AgilityTutorialLevel, AgilityTutorialAnimalId,
                                              moneyAcquired);
}

void KelTutorialController::RestartProgress() {
    KelGameManager* gm = manager();
    if (!gm || !gm->databaseController) return;
    ++progressResets;
    // Raised only around the reset, whose reload calls AssignValuesFromDatabase again: that nested
    // call sees the flag and restarts the chain instead of asking for another reset.
    resettingProgress = true;
    gm->databaseController->ResetProgress();
    resettingProgress = false;
}

void KelTutorialController::AssignValuesFromDatabase(int shelterTutorialLevel, int mapTutorialLevel,
                                                     int upgradeTutorialLevel, int photoModeTutorialLevel,
                                                     int agilityTutorialLevel,
                                                     const std::string& agilityTutorialAnimalId, bool cashAcquired) {
    // Set first, because ShowTutorial refuses to run without it, both at the end of this method
    // and when a listener calls it on the way.
    dataLoaded = true;
    moneyAcquired = cashAcquired;
    MainTutorialLevel = shelterTutorialLevel;
    // Tells listeners connected before the load that the chain is already done. They get the last
    // step's index, 4 for five steps, just as when the player finished that step.
    if (IsTutorialCompleted(TutorialChain::Main)) onTutorialCompleted.emit(TutorialChain::Main, MainTutorialMaxLevel());
    const int mainCount = StepCount(TutorialChain::Main);
    // The last two steps are spared: with 10 steps, levels 1 to 7 start the game over, while 8 and
    // 9 resume where they stopped.
    if (MainTutorialLevel >= 1 && MainTutorialLevel <= mainCount - 3) {
        if (!resettingProgress) {
            // The reset loads the save again, and that load assigns every value: this one is done.
            RestartProgress();
            return;
        }
        // The shipped defaults themselves lie inside the range: start the chain over and keep
        // that in the save, instead of resetting again and again.
        MainTutorialLevel = 0;
        SaveData();
    }

    MapTutorialLevel = mapTutorialLevel;
    if (IsTutorialCompleted(TutorialChain::Map)) onTutorialCompleted.emit(TutorialChain::Map, MapTutorialMaxLevel());
    // The restarted level is not saved at this point; loading the same value again would simply
    // give 0 again.
    restartWhenHalfDone(MapTutorialLevel, StepCount(TutorialChain::Map));

    UpgradeTutorialLevel = upgradeTutorialLevel;
    if (IsTutorialCompleted(TutorialChain::Upgrade))
        onTutorialCompleted.emit(TutorialChain::Upgrade, UpgradeTutorialLevel);
    restartWhenHalfDone(UpgradeTutorialLevel, StepCount(TutorialChain::Upgrade));

    PhotoModeTutorialLevel = photoModeTutorialLevel;
    if (IsTutorialCompleted(TutorialChain::PhotoMode))
        onTutorialCompleted.emit(TutorialChain::PhotoMode, PhotoModeTutorialLevel);
    restartWhenHalfDone(PhotoModeTutorialLevel, StepCount(TutorialChain::PhotoMode));

    // The id must be in place before the level is examined, since the restart below uses it to
    // find the animal.
    AgilityTutorialAnimalId = agilityTutorialAnimalId;
    AgilityTutorialLevel = agilityTutorialLevel;
    if (IsTutorialCompleted(TutorialChain::Agility))
        onTutorialCompleted.emit(TutorialChain::Agility, AgilityTutorialLevel);
    const int agilityCount = StepCount(TutorialChain::Agility);
    // Restarting this chain takes more than level 0: the animal it brought in has to go too, or it
    // would stay in the shelter while the chain runs from the start. A blank id skips the lookup.
    if (AgilityTutorialLevel >= 1 && AgilityTutorialLevel <= agilityCount - 1) {
        AgilityTutorialLevel = 0;
        KelGameManager* gm = manager();
        const bool blank = AgilityTutorialAnimalId.find_first_not_of(" \t\r\n") == std::string::npos;
        KelAnimal* given = !blank && gm && gm->animalController ? gm->animalController->GetAnimal(AgilityTutorialAnimalId)
                                                                 : nullptr;
        if (given) {
            gm->animalController->RemoveAnimal(given);
            SetAnimalFromAgilityTutorial(nullptr);
        }
        // Needed even when no animal was found, so that the restarted level reaches the save.
        SaveData();
    }

    if (!IsTutorialCompleted(TutorialChain::Agility)) {
        // The trigger numbers are zero-based step indices, so 2 is the third step. The hooks wait
        // for the end of the frame because the shown event is raised before ShowTutorial opens the
        // menu.
        AddActionOnTutorialShown(TutorialChain::Agility, [this] { startRoutine(AtEndOfFrame(&KelTutorialController::SetFindDogsOptionFreePrice)); }, 2);
        AddActionOnTutorialShown(TutorialChain::Agility, [this] { startRoutine(AtEndOfFrame(&KelTutorialController::SetNormalNutrimentFreePrice)); }, 8);
        AddActionOnTutorialShown(TutorialChain::Agility, [this] { startRoutine(AtEndOfFrame(&KelTutorialController::SetDinoTrainingFreePrice)); }, 10);
        AddActionOnTutorialShown(TutorialChain::Agility, [this] { startRoutine(AtEndOfFrame(&KelTutorialController::SetChampionshipStartFreePrice)); }, 12);
    }

    // Comes last, when the levels are settled. It shows nothing if the main chain is complete or
    // its current step belongs to another screen.
    ShowTutorial(TutorialChain::Main, UIScreen::ShelterMenu, nullptr, true);
}

engine::Routine KelTutorialController::AtEndOfFrame(void (KelTutorialController::*hook)()) {
    co_await engine::endOfFrame();
    (this->*hook)();
}

// The agility tutorial's first search, nutriment, training and championship entry are free: each view shows 0
// and charges 0 once its step is on screen.
void KelTutorialController::SetFindDogsOptionFreePrice() {
    // The pointers on the way to the view are tested one after another, so a missing view leaves
    // the price alone without an error.
    KelGameManager* gm = manager();
    KelUIMapMenu* map = gm && gm->uiController ? gm->uiController->mapMenu : nullptr;
    if (map && map->SearchScreen) map->SearchScreen->SetOptionButtonFreePrice(1);
}
void KelTutorialController::SetNormalNutrimentFreePrice() {
    KelGameManager* gm = manager();
    if (gm && gm->uiController && gm->uiController->selectNutrimentView) gm->uiController->selectNutrimentView->SetNormalNutrimentFreePrice();
}
void KelTutorialController::SetDinoTrainingFreePrice() {
    KelGameManager* gm = manager();
    if (gm && gm->uiController && gm->uiController->goToDinoTrainingView) gm->uiController->goToDinoTrainingView->SetFreePrice();
}
void KelTutorialController::SetChampionshipStartFreePrice() {
    KelGameManager* gm = manager();
    if (gm && gm->uiController && gm->uiController->goToChampionshipView) gm->uiController->goToChampionshipView->SetFreePrice();
}

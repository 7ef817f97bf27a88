/*
 * Keeps the player's lifetime counters and passes them to the database linking after each counted
 * event. Minigames and photos arrive through signals connected in start(), while missions and
 * videos are counted by direct calls. CounterOf is the single mapping from minigame type to
 * counter, shared by counting and reading. Level, animals, buildings and daily rewards are not
 * stored here but read from other controllers on demand, with 0 when one is absent.
 */
#include "game/economy/KelStatsController.h"

#include "game/animals/KelAnimalController.h"
#include "game/animals/KelPhotoModeController.h"
#include "game/care/KelMinigameController.h"
#include "game/core/MinigameKinds.h"
#include "game/core/KelGameManager.h"
#include "game/economy/KelDailyRewardsController.h"
#include "game/economy/KelStatsControllerDatabaseLinking.h"
#include "game/shelter/KelCageManager.h"

// The callbacks capture this, so their connections are kept in members of the component. A
// controller that is absent at this moment is not connected later, and its events then go
// uncounted.
void KelStatsController::start() {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->minigameController)
        minigameFinished_ = gm->minigameController->RegisterMinigameFinishedEvent([this](MinigameType type) { OnMinigamePlayed(type); });
    if (gm && gm->photoModeController) photoTaken_ = gm->photoModeController->PhotoTakenEvent.connect([this] { OnPhotoTaken(); });
}

// Returns a pointer into counters so that callers can read or increment the same field. Null means
// the kind has no counter, and callers must check for it.
std::int32_t* KelStatsController::CounterOf(MinigameType type) {
    switch (type) {
        case MinigameType::Examine: return &counters.numberOfExamineMinigamesPlayed;
        case MinigameType::Medicine: return &counters.numberOfMedicineMinigamesPlayed;
        case MinigameType::Bandage: return &counters.numberOfBandageMinigamesPlayed;
        case MinigameType::Food: return &counters.numberOfFoodMinigamesPlayed;
        case MinigameType::Water: return &counters.numberOfWaterMinigamesPlayed;
        case MinigameType::Snack: return &counters.numberOfSnackMinigamesPlayed;
        case MinigameType::Clean: return &counters.numberOfCleanMinigamesPlayed;
        case MinigameType::Wash: return &counters.numberOfWashMinigamesPlayed;
        case MinigameType::Walk: return &counters.numberOfWalkMinigamesPlayed;
        case MinigameType::Pet: return &counters.numberOfPetMinigamesPlayed;
        case MinigameType::Ball: return &counters.numberOfBallMinigamesPlayed;
        case MinigameType::BandageStageTwo:
        case MinigameType::Null:
        case MinigameType::Nutriment:
            break;
    }
    return nullptr;
}

// Until the linking has set databaseLinking, changes stay in memory only.
void KelStatsController::Save() {
    if (databaseLinking) databaseLinking->SaveValuesToDatabase(counters);
}

void KelStatsController::OnMissionCompleted() {
    ++counters.numberOfCompletedMissions;
    Save();
}

void KelStatsController::OnMinigamePlayed(MinigameType type) {
    if (std::int32_t* c = CounterOf(type)) ++*c;
    Save();
}

void KelStatsController::IncreaseVideosWatched() {
    ++counters.numberOfVideosWatched;
    Save();
}

void KelStatsController::OnPhotoTaken() {
    ++counters.numberOfPhotosTaken;
    Save();
}

// CounterOf is non-const because it hands out a writable pointer. The cast is acceptable here
// because the value is only read.
int KelStatsController::GetNumberOfMingamesPlayed(MinigameType type) const {
    std::int32_t* c = const_cast<KelStatsController*>(this)->CounterOf(type);
    return c ? *c : 0;
}

// Sums over the MinigameKinds table, so a kind counts only if it is listed there. Listed kinds
// without a counter add 0.
int KelStatsController::GetTotalNumberOfMinigamesPlayed() const {
    int sum = 0;
    for (const MinigameKind& kind : MinigameKinds) sum += GetNumberOfMingamesPlayed(kind.type);
    return sum;
}

int KelStatsController::GetLevel() const {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? static_cast<int>(gm->Level()) : 0;
}

int KelStatsController::GetNumberOfAnimalsInShelter() const {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->animalController ? gm->animalController->GetNumberOfAnimalsInCages() : 0;
}

int KelStatsController::GetNumberOfBuildingsBuilt() const {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->cageManager ? gm->cageManager->NumberOfActiveCages() : 0;
}

// Passes on LastClaimedReward as it stands; no separate tally of claims is kept here.
int KelStatsController::GetNumberOfDailyRewards() const {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->dailyRewardsController ? gm->dailyRewardsController->LastClaimedReward : 0;
}

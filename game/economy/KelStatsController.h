#pragma once
#include <array>
#include <cstdint>

#include "engine/core/signal.h"
#include "engine/scene/object.h"
#include "game/core/MinigameType.h"

class KelStatsControllerDatabaseLinking;

// What the player has done over the whole game: collected missions, care
// minigames per kind, rewarded videos and photos. Saved after every change.
class KelStatsController : public engine::Component {
public:
    // The saved counters, in save order.
    struct Counters {
        std::int32_t numberOfCompletedMissions = 0;
        std::int32_t numberOfExamineMinigamesPlayed = 0;
        std::int32_t numberOfMedicineMinigamesPlayed = 0;
        std::int32_t numberOfBandageMinigamesPlayed = 0;
        std::int32_t numberOfFoodMinigamesPlayed = 0;
        std::int32_t numberOfWaterMinigamesPlayed = 0;
        std::int32_t numberOfSnackMinigamesPlayed = 0;
        std::int32_t numberOfCleanMinigamesPlayed = 0;
        std::int32_t numberOfWashMinigamesPlayed = 0;
        std::int32_t numberOfPetMinigamesPlayed = 0;
        std::int32_t numberOfWalkMinigamesPlayed = 0;
        std::int32_t numberOfBallMinigamesPlayed = 0;
        std::int32_t numberOfVideosWatched = 0;
        std::int32_t numberOfPhotosTaken = 0;
    };
    Counters counters;
    KelStatsControllerDatabaseLinking* databaseLinking = nullptr;

    // Counting: each adds one and saves.
    void OnMissionCompleted();
    // Kinds without a counter (BandageStageTwo, Null, Nutriment) only save.
    void OnMinigamePlayed(MinigameType type);
    void IncreaseVideosWatched();
    void OnPhotoTaken();

    // Reading.
    int GetNumberOfMingamesPlayed(MinigameType type) const;
    int GetTotalNumberOfMinigamesPlayed() const;
    int GetNumberOfMissionsCompleted() const { return counters.numberOfCompletedMissions; }
    int GetNumberOfRewardVideosWatched() const { return counters.numberOfVideosWatched; }
    int NumberOfPhotosTaken() const { return counters.numberOfPhotosTaken; }
    int GetLevel() const;
    int GetNumberOfAnimalsInShelter() const;
    int GetNumberOfBuildingsBuilt() const;
    int GetMaxNumberOfBuildings() const { return 12; }
    int GetNumberOfDailyRewards() const;

    // Assigns the loaded counters without saving.
    void LoadDataFromDatabase(const Counters& loaded) { counters = loaded; }

protected:
    void start() override;

private:
    std::int32_t* CounterOf(MinigameType type);
    void Save();
    engine::ScopedConnection photoTaken_;
    engine::ScopedConnection minigameFinished_;
};

#pragma once
#include <string>

#include "engine/core/math.h"
#include "game/core/MissionType.h"

// One authored mission of a pool; the pool entry also carries its progress.
class KelMission {
public:
    // Stable name of the mission in the save (the display name follows the language).
    std::string id;
    // Prefix of the localization key of the display name.
    std::string nameKey;
    MissionType type = MissionType::NewAnimals;
    int amountToComplete = 1;
    // Gold coins paid on collection.
    int rewardAmount = 0;

    bool IsCompleted = false;
    int CurrentAmount = 0;
    // Where the row showing it has its coin icon; the coin flight starts there.
    engine::Vector2 UIElementPosition{};

    // The localized name: the key with "LESSTHENFIVE" or "FIVEORMORE", "{X}" replaced by the amount.
    std::string Name() const;

    // Back to the start: not completed, no progress.
    void SetActive();
    // Adds progress; true when the mission is (or already was) at its amount.
    bool IncreaseProgress(int amount, bool markForCompletion);
    // Sets the amount reached; with `markForCompletion` it waits for collection, else it is completed.
    void CompleteMission(bool markForCompletion);
    // Collected: completed, and one more completed mission in the statistics.
    void ConfirmMissionCompleted();
    void AddUIElementPosition(engine::Vector2 position) { UIElementPosition = position; }
};

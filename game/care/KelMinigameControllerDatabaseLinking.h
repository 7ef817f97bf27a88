#pragma once
#include <string>
#include <vector>

#include "game/core/KelDatabaseLinking.h"

class KelMinigameController;

// Carries the care-tool catalogue's unlocks and last-used tools between the minigame controller and the save.
class KelMinigameControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* DefaultBroomID = "DefaultBroom";
    static constexpr const char* UnlockedBroomsID = "UnlockedBrooms";
    static constexpr const char* DefaultBallID = "DefaultBall";
    static constexpr const char* UnlockedBallsID = "UnlockedBalls";
    static constexpr const char* DefaultHoseID = "DefaultHose";
    static constexpr const char* UnlockedHosesID = "UnlockedHoses";

    KelMinigameController* minigameController = nullptr;

    KelMinigameControllerDatabaseLinking();
    // Writes the six values in order and requests a save.
    void SaveValuesToDatabase(const std::string& defaultBroom, const std::vector<std::string>& brooms,
                              const std::string& defaultBall, const std::vector<std::string>& balls,
                              const std::string& defaultHose, const std::vector<std::string>& hoses);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

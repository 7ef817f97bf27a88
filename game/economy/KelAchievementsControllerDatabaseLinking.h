#pragma once
#include <string>
#include <vector>

#include "game/core/KelDatabaseLinking.h"

class KelAchievementsController;

// Carries each achievement's progress between the controller and the "Achievements" table.
class KelAchievementsControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* progressValueId = "CurrentProgress";
    KelAchievementsController* achievementsController = nullptr;

    KelAchievementsControllerDatabaseLinking();
    // Writes "CurrentProgress" of every id and requests a save.
    void SaveValuesToDatabase(const std::vector<std::string>& ids, const std::vector<int>& progress);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

#pragma once
#include <string>
#include <vector>

#include "game/core/KelDatabaseLinking.h"

class KelMissionsController;

// Carries the missions' dates, slots, progress and waiting list between the controller and the save.
class KelMissionsControllerDatabaseLinking : public KelDatabaseLinking {
public:
    // The nine saved values.
    struct Values {
        int dailyYear = 0, dailyDay = 0, weeklyYear = 0, weeklyDay = 0;
        std::vector<int> dailySlots, dailyProgress, weeklySlots, weeklyProgress;
        std::vector<std::string> completed;
    };

    KelMissionsController* missionsController = nullptr;

    KelMissionsControllerDatabaseLinking();
    // Writes the nine values and requests a save.
    void SaveValuesToDatabase(const Values& values);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

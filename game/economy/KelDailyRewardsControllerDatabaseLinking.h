#pragma once
#include "game/core/KelDatabaseLinking.h"

class KelDailyRewardsController;

// Carries the last claim's date and the claimed-day count between the daily rewards and the save.
class KelDailyRewardsControllerDatabaseLinking : public KelDatabaseLinking {
public:
    KelDailyRewardsController* dailyRewardsController = nullptr;

    KelDailyRewardsControllerDatabaseLinking();
    // Writes the three values and requests a save.
    void SaveValuesToDatabase(int year, int day, int reward);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

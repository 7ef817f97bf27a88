#pragma once
#include "game/core/KelDatabaseLinking.h"
#include "game/economy/KelStatsController.h"

// Carries the fourteen statistics counters between the controller and the save.
class KelStatsControllerDatabaseLinking : public KelDatabaseLinking {
public:
    KelStatsController* statsController = nullptr;

    KelStatsControllerDatabaseLinking();
    // Writes the counters in save order and requests a save.
    void SaveValuesToDatabase(const KelStatsController::Counters& counters);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

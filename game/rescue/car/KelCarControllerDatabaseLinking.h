#pragma once
#include "game/core/KelDatabaseLinking.h"

class KelCarController;

/// Carries the car level ("ProgressionData" / "CarController" / "CarLevel") between the save and the car.
class KelCarControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* carLevelId = "CarLevel";
    KelCarController* carController = nullptr;

    KelCarControllerDatabaseLinking();
    /// Writes the level and requests a save.
    void Save(int carLevel);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

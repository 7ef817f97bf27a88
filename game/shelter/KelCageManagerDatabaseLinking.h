#pragma once
#include <cstdint>
#include <vector>

#include "game/core/KelDatabaseLinking.h"

class KelCageManager;

// Carries the ids of the built cages between the cage manager and the save.
class KelCageManagerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* enabledCagesValueId = "EnabledCages";

    KelCageManager* cageManager = nullptr;

    KelCageManagerDatabaseLinking();
    // Writes the list and requests a save.
    void SaveValuesToDatabase(const std::vector<std::int32_t>& enabledCages);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

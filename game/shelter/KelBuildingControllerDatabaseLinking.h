#pragma once
#include <string>
#include <vector>

#include "game/core/KelDatabaseLinking.h"

class KelBuildingController;

// Carries the owned amount of every build-menu item between the building
// controller and the "Buildings" table (one entry per item id).
class KelBuildingControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* ownedAmountId = "OwnedAmount";

    KelBuildingController* buildingController = nullptr;

    KelBuildingControllerDatabaseLinking();
    // Writes each pair as Buildings / id / "OwnedAmount" and requests a save.
    void SaveValuesToDatabase(const std::vector<std::string>& ids, const std::vector<int>& ownedAmounts);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

#pragma once
#include <string>
#include <vector>

#include "game/core/KelDatabaseLinking.h"

class KelCageCustomisationController;

// Carries every cage slot's option and the free cage options between the controller and the save.
class KelCageCustomizationDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* slotOptionsId = "SlotOptions";
    static constexpr const char* persistentUnlockedOptionsId = "PersistentUnlockedOptions";

    KelCageCustomisationController* controller = nullptr;

    KelCageCustomizationDatabaseLinking();
    void SaveValuesToDatabase(const std::vector<std::string>& slotOptions, const std::vector<std::string>& unlocked);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

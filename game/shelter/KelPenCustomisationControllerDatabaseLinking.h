#pragma once
#include <string>
#include <vector>

#include "game/core/KelDatabaseLinking.h"

class KelAnimalPenCustomisationController;

// Carries the pen's slot options and free options between the controller and the save.
class KelPenCustomisationControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* slotOptionsId = "SlotOptions";
    static constexpr const char* persistentUnlockedOptionsId = "PersistentUnlockedOptions";

    KelAnimalPenCustomisationController* controller = nullptr;

    KelPenCustomisationControllerDatabaseLinking();
    void SaveValuesToDatabase(const std::vector<std::string>& slotOptions, const std::vector<std::string>& unlocked);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

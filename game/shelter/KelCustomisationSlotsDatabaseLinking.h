#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/core/KelDatabaseController.h"
#include "game/core/KelDatabaseLinking.h"

// What the pen's and the cages' save adapters share: the slot options and the options kept for good,
// read into and written from their customisation controller (complete where the adapter is defined).
template <class Controller>
class KelCustomisationSlotsDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* slotOptionsId = "SlotOptions";
    static constexpr const char* persistentUnlockedOptionsId = "PersistentUnlockedOptions";

    Controller* controller = nullptr;

    // Writes both lists and asks for a save.
    void SaveValuesToDatabase(const std::vector<std::string>& slotOptions, const std::vector<std::string>& unlocked) {
        if (!databaseController) return;
        databaseController->SetData<std::vector<std::string>>(tableID, objectID, slotOptionsId, slotOptions);
        databaseController->SetData<std::vector<std::string>>(tableID, objectID, persistentUnlockedOptionsId, unlocked);
        databaseController->SaveDatabase();
    }

protected:
    KelCustomisationSlotsDatabaseLinking(std::string table, std::string entry)
        : KelDatabaseLinking(std::move(table), std::move(entry)) {}

    // The slot options, and the kept options where the save has them.
    void OnDataLoaded() override {
        using Strings = std::vector<std::string>;
        const Strings slots = databaseController->GetData<Strings>(tableID, objectID, slotOptionsId);
        const Strings unlocked = databaseController->ValueExists<Strings>(tableID, objectID, persistentUnlockedOptionsId)
                                     ? databaseController->GetData<Strings>(tableID, objectID, persistentUnlockedOptionsId)
                                     : Strings{};
        if (controller) controller->LoadDataFromDatabase(slots, unlocked);
    }
};

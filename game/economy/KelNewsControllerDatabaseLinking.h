#pragma once
#include <string>

#include "game/core/KelDatabaseLinking.h"

class KelNewsController;

// Carries "GameVersion" (table "OptionsData", entry "NewsController") between the
// news and the save.
class KelNewsControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* gameVersionValueId = "GameVersion";
    // The news controller on the same object.
    KelNewsController* newsController = nullptr;

    KelNewsControllerDatabaseLinking();
    // Writes the version and requests a save.
    void SaveValuesToDatabase(const std::string& version);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

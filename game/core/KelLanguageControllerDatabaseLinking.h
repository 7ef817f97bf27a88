#pragma once
#include <string>

#include "engine/scene/object.h"
#include "game/core/KelDatabaseLinking.h"

class KelLanguageController;

// Carries the chosen language between the language controller and the save.
class KelLanguageControllerDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* languageID = "Language";

    KelLanguageController* languageController = nullptr;

    KelLanguageControllerDatabaseLinking();
    // Writes the language; the file follows with the next save anyone requests.
    void SaveValuesToDatabase(const std::string& language);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

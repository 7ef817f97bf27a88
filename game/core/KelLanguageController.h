#pragma once
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/KelLanguage.h"

class KelLanguageControllerDatabaseLinking;

// Loads the localization table, starts in the device's language and keeps the
// player's choice among the offered languages in the save.
class KelLanguageController : public engine::Component {
public:
    static constexpr const char* LocalizationTableName = "KelLocalization";

    std::vector<KelLanguage> availableLanguages;
    int selectedLanguage = 0;
    KelLanguageControllerDatabaseLinking* databaseLink = nullptr;

    KelLanguageController();

    // Makes `language` current and saves it; an empty (absent) name is ignored, a name
    // outside the offered languages is refused (logged).
    void SetLocalization(const std::string& language);
    // Steps through the languages, wrapping; applies and returns the native name.
    std::string CycleLocalization(int step);
    // The table name of the language the device language selects at start.
    static std::string StartLanguageFor(const std::string& deviceLanguage);

protected:
    void awake() override;
};

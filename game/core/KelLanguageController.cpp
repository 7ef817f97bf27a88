/*
 * Keeps the engine's current language, the selected index and the save in step. On awake the
 * localization table is loaded and the device's language is applied without being saved. Later
 * choices, whether stepped through by the player or read from the save by the database link, go
 * through SetLocalization, which checks the name, applies it and passes it to the link.
 * selectedLanguage is an index into availableLanguages, so the order of that list is also the
 * stepping order.
 */
#include "game/core/KelLanguageController.h"

#include "engine/core/log.h"
#include "engine/ui/localization.h"
#include "game/core/KelLanguageControllerDatabaseLinking.h"

KelLanguageController::KelLanguageController()
    : availableLanguages{{"English", "English"},
                         {"German", "DEUTSCHE"},
                         {"Polish", "POLSKI"},
                         {"Japanese", "日本語"},
                         {"Russian", "Русский"},
                         {"Portuguese", "Português"},
                         {"Indonesian", "Bahasa Indonesia"},
                         {"Turkish", "Türkçe"},
                         {"French", "Français"},
                         {"Italian", "Italiano"},
                         {"Korean", "한국어"},
                         {"Spanish", "Español"},
                         {"Chinese", "中文"},
                         {"Ukrainian", "Українська"}} {}

// The match is exact. This list is separate from availableLanguages, so a newly offered language
// starts on matching devices only once it is added here too.
std::string KelLanguageController::StartLanguageFor(const std::string& device) {
    // Spanish, Chinese and Ukrainian devices start in English too.
    static const char* const started[] = {"French", "German",  "Indonesian", "Italian", "Japanese",
                                          "Korean", "Polish",  "Portuguese", "Russian", "Turkish"};
    for (const char* name : started)
        if (device == name) return name;
    return "English";
}

void KelLanguageController::awake() {
    databaseLink = getComponent<KelLanguageControllerDatabaseLinking>();
    engine::Localization::load(LocalizationTableName);
    const std::string start = StartLanguageFor(engine::Localization::deviceLanguage());
    // Applied directly instead of through SetLocalization, which would pass the device's language
    // to the save link as if the player had chosen it.
    engine::Localization::setCurrentLanguage(start);
    for (std::size_t i = 0; i < availableLanguages.size(); ++i)
        if (availableLanguages[i].localizationManagerName == start) selectedLanguage = static_cast<int>(i);
}

void KelLanguageController::SetLocalization(const std::string& language) {
    if (language.empty()) return;
    // A name the game does not offer reaches neither the table nor the save.
    int index = -1;
    for (std::size_t i = 0; i < availableLanguages.size(); ++i)
        if (availableLanguages[i].localizationManagerName == language) index = static_cast<int>(i);
    if (index < 0) {
        engine::Log::warning("Unknown language refused: " + language);
        return;
    }
    engine::Localization::setCurrentLanguage(language);
    // When the name comes from the save, this moves the index off the device's language, so the
    // next step starts from the restored one.
    selectedLanguage = index;
    if (databaseLink) databaseLink->SaveValuesToDatabase(language);
}

std::string KelLanguageController::CycleLocalization(int step) {
    const int count = static_cast<int>(availableLanguages.size());
    if (count == 0) return "";
    // In C++ the remainder of a negative number is negative, so count is added before the second
    // %. With 14 languages, index 0 and step -1: -1 % 14 = -1, plus 14 is 13, the last entry. Step
    // 0 keeps the index but still reapplies and passes on the language.
    selectedLanguage = ((selectedLanguage + step) % count + count) % count;
    const KelLanguage& language = availableLanguages[static_cast<std::size_t>(selectedLanguage)];
    SetLocalization(language.localizationManagerName);
    return language.displayNativeName;
}

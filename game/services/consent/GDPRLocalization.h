#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::GDPR {

// The consent screen's texts from their CSV table: a header of language names, then one line per key with its
// text in each language. "{GAME_NAME}" is filled in; a language missing from the table, or an empty cell, falls
// back to English.
class GDPRLocalization {
public:
    struct LocalizedString {
        std::string StringKey;
        std::map<std::string, std::string> LocalizedValues;
    };

    explicit GDPRLocalization(bool enableDebugMessages) : _areDebugMessagesEnabled(enableDebugMessages) {}

    // `localizationCsv` none: an error diagnostic and nothing loaded.
    void LoadLocalization(const std::optional<std::string>& localizationCsv, const std::string& gameName);
    // The text in the device language (the game's language), else in English; empty for a key not in the table.
    std::string GetLocalizedString(const std::string& stringKey) const;
    const std::vector<std::string>& AvailableLanguages() const { return _avaliableLocalizationLanguages; }

    // One line's cells: a "," ends a cell only outside double quotes; an empty last cell is dropped.
    static std::vector<std::string> SplitCells(const std::string& line);
    // A cell as the table means it: the game name filled in, surrounding quotes and blanks taken off.
    static std::string CorrectCell(std::string cell, const std::string& gameName);
    // The language asked for; empty: the game's current language.
    std::string deviceLanguage;

private:
    void Diagnostic(bool error, const std::string& message) const;

    std::vector<LocalizedString> _localizedStrings;
    std::vector<std::string> _avaliableLocalizationLanguages;
    bool _areDebugMessagesEnabled = false;
};

}  // namespace Corvane::GDPR

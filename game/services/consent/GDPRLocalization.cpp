/*
 * Loads a CSV of consent texts into one entry per key, with a value for each language, and looks
 * texts up by key. The first row names the languages and later rows are matched to it by column
 * position. LoadLocalization has to run before GetLocalizedString can find anything, and each load
 * replaces the previous one. Problems are reported only when debug messages are enabled.
 */
#include "game/services/consent/GDPRLocalization.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/ui/localization.h"

namespace Corvane::GDPR {

namespace {
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // A string of nothing but blanks has no first character to keep, so it becomes empty.
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
}  // namespace

void GDPRLocalization::Diagnostic(bool error, const std::string& message) const {
    if (!_areDebugMessagesEnabled) return;
    if (error)
        engine::Log::error(message);
    else
        engine::Log::warning(message);
}

std::vector<std::string> GDPRLocalization::SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (char c : line) {
        // A comma splits only when the cell so far holds an even number of quotes. In a,"b,c",d
        // the second comma follows one quote and stays, which gives three cells: a, "b,c" and d.
        if (c == ',' && std::count(cell.begin(), cell.end(), '"') % 2 == 0) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // An empty last cell is not added, so "key,x," yields two cells. LoadLocalization fills such
    // gaps with empty strings.
    if (!cell.empty()) cells.push_back(cell);
    return cells;
}

std::string GDPRLocalization::CorrectCell(std::string cell, const std::string& gameName) {
    if (cell.empty()) return cell;
    static const std::string placeholder = "{GAME_NAME}";
    // The search resumes after the inserted name, so a name that itself contains the placeholder
    // cannot make the loop endless.
    for (auto at = cell.find(placeholder); at != std::string::npos; at = cell.find(placeholder, at + gameName.size()))
        cell.replace(at, placeholder.size(), gameName);
    // The outer quotes become spaces for trim to remove; quotes further inside the cell stay.
    if (!cell.empty() && cell.front() == '"') {
        cell.front() = ' ';
        cell.back() = ' ';
    }
    return trim(cell);
}

void GDPRLocalization::LoadLocalization(const std::optional<std::string>& localizationCsv, const std::string& gameName) {
    // Cleared before the test for a missing CSV, so a failed load leaves no old texts behind.
    _localizedStrings.clear();
    _avaliableLocalizationLanguages.clear();
    if (!localizationCsv) {
        Diagnostic(true, "GDPR: LOCALIZATION CSV IS MISSING!");
        return;
    }
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(*localizationCsv);
    // Rows are split at line breaks before quotes are looked at, so a quoted cell cannot span two
    // lines.
    for (std::string line; std::getline(in, line);) {
        line = trim(line);
        if (line.empty()) continue;
        std::vector<std::string> cells = SplitCells(line);
        for (std::string& c : cells) c = CorrectCell(std::move(c), gameName);
        rows.push_back(std::move(cells));
    }
    if (rows.empty()) return;
    const std::vector<std::string>& header = rows.front();
    for (std::size_t r = 1; r < rows.size(); ++r) {
        LocalizedString s;
        s.StringKey = rows[r].empty() ? std::string() : rows[r][0];
        // Column 0 holds the key, so languages start at 1. With a header of four columns and a row
        // of two cells, the last two languages get empty strings.
        for (std::size_t j = 1; j < header.size(); ++j)
            s.LocalizedValues[header[j]] = j < rows[r].size() ? rows[r][j] : std::string();
        _localizedStrings.push_back(std::move(s));
    }
    for (std::size_t j = 1; j < header.size(); ++j)
        if (!header[j].empty()) _avaliableLocalizationLanguages.push_back(header[j]);
    Diagnostic(false, "GDPR: LOCALIZATION CSV LOADED SUCCESFULLY! (AVALIABLE LANGUAGES: " +
                          std::to_string(_avaliableLocalizationLanguages.size()) + ")");
}

std::string GDPRLocalization::GetLocalizedString(const std::string& stringKey) const {
    // If a key occurs twice, the earlier row wins.
    const auto it = std::find_if(_localizedStrings.begin(), _localizedStrings.end(),
                                 [&](const LocalizedString& s) { return s.StringKey == stringKey; });
    if (it == _localizedStrings.end()) {
        Diagnostic(false, "GDPR: KEY '" + stringKey + "' DOES NOT EXIST!");
        return {};
    }
    const std::string device = deviceLanguage.empty() ? engine::Localization::currentLanguage() : deviceLanguage;
    const bool available = std::find(_avaliableLocalizationLanguages.begin(), _avaliableLocalizationLanguages.end(),
                                     device) != _avaliableLocalizationLanguages.end();
    // A language without a column goes straight to English, with no warning if the English text
    // exists. The warning below is for a chosen language whose text is empty.
    const std::string language = available ? device : "English";
    if (const auto v = it->LocalizedValues.find(language); v != it->LocalizedValues.end() && !v->second.empty())
        return v->second;
    Diagnostic(false, "GDPR: THERE IS NO '" + device + "' LOCALIZATION FOR '" + stringKey +
                          "' KEY. USING ENGLISH INSTEAD.");
    const auto english = it->LocalizedValues.find("English");
    // The English text may itself be empty, so callers can receive an empty string even for a
    // known key.
    return english == it->LocalizedValues.end() ? std::string() : english->second;
}

}  // namespace Corvane::GDPR

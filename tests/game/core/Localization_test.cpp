// The shipped localization table: every language, every text, every placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "engine/ui/localization.h"

namespace {

class LocalizationTable : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Localization::reset();
        engine::Paths::setResourcesPath(LORVALE_BUILTIN_DATA_DIR);
        ASSERT_TRUE(engine::Localization::load());
    }
    void TearDown() override {
        engine::Localization::reset();
        engine::Paths::setResourcesPath({});
    }

    // The key's text in `language` (the table has them all, see NoTextIsMissing).
    static std::string text(const std::string& key, const std::string& language) {
        engine::Localization::setCurrentLanguage(language);
        return engine::Localization::get(key);
    }
};

// The {NAME} placeholders of a text.
std::set<std::string> placeholders(const std::string& text) {
    static const std::regex token(R"(\{[A-Z0-9_]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// True when the text holds nothing but spaces (ASCII, no-break, ideographic).
bool isBlank(std::string text) {
    for (const char* space : {" ", "\t", "\r", "\n", "\xC2\xA0", "\xE3\x80\x80"})
        for (auto at = text.find(space); at != std::string::npos; at = text.find(space))
            text.erase(at, std::char_traits<char>::length(space));
    return text.empty();
}

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

TEST_F(LocalizationTable, HasTheFourteenLanguagesInOrder) {
    EXPECT_EQ(engine::Localization::tableName(), "KelLocalization");
    const std::vector<std::string> expected{"English",    "German",  "Polish", "Japanese", "Russian",
                                            "Portuguese", "Indonesian", "Turkish", "French",  "Italian",
                                            "Korean",     "Spanish", "Chinese", "Ukrainian"};
    EXPECT_EQ(engine::Localization::languages(), expected);
}

// A key written twice reads as its last text only, so an edit to the first would never show.
TEST_F(LocalizationTable, EachKeyIsWrittenOnce) {
    std::ifstream in(std::filesystem::path(LORVALE_BUILTIN_DATA_DIR) / "KelLocalization.json");
    ASSERT_TRUE(in);
    std::map<std::string, int> written;
    const nlohmann::json table = nlohmann::json::parse(in, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 2) ++written[parsed.get<std::string>()];
        return true;
    });
    ASSERT_TRUE(table.contains("entries"));
    for (const auto& [key, times] : written) EXPECT_EQ(times, 1) << key;
}

TEST_F(LocalizationTable, NoTextIsMissing) {
    ASSERT_FALSE(engine::Localization::keys().empty());
    const auto missing = engine::Localization::missingTranslations();
    for (const auto& hole : missing) ADD_FAILURE() << "(" << hole.key << ", " << hole.language << ")";
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts missing";
}

TEST_F(LocalizationTable, EveryTextIsNonBlankWithoutOuterSpaces) {
    for (const auto& key : engine::Localization::keys()) {
        for (const auto& language : engine::Localization::languages()) {
            const std::string t = text(key, language);
            EXPECT_FALSE(isBlank(t)) << key << " in " << language;
            if (t.empty()) continue;
            EXPECT_FALSE(isAsciiSpace(t.front()) || isAsciiSpace(t.back()))
                << key << " in " << language << ": '" << t << "'";
        }
    }
}

TEST_F(LocalizationTable, TranslationsKeepTheEnglishPlaceholders) {
    int withAnimalName = 0;
    for (const auto& key : engine::Localization::keys()) {
        const auto english = placeholders(text(key, engine::Localization::fallbackLanguage));
        withAnimalName += english.count("{ANIMAL_NAME}") ? 1 : 0;
        for (const auto& language : engine::Localization::languages()) {
            const std::string t = text(key, language);
            EXPECT_EQ(placeholders(t), english) << key << " in " << language << ": " << t;
        }
    }
    EXPECT_GT(withAnimalName, 0) << "no English text names {ANIMAL_NAME}";
}

// Texts that look like localization keys: "UI.OK", "Species.Cat.Plural", "TUTORIAL.MAIN_DONE_TITLE",
// "UI_FPP_WALK". Canvas names ("UI_ShelterMenu") are not keys.
const std::regex& keyPattern() {
    static const std::regex pattern(R"((?:UI|TUTORIAL|Species|MISSION|TOOL)\.[A-Za-z0-9_.]+|UI_FPP_[A-Z_]+)");
    return pattern;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every key-like string value of a data file, with where it was found.
void collectDataKeys(const nlohmann::json& value, const std::string& where, std::map<std::string, std::string>& out) {
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (std::regex_match(s, keyPattern())) out.emplace(s, where);
    } else if (value.is_structured()) {
        for (const auto& item : value) collectDataKeys(item, where, out);
    }
}

// The texts between two double quotes with neither a quote nor a backslash between them, as a
// search for "([^"\\]*)" finds them. A hand loop: the standard regex recurses once a character and
// runs out of stack on a long stretch between quotes in a sanitized build.
std::vector<std::string> plainStringLiterals(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t open = text.find('"'); open != std::string::npos;) {
        const std::size_t stop = text.find_first_of("\"\\", open + 1);
        if (stop == std::string::npos) break;
        if (text[stop] == '"') {
            found.push_back(text.substr(open + 1, stop - open - 1));
            open = text.find('"', stop + 1);
        } else {
            open = text.find('"', open + 1);
        }
    }
    return found;
}

// A mission's name key is a stem: the missions screen adds "LESSTHENFIVE" or "FIVEORMORE" to it.
bool presentInEveryLanguage(const std::string& key) {
    if (engine::Localization::has(key)) return true;
    return key.rfind("MISSION.", 0) == 0 && engine::Localization::has(key + "LESSTHENFIVE") &&
           engine::Localization::has(key + "FIVEORMORE");
}

TEST_F(LocalizationTable, EveryKeyTheDataAndTheCodeUseExists) {
    namespace fs = std::filesystem;
    const fs::path data = LORVALE_BUILTIN_DATA_DIR;
    std::map<std::string, std::string> used;  // key -> the file naming it
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().extension() != ".json" || entry.path().stem() == "KelLocalization") continue;
        const auto json = nlohmann::json::parse(readFile(entry.path()), nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << entry.path();
        collectDataKeys(json, entry.path().filename().string(), used);
    }
    const std::size_t fromData = used.size();
    for (const char* folder : {"game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(data.parent_path() / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            for (const std::string& s : plainStringLiterals(readFile(entry.path())))
                if (std::regex_match(s, keyPattern()))
                    used.emplace(s, fs::relative(entry.path(), data.parent_path()).string());
        }
    }
    EXPECT_GT(fromData, 50u) << "the data name too few keys: the scan is broken";
    EXPECT_GT(used.size(), fromData) << "the code names no key: the scan is broken";
    for (const auto& [key, where] : used)
        EXPECT_TRUE(presentInEveryLanguage(key)) << key << " (named in " << where << ") is not in the table";
}

}  // namespace

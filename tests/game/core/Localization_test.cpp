// The shipped localization table: every language, every text, every placeholder.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/localization.h"
#include "engine/paths.h"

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

}  // namespace

/*
 * Tests the Localization table, its change notifications, the LocalizedText component and the
 * mapping from locale to language, and finally QualitySettings. Localization is static state, so
 * both fixtures reset it before and after each test. Small JSON tables are written to a temporary
 * folder set as the resources path; load() swaps the table and notifies listeners, and get() looks
 * in the current language, then in English, then returns the key itself.
 */
#include "engine/ui/localization.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/quality.h"
#include "engine/ui/ui_graphics.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/temp_folder.h"

using namespace engine;

namespace {

// A small table with holes: "Fruit" lacks French (empty), "Bee" has English
// only, "Sea" lacks English.
constexpr const char* kTestTable = R"({
  "languages": ["English", "German", "French"],
  "entries": {
    "Fruit": {"English": "Apple", "German": "Apfel", "French": ""},
    "Bee":   {"English": "Bee"},
    "Sea":   {"German": "Meer"}
  }
})";

class LocalizationTest : public enginetest::EngineTest {
protected:
    // Broken.json ends inside an array, so it exists but cannot be parsed. That is a different
    // failure from a file that is absent.
    void SetUp() override {
        EngineTest::SetUp();
        Localization::reset();
        ASSERT_TRUE(writeFileAtomic(folder / "Test.json", kTestTable));
        ASSERT_TRUE(writeFileAtomic(folder / "Broken.json", R"({"languages": ["English"], "entries": [)"));
        Paths::setResourcesPath(folder.path());
    }
    // The path is cleared while the folder still exists, since the fixture's members are destroyed
    // only after TearDown.
    void TearDown() override {
        Paths::setResourcesPath({});
        EngineTest::TearDown();
        Localization::reset();
    }
    // The test framework builds a new fixture for each test, so tables written by one test are not
    // seen by another.
    enginetest::TempFolder folder;
};

TEST_F(LocalizationTest, BuiltInTableHasEveryLanguageAndText) {
    // With no resources path set, load() without a name takes the built-in table and not the files
    // in the folder.
    Paths::setResourcesPath({});
    ASSERT_TRUE(Localization::load());
    EXPECT_EQ(Localization::tableName(), "KelLocalization");
    const std::vector<std::string> expected{"English", "German",  "Polish", "Japanese", "Russian",
                                            "Portuguese", "Indonesian", "Turkish", "French", "Italian",
                                            "Korean", "Spanish", "Chinese", "Ukrainian"};
    EXPECT_EQ(Localization::languages(), expected);
    // Reports one failure for each hole, so a single run names all the gaps.
    for (const auto& hole : Localization::missingTranslations())
        ADD_FAILURE() << "no " << hole.language << " text for " << hole.key;
    for (const char* key : {"UI.OK", "UI.LEVEL", "UI.HIGH", "UI.LOW"}) EXPECT_TRUE(Localization::has(key)) << key;
    Localization::setCurrentLanguage("French");
    EXPECT_EQ(Localization::get("UI.LEVEL"), "Niveau");
}

TEST_F(LocalizationTest, LookupFallsBackToEnglishThenToTheKey) {
    ASSERT_TRUE(Localization::load("Test"));
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    } cases[] = {
        {"German", "Fruit", "Apfel"},   {"French", "Fruit", "Apple"},  // empty text
        {"German", "Bee", "Bee"},       // missing text
        {"Klingon", "Fruit", "Apple"},  // language not in the table
        {"German", "Sea", "Meer"},      {"French", "Sea", "Sea"},      // no English either
        {"English", "Nope", "Nope"},    {"German", "", ""},            // unknown keys
    };
    for (const auto& c : cases) {
        Localization::setCurrentLanguage(c.language);
        // The chosen language is kept even when the table lacks it: "Klingon" stays current while
        // its texts come from English.
        EXPECT_EQ(Localization::currentLanguage(), c.language);
        EXPECT_EQ(Localization::get(c.key), c.text) << c.language << " " << c.key;
    }
    EXPECT_TRUE(Localization::has("Bee"));
    // Keys are matched with their case.
    EXPECT_FALSE(Localization::has("bee"));
}

TEST_F(LocalizationTest, MissingTranslationsListsEveryHole) {
    ASSERT_TRUE(Localization::load("Test"));
    // The order is part of the check: entries as they stand in the file and, within an entry,
    // languages as the table lists them. An empty text counts as a hole just as an absent one
    // does, which is why Fruit appears for French.
    const std::vector<MissingTranslation> expected{
        {"Fruit", "French"}, {"Bee", "German"}, {"Bee", "French"}, {"Sea", "English"}, {"Sea", "French"}};
    EXPECT_EQ(Localization::missingTranslations(), expected);
}

TEST_F(LocalizationTest, FailedLoadKeepsTheTable) {
    ASSERT_TRUE(Localization::load("Test"));
    LogCapture log;
    EXPECT_FALSE(Localization::load("Broken"));
    EXPECT_FALSE(Localization::load("Absent"));
    // One error for the file that does not parse and one for the file that does not exist. The new
    // table must be complete before it replaces the old one, or a failed load would leave no
    // texts.
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_EQ(Localization::tableName(), "Test");
    EXPECT_EQ(Localization::get("Fruit"), "Apple");
}

TEST_F(LocalizationTest, TextsAreTheSameWhetherTheLanguageIsChosenBeforeOrAfterTheLoad) {
    struct Case {
        const char* language;
        const char* fruit;
        const char* sea;
    } cases[] = {{"English", "Apple", "Sea"}, {"German", "Apfel", "Meer"}, {"French", "Apple", "Sea"}};
    for (const auto& c : cases) {
        for (const bool before : {true, false}) {
            Localization::reset();
            // When the language is set here, the second call below changes nothing, so the load
            // itself must have picked up that language's texts. Otherwise the load runs under the
            // language left by reset() and the later change must fetch them.
            if (before) Localization::setCurrentLanguage(c.language);
            ASSERT_TRUE(Localization::load("Test"));
            Localization::setCurrentLanguage(c.language);
            EXPECT_EQ(Localization::get("Fruit"), c.fruit) << c.language << (before ? " before" : " after");
            EXPECT_EQ(Localization::get("Sea"), c.sea) << c.language << (before ? " before" : " after");
        }
    }
    // A new table replaces the texts of every language read from the old one.
    ASSERT_TRUE(writeFileAtomic(folder / "Other.json",
                                R"({"languages": ["English", "German"], "entries": {"Fruit": {"English": "Pear"}}})"));
    // French is still current from the last case and is not in this table, so Fruit comes from
    // English. Sea went away with the old table and yields its key.
    ASSERT_TRUE(Localization::load("Other"));
    EXPECT_EQ(Localization::get("Fruit"), "Pear");
    EXPECT_EQ(Localization::get("Sea"), "Sea");
    EXPECT_TRUE(Localization::missingTranslations() == (std::vector<MissingTranslation>{{"Fruit", "German"}}));
}

TEST_F(LocalizationTest, OddEntriesAreSkippedWithAWarningOnce) {
    // The "extra" object holds members named like the real ones, to show that only those at the
    // top level are read.
    ASSERT_TRUE(writeFileAtomic(folder / "Odd.json", R"({
      "extra": {"languages": 1, "entries": []},
      "languages": ["English", 3, "", "German", "English"],
      "entries": {
        "Loose": "text",
        "Bee": {"English": 5, "German": "Biene"},
        "Sea": {"English": "Sea", "German": ["Meer"], "French": {"x": "y"}}
      }
    })"));
    LogCapture log;
    ASSERT_TRUE(Localization::load("Odd"));
    // The six are the number and the empty name among the languages, the entry Loose, Bee's
    // English, Sea's German and Sea's French. French is warned about although the table does not
    // list it, while the repeated English is dropped without a warning.
    EXPECT_EQ(log.count(LogLevel::Warning), 6) << "two languages, one entry and three texts";
    EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"English", "German"}));
    // Loose stays a key although its value gave no texts, so it takes part in the count of holes
    // below.
    EXPECT_EQ(Localization::keys(), (std::vector<std::string>{"Loose", "Bee", "Sea"}));
    Localization::setCurrentLanguage("German");
    EXPECT_EQ(Localization::get("Bee"), "Biene");
    EXPECT_EQ(Localization::get("Sea"), "Sea");
    EXPECT_EQ(Localization::get("Loose"), "Loose");
    // Loose lacks both languages, Bee lacks English and Sea lacks German, which makes four. French
    // is not a language of this table and adds none.
    EXPECT_EQ(Localization::missingTranslations().size(), 4u);
    EXPECT_EQ(log.count(LogLevel::Warning), 6) << "reading another language warns no more";
    ASSERT_TRUE(writeFileAtomic(folder / "Flat.json", R"({"languages": "English", "entries": {}})"));
    // A wrong element in the list is skipped, but a "languages" that is not a list at all refuses
    // the whole table and keeps the one before.
    EXPECT_FALSE(Localization::load("Flat"));
    EXPECT_EQ(Localization::tableName(), "Odd");
}

TEST_F(LocalizationTest, ListenersHearChangesUntilRemoved) {
    int once = 0, heard = 0, later = 0;
    // Declared before the callbacks so that the first can capture both by reference. victim is
    // connected only later, but before any notification runs.
    Connection remover, victim;
    remover = Localization::onLanguageChanged([&] {
        ++once;
        // A listener may drop itself while it is running, so the notification must cope with its
        // list changing under it.
        remover.disconnect();
        victim.disconnect();  // before its turn in this notification
    });
    victim = Localization::onLanguageChanged([&] { ++heard; });
    Localization::setCurrentLanguage("German");
    EXPECT_EQ(once, 1);
    EXPECT_EQ(heard, 0);

    // The callback refers to a local counter, so the connection must end with this scope; later
    // resets or changes could otherwise call into a dead variable.
    const ScopedConnection stays = Localization::onLanguageChanged([&] { ++later; });
    Localization::setCurrentLanguage("German");  // unchanged: no notification
    EXPECT_EQ(later, 0);
    ASSERT_TRUE(Localization::load("Test"));     // a new table is a change too
    Localization::setCurrentLanguage("French");
    // One call for the new table and one for the change to French. Setting German again added
    // none.
    EXPECT_EQ(later, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(heard, 0);
}

TEST_F(LocalizationTest, AListenerThatThrowsIsLoggedAndTheOthersStillHear) {
    int heard = 0;
    LogCapture log;
    // Connected first, so the second listener is reached only if the notification goes on after
    // the exception.
    const ScopedConnection throws = Localization::onLanguageChanged([] { throw std::runtime_error("broken label"); });
    const ScopedConnection after = Localization::onLanguageChanged([&] { ++heard; });
    Localization::setCurrentLanguage("German");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(LocalizationTest, LocalizedTextFollowsTheLanguage) {
    ASSERT_TRUE(Localization::load("Test"));
    GameObject* o = GameObject::create("Title");
    // The label is added before the LocalizedText, which can then fill it at once. The other order
    // is tried further down.
    auto* label = o->addComponent<TextLabel>();
    auto* text = o->addComponent<LocalizedText>("Fruit");
    EXPECT_EQ(label->text(), "Apple");
    Localization::setCurrentLanguage("German");
    EXPECT_EQ(label->text(), "Apfel");
    text->setKey("Sea");
    EXPECT_EQ(label->text(), "Meer");

    // A disabled text misses language changes, so enabling it has to refresh the label. Sea has no
    // English text, which is why the label then shows the key.
    text->setEnabled(false);
    Localization::setCurrentLanguage("English");
    EXPECT_EQ(label->text(), "Meer") << "disabled: not updated";
    text->setEnabled(true);
    EXPECT_EQ(label->text(), "Sea");

    // Label added after the text: filled on the first frame.
    GameObject* late = GameObject::create("Late");
    late->addComponent<LocalizedText>("Bee");
    auto* lateLabel = late->addComponent<TextLabel>();
    frames(1);
    EXPECT_EQ(lateLabel->text(), "Bee");

    // Destroying the object must end its subscription, or the next change would call into a
    // component that is gone.
    GameObject::destroyImmediate(o);
    Localization::setCurrentLanguage("German");  // the destroyed text no longer listens
    // Bee has no German text, so the label keeps the English one.
    EXPECT_EQ(lateLabel->text(), "Bee");
}

// The environment belongs to the whole process, so the locale variables are saved before each test
// and restored after it. Without that, the values set here would reach tests that run later.
class DeviceLanguageTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* v : kVariables) {
            // getenv returns null for an unset variable, which is kept apart from an empty one so
            // that it is restored as unset. The value is copied because a later setenv may
            // invalidate the pointer.
            const char* value = std::getenv(v);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        Localization::reset();
    }
    void TearDown() override {
        // Entry i of saved_ belongs to entry i of kVariables, since SetUp fills them in the same
        // order.
        for (std::size_t i = 0; i < saved_.size(); ++i) set(kVariables[i], saved_[i]);
        Localization::reset();
    }
    static void set(const char* variable, const std::optional<std::string>& value) {
        if (value)
            setenv(variable, value->c_str(), 1);
        else
            unsetenv(variable);
    }
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(DeviceLanguageTest, LocaleValuesNameTheirLanguage) {
    // The part before the first separator decides, whatever its case: FR_fr is French. Full names
    // such as German_Germany.1252 work too. The code must match whole, so "frx" is not taken for
    // "fr", and unknown codes give English. nb_NO shows that the answer need not be a language of
    // the built-in table.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "French"},      {"de_DE", "German"},           {"de_AT.UTF-8@euro", "German"},
        {"pl_PL.UTF-8", "Polish"},      {"ja_JP.eucJP", "Japanese"},   {"ru_RU.KOI8-R", "Russian"},
        {"pt_BR.UTF-8", "Portuguese"},  {"pt-PT", "Portuguese"},       {"id_ID", "Indonesian"},
        {"in_ID", "Indonesian"},        {"tr_TR.UTF-8", "Turkish"},    {"it", "Italian"},
        {"ko_KR.EUC-KR", "Korean"},     {"es_MX.UTF-8", "Spanish"},    {"zh_CN.GB18030", "Chinese"},
        {"uk_UA.UTF-8", "Ukrainian"},   {"FR_fr", "French"},           {"German_Germany.1252", "German"},
        {"nb_NO.UTF-8", "Norwegian"},   {"en_GB.UTF-8", "English"},    {"C", "English"},
        {"C.UTF-8", "English"},         {"POSIX", "English"},          {"", "English"},
        {"xx_YY.UTF-8", "English"},     {"frx_FR", "English"},         {".UTF-8", "English"},
    };
    for (auto [locale, language] : cases) EXPECT_EQ(Localization::languageFromLocale(locale), language) << locale;
}

TEST_F(DeviceLanguageTest, EnvironmentOrderAndOverride) {
    using V = std::optional<std::string>;
    // The variables are asked in the order of these fields, and the first one with a value wins:
    // with LC_ALL empty, pl_PL in LC_MESSAGES beats de_DE in LANG.
    struct Case {
        V lcAll, lcMessages, lang;
        const char* language;
    } cases[] = {
        {V("it_IT.UTF-8"), V("fr_FR"), V("de_DE"), "Italian"},
        {V(""), V("pl_PL"), V("de_DE"), "Polish"},  // empty values are skipped
        {std::nullopt, std::nullopt, V("tr_TR.UTF-8"), "Turkish"},
        {std::nullopt, std::nullopt, V("C"), "English"},
        {std::nullopt, std::nullopt, std::nullopt, "English"},
    };
    for (const auto& c : cases) {
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        EXPECT_EQ(Localization::deviceLanguage(), c.language) << c.language;
    }
    set("LANG", V("fr_FR.UTF-8"));
    // The last case left LC_ALL and LC_MESSAGES unset, so LANG alone stands for the environment
    // here. The override hides it until it is cleared, and then French shows through.
    Localization::setDeviceLanguage("Korean");
    EXPECT_EQ(Localization::deviceLanguage(), "Korean");
    Localization::setDeviceLanguage("");
    EXPECT_EQ(Localization::deviceLanguage(), "French");
}

TEST(QualitySettingsTest, LevelStaysWithinTheNames) {
    // The settings are static, so the test starts from a reset and also ends with one.
    QualitySettings::reset();
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"High", "Low"}));
    // With two names the valid levels are 0 and 1, so 2 becomes 1 and -3 becomes 0.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {-3, 0}, {0, 0}};
    for (auto [asked, got] : cases) {
        QualitySettings::setLevel(asked);
        EXPECT_EQ(QualitySettings::level(), got) << asked;
    }
    QualitySettings::setLevel(1);
    EXPECT_EQ(QualitySettings::levelName(), "Low");
    // The level is 1 at this point, which a list of one name no longer allows.
    QualitySettings::setNames({"Only"});
    EXPECT_EQ(QualitySettings::level(), 0) << "re-clamped to the shorter list";
    // With no names there would be no valid level, so the list keeps its one name.
    QualitySettings::setNames({});
    EXPECT_EQ(QualitySettings::names().size(), 1u) << "an empty list is refused";

    QualitySettings::setRenderPipeline("LowQualityPipeline");
    EXPECT_EQ(QualitySettings::renderPipeline(), "LowQualityPipeline");
    QualitySettings::reset();
    EXPECT_EQ(QualitySettings::level(), 0);
    EXPECT_EQ(QualitySettings::renderPipeline(), "");
    EXPECT_EQ(QualitySettings::names().size(), 2u);
}

}  // namespace

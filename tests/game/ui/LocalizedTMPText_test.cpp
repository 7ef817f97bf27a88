/*
 * Checks the component that writes a translated text into a label. A small table is written to a
 * temporary folder and loaded through the resources path, so the expected words depend on nothing
 * else. The text is built as prefix, translated entry and suffix, with one placeholder that may be
 * replaced. It is written on the component's first frame, on each direct call to localize, and
 * again when the language changes.
 */
#include "game/ui/LocalizedTMPText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "WidgetFixture.h"
#include "engine/core/paths.h"

namespace {

using _SCRIPTS::Qiv::LocalizedTMPText;

constexpr const char* kTable = R"({
  "languages": ["English", "German"],
  "entries": {
    "UI.LEVEL": {"English": "Level", "German": "Stufe"},
    "UI.GREETING": {"English": "Hello {name}!", "German": "Hallo {name}!"},
    "UI.TWICE": {"English": "{n} and {n}", "German": "{n} und {n}"},
    "ANIMAL.CAT": {"English": "cat", "German": "Katze"}
  }
})";

class LocalizedTMPTextTest : public widgettest::WidgetTest {
protected:
    // The random part of the folder name keeps test processes that run at the same time out of
    // each other's files. The resources path must be set before the load, which finds the table by
    // its name without the extension.
    void SetUp() override {
        WidgetTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("lorvale-loc-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Table.json") << kTable;
        engine::Paths::setResourcesPath(folder);
        ASSERT_TRUE(engine::Localization::load("Table"));
    }
    // The path is cleared before the folder behind it goes. Passing an error code to the removal
    // keeps a file that cannot be deleted from throwing.
    void TearDown() override {
        engine::Paths::setResourcesPath({});
        WidgetTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The label is added before the localized text, so it already exists when that component looks
    // for one. Each call points `label` at the newest label.
    LocalizedTMPText* make(engine::GameObject* object = nullptr) {
        if (!object) object = engine::GameObject::create("Label");
        label = object->addComponent<engine::TextLabel>();
        label->setText("old");
        return object->addComponent<LocalizedTMPText>();
    }

    std::filesystem::path folder;
    engine::TextLabel* label = nullptr;
};

TEST_F(LocalizedTMPTextTest, ComposesPrefixTextAndSuffixWithOneReplacement) {
    struct Case {
        const char *prefix, *key, *suffix, *replaceKey, *replaceValue;
        bool translate;
        const char* expected;
    };
    // The replacement value is translated only when asked, so ANIMAL.CAT comes out either as cat
    // or as it stands. Replaced text is not searched again: putting {n}{n} in place of {n} would
    // otherwise never end. A key that is not in the table is shown itself.
    const Case cases[] = {
        {"", "UI.LEVEL", " 5", "", "", false, "Level 5"},
        {">", "UI.GREETING", "<", "{name}", "Rex", false, ">Hello Rex!<"},
        {"", "UI.GREETING", "", "{name}", "ANIMAL.CAT", true, "Hello cat!"},
        {"", "UI.GREETING", "", "{name}", "ANIMAL.CAT", false, "Hello ANIMAL.CAT!"},
        {"", "UI.GREETING", "", "{name}", " \t", false, "Hello {name}!"},  // blank value: no replacement
        {"", "UI.GREETING", "", "  ", "Rex", false, "Hello {name}!"},
        {"", "UI.TWICE", "", "{n}", "{n}{n}", false, "{n}{n} and {n}{n}"},  // replaced once, not again
        {"", " ", "x", "", "", false, "old"},                             // blank key: left alone
        {"", "NOT.A.KEY", "", "", "", false, "NOT.A.KEY"},
    };
    LocalizedTMPText* text = make();
    frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case starts from the same known text. That is how the blank key can be seen to
        // leave the label untouched, rather than empty it.
        label->setText("old");
        text->Prefix = c.prefix;
        text->LocalizationKey = c.key;
        text->Suffix = c.suffix;
        text->ReplaceKey = c.replaceKey;
        text->ReplaceValue = c.replaceValue;
        text->TranslateReplaceValue = c.translate;
        text->Localize();
        EXPECT_EQ(label->text(), c.expected);
    }
}

TEST_F(LocalizedTMPTextTest, FillsOnItsFirstFrameAndFollowsTheLanguageUntilDestroyed) {
    LocalizedTMPText* text = make();
    text->LocalizationKey = "UI.LEVEL";
    text->Suffix = " 3";
    EXPECT_EQ(label->text(), "old");
    frames(1);
    EXPECT_EQ(label->text(), "Level 3");
    engine::Localization::setCurrentLanguage("German");
    // No frame runs between the change of language and this check, so the label is rewritten
    // during the change itself.
    EXPECT_EQ(label->text(), "Stufe 3");

    // The frame lets the destruction take place. A listener still registered after that would
    // write to an object that is gone, so coming through the next change of language is the whole
    // check.
    engine::Destroy(&text->gameObject());
    frames(1);
    engine::Localization::setCurrentLanguage("English");  // must not reach the destroyed text
    SUCCEED();
}

TEST_F(LocalizedTMPTextTest, WritesAnAssignedLabelAndCopiesTheChosenKey) {
    auto* other = engine::GameObject::create("Other")->addComponent<engine::TextLabel>();
    LocalizedTMPText* text = make();
    text->Text = other;
    text->ChooseLocalizationKey = "ANIMAL.CAT";
    // Copies the chosen key into the key that is used. It happens before the first frame, which
    // then already writes the right entry.
    text->ChooseKey();
    frames(1);
    EXPECT_EQ(other->text(), "cat");
    EXPECT_EQ(label->text(), "old");
    // One for each of the four entries in the table above.
    EXPECT_EQ(LocalizedTMPText::LocalizationKeys().size(), 4u);
}

}  // namespace

/*
 * Exercises the static Preferences store through its round trip to one JSON file in a temporary
 * folder. Values live in memory until save() writes them; reset() forgets the memory without
 * saving, so the next read loads the file again. Most tests therefore set, save, reset and read,
 * or write the file by hand and look at what is accepted. A log capture in the fixture counts the
 * warnings and errors that loading gives.
 */
#include "engine/core/preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/file_util.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "tests/engine/temp_folder.h"

namespace {

using engine::Preferences;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is redirected before the reset, so whatever is loaded afterwards comes from
        // the empty temporary folder.
        engine::Paths::setPersistentDataPath(dir.path());
        Preferences::reset();
    }
    void TearDown() override {
        // Preferences and Paths are static and outlive the fixture. Without this, values and
        // folder would leak into the next test.
        Preferences::reset();
        engine::Paths::setPersistentDataPath({});
    }
    std::filesystem::path file() const { return dir / Preferences::kFileName; }

    enginetest::TempFolder dir;
    // Counts run from the start of a test and are not cleared by Preferences::reset().
    engine::LogCapture log;
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReset) {
    Preferences::setInt("saveVersion", 1);
    // The smallest int is spelled as a subtraction because 2147483648 does not fit an int literal.
    Preferences::setInt("negative", -2147483647 - 1);
    // 0.1 has no exact binary form, and the check below is for exact equality, so the file must
    // carry enough digits to give back the same float.
    Preferences::setFloat("volume", 0.1f);
    // The literal is split because a hex escape takes in all hex digits that follow: the "a" of
    // "ais" would become part of \xA7.
    Preferences::setString("language", "Fran\xC3\xA7" "ais");
    Preferences::setString("empty", "");
    ASSERT_TRUE(Preferences::save());
    ASSERT_TRUE(std::filesystem::exists(file()));

    Preferences::reset();
    EXPECT_EQ(Preferences::getInt("saveVersion"), 1);
    EXPECT_EQ(Preferences::getInt("negative"), -2147483647 - 1);
    EXPECT_EQ(Preferences::getFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::getString("language"), "Fran\xC3\xA7" "ais");
    // An empty text is a stored value, not a missing one, so the fallback is not used.
    EXPECT_TRUE(Preferences::hasKey("empty"));
    EXPECT_EQ(Preferences::getString("empty", "fallback"), "");
    EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0);
}

TEST_F(PreferencesTest, OneValuePerKeyAndDefaultsOtherwise) {
    EXPECT_EQ(Preferences::getInt("absent", 7), 7);
    EXPECT_EQ(Preferences::getFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(Preferences::getString("absent", "d"), "d");
    EXPECT_FALSE(Preferences::hasKey("absent"));

    Preferences::setInt("k", 3);
    Preferences::setString("k", "three");
    // A key holds one value of one type. Reading it as another type gives the caller's default;
    // nothing is converted.
    EXPECT_EQ(Preferences::getInt("k", -1), -1) << "the text replaced the integer";
    EXPECT_EQ(Preferences::getFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::getString("k"), "three");

    Preferences::setInt("other", 1);
    Preferences::deleteKey("k");
    EXPECT_FALSE(Preferences::hasKey("k"));
    EXPECT_TRUE(Preferences::hasKey("other"));
    Preferences::deleteAll();
    EXPECT_FALSE(Preferences::hasKey("other"));
    ASSERT_TRUE(Preferences::save());
    Preferences::reset();
    EXPECT_FALSE(Preferences::hasKey("other")) << "deleteAll reaches the file on save";
}

TEST_F(PreferencesTest, UnsavedChangesAreLostOnReset) {
    Preferences::setInt("a", 1);
    ASSERT_TRUE(Preferences::save());
    Preferences::setInt("a", 2);
    // The 2 was in memory only. The reset drops it and the next read finds the saved 1.
    Preferences::reset();
    EXPECT_EQ(Preferences::getInt("a"), 1);
}

TEST_F(PreferencesTest, CorruptFileIsLoggedAndReadAsEmpty) {
    ASSERT_TRUE(engine::writeFileAtomic(file(), "{ not json"));
    // This first access triggers the load: the bad file was written after the reset in SetUp, and
    // the error is logged once.
    EXPECT_FALSE(Preferences::hasKey("a"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    Preferences::setInt("a", 5);
    ASSERT_TRUE(Preferences::save());
    Preferences::reset();
    EXPECT_EQ(Preferences::getInt("a"), 5);
}

TEST_F(PreferencesTest, MalformedKeysAreSkipped) {
    ASSERT_TRUE(engine::writeFileAtomic(
        file(), R"({"good":{"int":4},"wrongType":{"int":"4"},"bare":4,"big":{"int":4294967296},"f":{"float":2}})"));
    // Each entry must be an object naming its type. Three fail, with one warning each: text under
    // "int", a bare 4, and 4294967296 (2^32), which is too large for an int. A whole number such
    // as 2 is still accepted as a float.
    EXPECT_EQ(Preferences::getInt("good"), 4);
    EXPECT_EQ(Preferences::getFloat("f"), 2.0f);
    EXPECT_FALSE(Preferences::hasKey("wrongType"));
    EXPECT_FALSE(Preferences::hasKey("bare"));
    EXPECT_FALSE(Preferences::hasKey("big"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 3);
}

TEST_F(PreferencesTest, FloatsOutsideTheNumbersJsonCanHoldSurviveTheFile) {
    const float inf = std::numeric_limits<float>::infinity();
    Preferences::setFloat("up", inf);
    Preferences::setFloat("down", -inf);
    Preferences::setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::setFloat("max", std::numeric_limits<float>::max());
    ASSERT_TRUE(Preferences::save());
    // JSON has no number for infinity or NaN, and a writer may put null in its place, which would
    // lose the value. The file's text is printed if the check fails.
    EXPECT_EQ(engine::readFile(file())->find("null"), std::string::npos) << *engine::readFile(file());
    Preferences::reset();
    EXPECT_EQ(Preferences::getFloat("up"), inf);
    EXPECT_EQ(Preferences::getFloat("down"), -inf);
    // NaN is not equal to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(Preferences::getFloat("nan")));
    EXPECT_EQ(Preferences::getFloat("max"), std::numeric_limits<float>::max());

    // Hand-written floats beyond the float range are no floats: skipped and logged.
    ASSERT_TRUE(engine::writeFileAtomic(file(), R"({"big":{"float":1e39},"text":{"float":"Inf"},"ok":{"float":1}})"));
    Preferences::reset();
    EXPECT_FALSE(Preferences::hasKey("big"));
    EXPECT_FALSE(Preferences::hasKey("text"));
    EXPECT_EQ(Preferences::getFloat("ok"), 1.0f);
    // 1e39 lies above the largest float, about 3.4e38. The count covers the whole test, so it also
    // shows that loading the saved infinities and NaN gave no warning.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
}

TEST_F(PreferencesTest, StaleTemporaryFilesAreRemovedOnLoad) {
    Preferences::setInt("a", 1);
    ASSERT_TRUE(Preferences::save());
    std::ofstream(dir / "preferences.json.tmp.4242.0") << "{";
    std::ofstream(dir / "preferences.json.tmp.0123456789abcdef") << "{";
    Preferences::reset();
    // The read makes the store load, and the load clears the leftovers, whichever of the two
    // suffix forms they have. Only preferences.json is left to count.
    EXPECT_EQ(Preferences::getInt("a"), 1);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1u);
}

}  // namespace

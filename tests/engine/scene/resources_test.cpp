/*
 * Checks how resource names turn into files under a root folder that each test fills and registers
 * in SetUp. One test covers names that resolve, the other names that must be refused. The root
 * sits inside a temporary folder that also holds a file beyond the root, so an escaping name has
 * something real to reach.
 */
#include "engine/scene/resources.h"

#include <gtest/gtest.h>

#include "engine/core/file_util.h"
#include "engine/core/paths.h"
#include "tests/engine/temp_folder.h"

namespace {

using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root / "sub");
        put(root / "Data.json", "data json");
        put(root / "notes.txt", "notes txt");
        put(root / "both", "bare wins");
        put(root / "both.json", "json loses");
        put(root / "sub" / "level.json", "nested");
        put(outside / "secret.json", "secret");
        std::filesystem::create_directories(root / "folder");
        engine::Paths::setResourcesPath(root);
    }
    // The root is set through a static call, so it is emptied here rather than left pointing at
    // this test's folder.
    void TearDown() override { engine::Paths::setResourcesPath({}); }
    static void put(const std::filesystem::path& p, const std::string& text) {
        ASSERT_TRUE(engine::writeFileAtomic(p, text));
    }

    enginetest::TempFolder outside;
    // Built from `outside`, so it must stay declared after it; members initialise in declaration
    // order.
    std::filesystem::path root = outside / "data";
};

TEST_F(ResourcesTest, FindsNamesWithOrWithoutExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"Data", "data json"},   {"Data.json", "data json"}, {"notes", "notes txt"},
        {"both", "bare wins"},   {"sub/level", "nested"},    {"./sub/level", "nested"},
    };
    for (auto [name, text] : cases) EXPECT_EQ(Resources::loadText(name), text) << name;
    // A name with no file and a name that is a directory both give an empty optional, not an empty
    // string.
    EXPECT_FALSE(Resources::loadText("missing").has_value());
    EXPECT_FALSE(Resources::loadText("folder").has_value());
}

TEST_F(ResourcesTest, RefusesNamesLeavingTheFolder) {
    const std::string secret = (outside / "secret").string();
    // With ".json" added, "../secret" would name the file SetUp wrote outside the root, so a
    // refusal here is not just a missing file. The explicit length 6 keeps the embedded null and
    // the "x" after it in the string.
    const std::string cases[] = {"../secret", "sub/../../secret", "..", secret, "/etc/hostname", "",
                                 "sub\\level", "sub/", std::string("Data\0x", 6)};
    for (const std::string& name : cases) {
        EXPECT_FALSE(Resources::isValidName(name)) << name;
        EXPECT_FALSE(Resources::loadText(name).has_value()) << name;
    }
}

}  // namespace

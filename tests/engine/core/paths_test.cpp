/*
 * Checks which folder Paths picks for saved data and for resources, as an override and several
 * environment variables come and go. Each test starts from the strongest or weakest source and
 * adds or removes one at a time, asking Paths again after each change. The override lives in Paths
 * itself and not in the test, so both tests clear it with an empty path to let the environment
 * decide again.
 */
#include "engine/core/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/engine/temp_folder.h"

namespace {

using engine::Paths;

// Sets or clears environment variables for one test and restores them.
class EnvGuard {
public:
    void set(const char* name, const std::string* value) {
        // The old value is recorded on the first change of a name only. LORVALE_DATA_DIR is
        // changed twice in one test; saving again would put the test's own folder back at the end.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        // A null pointer removes the variable, while a pointer to an empty string keeps it set but
        // empty. The tests need both cases.
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(PathsTest, PersistentFolderPrecedenceAndCreation) {
    enginetest::TempFolder dir;
    const std::string flag = (dir / "flag").string(), env = (dir / "env").string(),
                      xdg = (dir / "xdg").string(), home = (dir / "home").string();
    EnvGuard guard;
    guard.set("LORVALE_DATA_DIR", &env);
    guard.set("XDG_DATA_HOME", &xdg);
    guard.set("HOME", &home);

    Paths::setPersistentDataPath(flag);
    EXPECT_EQ(Paths::persistentDataPath(), flag);
    EXPECT_TRUE(std::filesystem::is_directory(flag));
    Paths::setPersistentDataPath({});
    EXPECT_EQ(Paths::persistentDataPath(), env);
    guard.set("LORVALE_DATA_DIR", nullptr);
    EXPECT_EQ(Paths::persistentDataPath(), dir / "xdg" / "lorvale");
    // Set but empty counts like unset here, so the search moves on to HOME.
    const std::string empty;
    guard.set("XDG_DATA_HOME", &empty);
    EXPECT_EQ(Paths::persistentDataPath(), dir / "home" / ".local" / "share" / "lorvale");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home" / ".local" / "share" / "lorvale"));
}

TEST(PathsTest, ResourcesFolderPrecedence) {
    EnvGuard guard;
    guard.set("LORVALE_RESOURCES_DIR", nullptr);
    EXPECT_EQ(Paths::resourcesPath(), LORVALE_BUILTIN_DATA_DIR);
    const std::string env = "/somewhere/env";
    guard.set("LORVALE_RESOURCES_DIR", &env);
    EXPECT_EQ(Paths::resourcesPath(), env);
    Paths::setResourcesPath("/somewhere/flag");
    EXPECT_EQ(Paths::resourcesPath(), "/somewhere/flag");
    Paths::setResourcesPath({});
    EXPECT_EQ(Paths::resourcesPath(), env);
}

}  // namespace

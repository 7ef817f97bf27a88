/*
 * Works out the player data folder and the built-in data folder afresh on each call, taking the
 * first non-empty choice among an override, the environment and a fallback. The overrides are
 * process-wide statics written by the setters, so a new override shows in the next lookup, while
 * paths already handed out stay as they were.
 */
#include "engine/core/paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

#ifdef LORVALE_BUILTIN_DATA_DIR
constexpr const char* kBuiltInResources = LORVALE_BUILTIN_DATA_DIR;
#else
// A relative path, so it depends on the working directory of the process.
constexpr const char* kBuiltInResources = "data";
#endif

std::filesystem::path& persistentOverride() {
    static std::filesystem::path path;
    return path;
}
std::filesystem::path& resourcesOverride() {
    static std::filesystem::path path;
    return path;
}

// An environment variable, empty when unset.
std::filesystem::path fromEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// A variable set to an empty text counts as unset. With only HOME=/home/u the result is
// /home/u/.local/share/lorvale; without HOME it falls to the system's temporary folder.
std::filesystem::path choosePersistent() {
    if (!persistentOverride().empty()) return persistentOverride();
    if (auto dir = fromEnv("LORVALE_DATA_DIR"); !dir.empty()) return dir;
    if (auto xdg = fromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "lorvale";
    if (auto home = fromEnv("HOME"); !home.empty()) return home / ".local" / "share" / "lorvale";
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    return (ec ? std::filesystem::path("/tmp") : tmp) / "lorvale";
}

}  // namespace

void Paths::setPersistentDataPath(const std::filesystem::path& path) { persistentOverride() = path; }

std::filesystem::path Paths::persistentDataPath() {
    std::filesystem::path dir = choosePersistent();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        // A failure is only logged: the caller still gets the path and meets the error when using
        // it.
        if (ec) Log::error("Cannot create data folder '" + dir.string() + "': " + ec.message());
    }
    return dir;
}

void Paths::setResourcesPath(const std::filesystem::path& path) { resourcesOverride() = path; }

std::filesystem::path Paths::resourcesPath() {
    if (!resourcesOverride().empty()) return resourcesOverride();
    if (auto dir = fromEnv("LORVALE_RESOURCES_DIR"); !dir.empty()) return dir;
    return kBuiltInResources;
}

}  // namespace engine

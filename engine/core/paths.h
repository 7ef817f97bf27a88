#pragma once
// Where the game keeps its player files and where its built-in data lives.
#include <filesystem>

namespace engine {

/// The two folders the engine reads and writes. All members are static.
class Paths {
public:
    /// Sets the persistent data folder (the app's --data-dir); an empty path
    /// returns to the default choice.
    static void setPersistentDataPath(const std::filesystem::path& path);
    /// The folder for player files: the one set above, else $LORVALE_DATA_DIR,
    /// else $XDG_DATA_HOME/lorvale, else $HOME/.local/share/lorvale. The folder is
    /// created when missing.
    static std::filesystem::path persistentDataPath();
    /// Sets the built-in data folder; an empty path returns to the default choice.
    static void setResourcesPath(const std::filesystem::path& path);
    /// The folder of built-in data: the one set above, else $LORVALE_RESOURCES_DIR,
    /// else the data folder the engine was built with.
    static std::filesystem::path resourcesPath();
};

}  // namespace engine

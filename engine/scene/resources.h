#pragma once
// Built-in text resources, read by name from the resources folder.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Access to the game's built-in data files. All members are static.
class Resources {
public:
    /// The text of the resource `name` under `Paths::resourcesPath()`: the file
    /// "<name>", else "<name>.json", else "<name>.txt". Names may use '/' for
    /// subfolders; absolute names, ".." parts, backslashes and empty names are
    /// refused. nullopt when refused or when no such file can be read.
    static std::optional<std::string> loadText(std::string_view name);
    /// Whether `name` is acceptable to `loadText`.
    static bool isValidName(std::string_view name);
};

}  // namespace engine

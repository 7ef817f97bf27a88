#pragma once
// Small key-value settings kept across runs in "preferences.json" in the
// persistent data folder.
#include <string>
#include <string_view>

namespace engine {

/// Process-wide preferences. A key holds one value of one type; setting a value of
/// another type replaces it. The file is read on first use and written by `save`.
/// All members are static; used on the main thread.
class Preferences {
public:
    /// The integer under `key`, or `fallback` when absent or of another type.
    static int getInt(std::string_view key, int fallback = 0);
    /// Stores an integer under `key`.
    static void setInt(std::string_view key, int value);
    /// The float under `key`, or `fallback` when absent or of another type.
    static float getFloat(std::string_view key, float fallback = 0.0f);
    /// Stores a float under `key`.
    static void setFloat(std::string_view key, float value);
    /// The text under `key`, or `fallback` when absent or of another type.
    static std::string getString(std::string_view key, std::string_view fallback = "");
    /// Stores a text under `key`.
    static void setString(std::string_view key, std::string_view value);
    /// Whether `key` holds a value of any type.
    static bool hasKey(std::string_view key);
    /// Removes `key`.
    static void deleteKey(std::string_view key);
    /// Removes every key.
    static void deleteAll();
    /// Writes every key to the file atomically; false (logged) on failure.
    static bool save();
    /// Replaces the keys in memory with those of the file (none when it is missing;
    /// a corrupt file is logged and read as empty).
    static void load();
    /// Forgets the keys in memory; the next use loads again from the current
    /// persistent data folder. Meant for tests.
    static void reset();
    /// Name of the preferences file in the persistent data folder.
    static constexpr const char* kFileName = "preferences.json";
};

}  // namespace engine

#pragma once
#include <string>

namespace vantor::Config {

// The last good configuration text, kept in the preferences for offline starts.
class ConfigurationBackup {
public:
    // Stores the text under "_vantor_config_backup" (written with the next preferences save).
    static void SubmitConfig(const std::string& json);
    // The stored text; empty when none is stored.
    static std::string GetLastSavedConfig();
};

}  // namespace vantor::Config

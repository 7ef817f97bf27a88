/*
 * Keeps one configuration text in the engine preferences under a single key, so each new text
 * replaces the one before.
 */
#include "game/services/vantor/Config/ConfigurationBackup.h"

#include "engine/core/preferences.h"
#include "game/services/vantor/VantorSettings.h"

namespace vantor::Config {

void ConfigurationBackup::SubmitConfig(const std::string& json) {
    engine::Preferences::setString(VantorSettings::ConfigPrefsKey, json);
}

std::string ConfigurationBackup::GetLastSavedConfig() {
    return engine::Preferences::getString(VantorSettings::ConfigPrefsKey);
}

}  // namespace vantor::Config

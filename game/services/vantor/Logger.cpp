/*
 * Puts the SDK's prefix and a space before a message and passes it to the engine's log, unless
 * that kind is switched off.
 */
#include "game/services/vantor/Logger.h"

#include "engine/core/log.h"
#include "game/services/vantor/VantorSettings.h"

namespace vantor::Utils {

void Logger::Info(const std::string& message) {
    if (EnableInfos) engine::Log::info(std::string(VantorSettings::LoggerPrefix) + " " + message);
}

void Logger::Error(const std::string& message) {
    if (EnableErrors) engine::Log::error(std::string(VantorSettings::LoggerPrefix) + " " + message);
}

}  // namespace vantor::Utils

#pragma once
#include <memory>
#include <string>

#include "game/services/vantor/Config/Configuration.h"
#include "game/services/vantor/Config/ConfigurationJson.h"

namespace vantor::Config {

// Turns the received document into the typed configuration.
class ConfigurationParser {
public:
    // Puts a new configuration into `configuration` at once and fills it; false
    // (with an error line) when a timestamp, a network number or weight is not a
    // number, or the networks or the metadata are missing. A content number
    // that is not a number costs only that item's later numbers. Without
    // `reportErrors` it only checks: nothing is logged.
    static bool Parse(const ConfigurationJson& json, std::shared_ptr<Configuration>& configuration,
                      bool reportErrors = true);
    // "image", "gif", "video" (exactly); anything else is Unknown.
    static ContentType ParseContentType(const std::string& typeString);
};

}  // namespace vantor::Config

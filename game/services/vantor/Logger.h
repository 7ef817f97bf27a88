#pragma once
#include <string>

namespace vantor::Utils {

// The SDK's own switchable log: its lines go to the engine's log behind the SDK's prefix. The two switches are
// the developer's settings for the process (on, unless turned off through `Vantor::EnableInfoLogs` /
// `EnableErrorLogs`, which the game never calls); nothing in the SDK changes them.
class Logger {
public:
    static inline bool EnableInfos = true;
    static inline bool EnableErrors = true;

    // An information line, when infos are on.
    static void Info(const std::string& message);
    // An error line, when errors are on.
    static void Error(const std::string& message);
};

}  // namespace vantor::Utils

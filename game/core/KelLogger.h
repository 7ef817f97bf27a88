#pragma once
#include <string>

// The game's own log. It is switched off: every call does nothing, so callers
// may log freely. Code that must be seen logs through engine::Log instead.
class KelLogger {
public:
    template <class T>
    static void Log(const T&) {}
    template <class T>
    static void LogWarning(const T&) {}
    template <class T>
    static void LogError(const T&) {}
};

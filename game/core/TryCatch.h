#pragma once
#include <functional>

// Runs one step and keeps going when it fails: the failure is written to the
// engine's error log and swallowed.
class TryCatch {
public:
    static void Run(const std::function<void()>& action);
};

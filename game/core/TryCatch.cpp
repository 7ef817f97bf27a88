/*
 * Calls the action if it holds one and logs whatever it throws, so the caller carries on
 * afterwards.
 */
#include "game/core/TryCatch.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

void TryCatch::Run(const std::function<void()>& action) {
    try {
        if (action) action();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("TryCatch: ") + e.what());
    } catch (...) {
        engine::Log::error("TryCatch: unknown failure");
    }
}

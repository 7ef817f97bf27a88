#pragma once
#include <cstdint>

namespace vantor::Utils {

struct TimeUtils {
    // Whole seconds from 1970-01-01 00:00:00 UTC to now, truncated toward zero.
    static std::int32_t NowSeconds();
};

}  // namespace vantor::Utils

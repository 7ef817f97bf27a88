/*
 * Takes the engine clock's ticks since the start of 1970 and divides them down to whole seconds.
 */
#include "game/services/vantor/TimeUtils.h"

#include "engine/core/date_time.h"
#include "engine/core/wall_clock.h"

namespace vantor::Utils {

std::int32_t TimeUtils::NowSeconds() {
    static const std::int64_t epoch = engine::DateTime(1970, 1, 1).ticks();
    const std::int64_t ticks = engine::WallClock::utcNow().ticks() - epoch;
    return static_cast<std::int32_t>(ticks / engine::DateTime::TicksPerSecond);
}

}  // namespace vantor::Utils

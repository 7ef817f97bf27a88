#pragma once
// The wall clock: the one place the game reads the date, the time and the
// time-zone offset. By default it follows the system clock and time zone;
// once fixed it only moves when advanced, so runs are repeatable.
#include <cstdint>

#include "engine/core/date_time.h"

namespace engine {

/// The date-and-time service (all static, main thread).
class WallClock {
public:
    /// The current local date and time (kind Local).
    static DateTime now();
    /// The current date and time in UTC (kind Utc).
    static DateTime utcNow();
    /// The current offset of local time from UTC, in seconds (east positive).
    static int utcOffsetSeconds();
    /// The offset in force at the instant `utc` (its ticks are read as UTC).
    static int utcOffsetSecondsAt(const DateTime& utc);
    /// The offset in force at the local time `local` (its ticks are read as local).
    static int utcOffsetSecondsForLocal(const DateTime& local);

    /// Fixes the clock at the local time `local` (its kind is ignored) with
    /// the given offset; from then on it moves only through `advance`.
    static void setLocal(const DateTime& local, int utcOffsetSeconds);
    /// Fixes the clock at the UTC instant `utc` (its kind is ignored) with the given offset.
    static void setUtc(const DateTime& utc, int utcOffsetSeconds);
    /// Sets a fixed offset; a fixed clock keeps its UTC instant, so its local time moves.
    static void setUtcOffset(int seconds);
    /// Moves a fixed clock forward by `seconds` (negative moves it back); a
    /// system clock ignores this.
    static void advance(double seconds);
    /// Whether the time is fixed (no longer read from the system clock).
    static bool isFixed();
    /// Back to following the system clock and time zone (tests).
    static void reset();
};

}  // namespace engine

#include "engine/core/wall_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

struct ClockState {
    bool fixedTime = false;
    bool fixedOffset = false;
    std::int64_t utcTicks = 0;  // fixed time
    double fraction = 0;        // sub-tick remainder of advance()
    int offsetSeconds = 0;      // fixed offset
};

ClockState& state() {
    static ClockState s;
    return s;
}

std::int64_t clampTicks(std::int64_t ticks) { return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks); }

std::int64_t systemUtcTicks() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto hundredNs = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        sinceEpoch);
    return clampTicks(DateTime::UnixEpochTicks + hundredNs.count());
}

// The system time zone's offset at a UTC tick count.
int systemOffsetAt(std::int64_t utcTicks) {
    std::int64_t unixTicks = utcTicks - DateTime::UnixEpochTicks;
    std::int64_t seconds = unixTicks / DateTime::TicksPerSecond;
    if (unixTicks % DateTime::TicksPerSecond < 0) --seconds;
    auto t = static_cast<std::time_t>(seconds);
    tzset();  // pick up a changed TZ
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

std::int64_t offsetTicks(int seconds) { return static_cast<std::int64_t>(seconds) * DateTime::TicksPerSecond; }

}  // namespace

DateTime WallClock::utcNow() {
    const ClockState& s = state();
    if (!s.fixedTime) return DateTime(systemUtcTicks(), DateTimeKind::Utc);
    // Read to the nearest tick, so steps like 1/60 s add up without drift.
    return DateTime(s.utcTicks + (s.fraction >= 0.5 ? 1 : 0), DateTimeKind::Utc);
}

DateTime WallClock::now() {
    DateTime utc = utcNow();
    return DateTime(utc.ticks() + offsetTicks(utcOffsetSecondsAt(utc)), DateTimeKind::Local);
}

int WallClock::utcOffsetSeconds() { return utcOffsetSecondsAt(utcNow()); }

int WallClock::utcOffsetSecondsAt(const DateTime& utc) {
    const ClockState& s = state();
    if (s.fixedOffset) return s.offsetSeconds;
    return systemOffsetAt(utc.ticks());
}

int WallClock::utcOffsetSecondsForLocal(const DateTime& local) {
    const ClockState& s = state();
    if (s.fixedOffset) return s.offsetSeconds;
    // Guess the instant with the offset at the local ticks read as UTC, then
    // take the offset in force at that guess (right except inside a change).
    int guess = systemOffsetAt(local.ticks());
    return systemOffsetAt(clampTicks(local.ticks() - offsetTicks(guess)));
}

void WallClock::setLocal(const DateTime& local, int utcOffsetSeconds) {
    setUtc(DateTime(local.ticks() - offsetTicks(utcOffsetSeconds)), utcOffsetSeconds);
}

void WallClock::setUtc(const DateTime& utc, int utcOffsetSeconds) {
    ClockState& s = state();
    s.fixedTime = true;
    s.fixedOffset = true;
    s.offsetSeconds = utcOffsetSeconds;
    s.utcTicks = utc.ticks();
    s.fraction = 0;
}

void WallClock::setUtcOffset(int seconds) {
    ClockState& s = state();
    s.fixedOffset = true;
    s.offsetSeconds = seconds;
}

void WallClock::advance(double seconds) {
    ClockState& s = state();
    if (!s.fixedTime || !std::isfinite(seconds)) return;
    double total = seconds * static_cast<double>(DateTime::TicksPerSecond) + s.fraction;
    double whole = std::floor(total);
    constexpr double Far = 4.0e18;  // past either end of the range
    if (whole >= Far) {
        s.utcTicks = DateTime::MaxTicks;
        s.fraction = 0;
    } else if (whole <= -Far) {
        s.utcTicks = DateTime::MinTicks;
        s.fraction = 0;
    } else {
        s.utcTicks = clampTicks(s.utcTicks + static_cast<std::int64_t>(whole));
        s.fraction = total - whole;
    }
}

bool WallClock::isFixed() { return state().fixedTime; }

void WallClock::reset() { state() = ClockState{}; }

}  // namespace engine

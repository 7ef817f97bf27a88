/*
 * Converts between calendar fields, a single tick count and a packed 64-bit form. Fields become
 * whole days through closed-form leap-year counts, and civil() reverses that by peeling off 400-,
 * 100-, 4- and 1-year cycles. Arithmetic, local-time shifts and decoding hand their sums to the
 * tick constructor, whose clamp keeps ticks_ within MinTicks..MaxTicks, so the divisions elsewhere
 * never meet a negative count. Conversions to or from local time ask WallClock for an offset in
 * seconds and depend on its answer at that moment.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/wall_clock.h"

namespace engine {

namespace {

constexpr std::uint64_t KindUtcBit = 1ull << 62;
constexpr std::uint64_t KindLocalBit = 1ull << 63;
constexpr std::uint64_t TicksMask = KindUtcBit - 1;
constexpr std::int64_t TicksCeiling = static_cast<std::int64_t>(KindUtcBit);
// Stored UTC ticks of a local value above this are a wrapped negative count
// (a local time near MinValue east of UTC).
constexpr std::int64_t WrapThreshold = DateTime::MaxTicks + (TicksCeiling - DateTime::MaxTicks) / 2;

// Row 1 is for leap years. The 13th entry is the year's length, which lets daysInMonth subtract
// neighbours even for December and ends the month search in civil().
constexpr int DaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

std::int64_t clampTicks(std::int64_t ticks) { return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks); }

// The three quotients count the leap years before `year`: for 2001, 2000 * 365 + 500 - 20 + 5 =
// 730485 days.
std::int64_t daysBeforeYear(int year) {
    std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

std::int64_t offsetTicks(int seconds) { return static_cast<std::int64_t>(seconds) * DateTime::TicksPerSecond; }

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(clampTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Needs the year and month already clamped, since they decide the upper limit: 2023-02-31
    // becomes 2023-02-28.
    day = std::clamp(day, 1, daysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    // 2024-03-01 gives 738885 + 60 + 0 = 738945 days.
    std::int64_t days = daysBeforeYear(year) + DaysBeforeMonth[isLeapYear(year) ? 1 : 0][month - 1] + (day - 1);
    ticks_ = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
             millisecond * TicksPerMillisecond;
}

bool DateTime::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::daysInMonth(int year, int month) {
    // Keeps the table index in range; the 0 also makes isValid reject every day of such a month.
    if (month < 1 || month > 12) return 0;
    const int* table = DaysBeforeMonth[isLeapYear(year) ? 1 : 0];
    return table[month] - table[month - 1];
}

bool DateTime::isValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 &&
           millisecond >= 0 && millisecond <= 999;
}

// Traced for 2024-12-31, day 739250: five 400-year cycles leave 8765, no century, five 4-year
// cycles leave 1460. 1460 / 365 is 4, capped to 3, leaving 365, so the year is 2000 + 20 + 3 + 1 =
// 2024 and the day of the year 366.
DateTime::Civil DateTime::civil() const {
    std::int64_t n = ticks_ / TicksPerDay;  // days since 0001-01-01
    std::int64_t y400 = n / 146097;
    n %= 146097;
    std::int64_t y100 = std::min<std::int64_t>(n / 36524, 3);  // the 400th year's last day stays in century 3
    n -= y100 * 36524;
    std::int64_t y4 = n / 1461;
    n %= 1461;
    std::int64_t y1 = std::min<std::int64_t>(n / 365, 3);  // a leap year's last day stays in year 3
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    const int* table = DaysBeforeMonth[isLeapYear(c.year) ? 1 : 0];
    // n is below the year's length, which is table[12], so the search stops at 12 or earlier.
    int m = 1;
    while (n >= table[m]) ++m;
    c.month = m;
    c.day = static_cast<int>(n) - table[m - 1] + 1;
    return c;
}

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }
int DateTime::dayOfYear() const { return civil().dayOfYear; }

// Adding 1 to the day number puts Monday at 1 and Sunday at 0: 2024-03-01 is day 738945, and
// 738946 % 7 = 5, Friday.
int DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / TicksPerDay + 1) % 7);
}

DateTime DateTime::addTicks(std::int64_t ticks) const {
    std::int64_t result;
    // A wrapped sum would turn negative and be clamped to the wrong end, so overflow is caught
    // before the constructor sees it.
    if (__builtin_add_overflow(ticks_, ticks, &result)) result = ticks > 0 ? MaxTicks : MinTicks;
    return DateTime(result, kind_);
}

namespace {

DateTime addScaled(const DateTime& d, double value, double ticksPerUnit) {
    // NaN would fail both range tests below and reach the integer cast, which is undefined for it.
    if (std::isnan(value)) return d;
    // A double holds 53 significant bits, so shifts beyond 2^53 ticks (about 28 years) may not be
    // exact to the tick.
    double delta = std::round(value * ticksPerUnit);
    // Anything this far moves past either end of the range.
    constexpr double Far = 4.0e18;
    // Infinities end here too. The limit lies above MaxTicks yet below the int64 maximum, so the
    // cast below stays defined.
    if (delta >= Far) return DateTime(DateTime::MaxTicks, d.kind());
    if (delta <= -Far) return DateTime(DateTime::MinTicks, d.kind());
    return d.addTicks(static_cast<std::int64_t>(delta));
}

}  // namespace

DateTime DateTime::addMilliseconds(double milliseconds) const {
    return addScaled(*this, milliseconds, static_cast<double>(TicksPerMillisecond));
}
DateTime DateTime::addSeconds(double seconds) const {
    return addScaled(*this, seconds, static_cast<double>(TicksPerSecond));
}
DateTime DateTime::addMinutes(double minutes) const {
    return addScaled(*this, minutes, static_cast<double>(TicksPerMinute));
}
DateTime DateTime::addHours(double hours) const { return addScaled(*this, hours, static_cast<double>(TicksPerHour)); }
DateTime DateTime::addDays(double days) const { return addScaled(*this, days, static_cast<double>(TicksPerDay)); }

std::int64_t DateTime::toBinary() const {
    switch (kind_) {
        case DateTimeKind::Utc:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | KindUtcBit);
        case DateTimeKind::Local: {
            std::int64_t utc = ticks_ - offsetTicks(WallClock::utcOffsetSecondsForLocal(*this));
            // Local 0001-01-01 00:00 at +2 h gives -72000000000, stored as 2^62 - 72000000000.
            if (utc < 0) utc += TicksCeiling;  // kept in 62 bits; undone when read
            return static_cast<std::int64_t>((static_cast<std::uint64_t>(utc) & TicksMask) | KindLocalBit);
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return ticks_;
}

DateTime DateTime::fromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    // Tested before the UTC bit, so data with both bits set is read as local.
    if (bits & KindLocalBit) {
        if (ticks > WrapThreshold) ticks -= TicksCeiling;
        // A negative count is clamped to MinTicks for this look-up only; the sum below uses the
        // unclamped ticks, so -72000000000 plus 2 h comes back as exactly 0.
        int offset = WallClock::utcOffsetSecondsAt(DateTime(ticks, DateTimeKind::Utc));
        return DateTime(ticks + offsetTicks(offset), DateTimeKind::Local);
    }
    if (bits & KindUtcBit) return DateTime(ticks, DateTimeKind::Utc);
    return DateTime(ticks, DateTimeKind::Unspecified);
}

DateTime DateTime::toUniversal() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Within an offset of either end of the range the result is clamped, and converting back then
    // gives a different time.
    return DateTime(ticks_ - offsetTicks(WallClock::utcOffsetSecondsForLocal(*this)), DateTimeKind::Utc);
}

DateTime DateTime::toLocal() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + offsetTicks(WallClock::utcOffsetSecondsAt(*this)), DateTimeKind::Local);
}

// Fractions of a second and the kind are not written, so parseIso cannot restore them from this
// text.
std::string DateTime::toIsoString() const {
    Civil c = civil();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, hour(), minute(),
                  second());
    return buffer;
}

std::optional<DateTime> DateTime::parseIso(std::string_view text, DateTimeKind kind) {
    // The fixed positions read below rely on this length check; position 16 and beyond are read
    // only for the longer form.
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    // Accepts digits only, so signs and spaces fail; at most four digits are read, so `out` cannot
    // overflow.
    auto number = [&](std::size_t pos, std::size_t len, int& out) {
        out = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            char ch = text[i];
            if (ch < '0' || ch > '9') return false;
            out = out * 10 + (ch - '0');
        }
        return true;
    };
    int year, month, day, hour, minute, second = 0;
    if (!number(0, 4, year) || text[4] != '-' || !number(5, 2, month) || text[7] != '-' || !number(8, 2, day) ||
        text[10] != 'T' || !number(11, 2, hour) || text[13] != ':' || !number(14, 2, minute))
        return std::nullopt;
    if (text.size() == 19 && (text[16] != ':' || !number(17, 2, second))) return std::nullopt;
    // Must come before the constructor, which would quietly clamp 2023-02-30 to 2023-02-28 instead
    // of refusing it.
    if (!isValid(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, 0, kind);
}

}  // namespace engine

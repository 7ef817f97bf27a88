#pragma once
// Calendar dates and times: a count of 100-nanosecond ticks since
// 0001-01-01 00:00 in the proleptic Gregorian calendar, plus a kind telling
// whether the value is UTC, local or unspecified. Local conversions use the
// offset of the wall clock.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a DateTime's ticks mean.
enum class DateTimeKind {
    Unspecified = 0,  ///< neither UTC nor local
    Utc = 1,          ///< coordinated universal time
    Local = 2,        ///< the wall clock's local time
};

/// A date and time between MinValue and MaxValue (arithmetic clamps to that range).
class DateTime {
public:
    /// Ticks in one millisecond.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    /// Ticks in one second.
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    /// Ticks in one minute.
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    /// Ticks in one hour.
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    /// Ticks in one day.
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    /// Ticks of MinValue (0001-01-01 00:00:00).
    static constexpr std::int64_t MinTicks = 0;
    /// Ticks of MaxValue (9999-12-31 23:59:59.9999999).
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// Ticks of 1970-01-01 00:00:00 (the Unix epoch).
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// MinValue, unspecified kind.
    DateTime() = default;
    /// The date of `ticks` (clamped to the valid range).
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// The date of the given fields; each field out of its range is clamped
    /// into it (year 1..9999, month 1..12, day 1..days of that month, ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    /// Midnight of the given day, of the given kind.
    DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

    /// 0001-01-01 00:00:00, unspecified.
    static DateTime MinValue() { return DateTime(MinTicks); }
    /// 9999-12-31 23:59:59.9999999, unspecified.
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    /// Whether `year` is a Gregorian leap year.
    static bool isLeapYear(int year);
    /// Days in `month` (1..12) of `year`; 0 for a month out of range.
    static int daysInMonth(int year, int month);
    /// Whether the fields name an existing date and time in the valid range.
    static bool isValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);

    /// 100-ns ticks since 0001-01-01 00:00.
    std::int64_t ticks() const { return ticks_; }
    /// The kind.
    DateTimeKind kind() const { return kind_; }
    /// Year, 1..9999.
    int year() const;
    /// Month, 1..12.
    int month() const;
    /// Day of the month, 1..31.
    int day() const;
    /// Hour, 0..23.
    int hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    /// Minute, 0..59.
    int minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    /// Second, 0..59.
    int second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    /// Millisecond, 0..999.
    int millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    /// Day of the year, 1..366.
    int dayOfYear() const;
    /// Day of the week, 0 = Sunday .. 6 = Saturday.
    int dayOfWeek() const;
    /// Ticks since the last midnight.
    std::int64_t timeOfDayTicks() const { return ticks_ % TicksPerDay; }
    /// Midnight of the same day, same kind.
    DateTime date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }
    /// The same ticks with another kind (no conversion).
    DateTime withKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    /// This moved by `ticks` (clamped), same kind.
    DateTime addTicks(std::int64_t ticks) const;
    /// This moved by `milliseconds`, rounded to the nearest tick.
    DateTime addMilliseconds(double milliseconds) const;
    /// This moved by `seconds`, rounded to the nearest tick.
    DateTime addSeconds(double seconds) const;
    /// This moved by `minutes`, rounded to the nearest tick.
    DateTime addMinutes(double minutes) const;
    /// This moved by `hours`, rounded to the nearest tick.
    DateTime addHours(double hours) const;
    /// This moved by `days`, rounded to the nearest tick.
    DateTime addDays(double days) const;

    /// Ticks from `other` to this (positive when this is later); kinds are ignored.
    std::int64_t ticksSince(const DateTime& other) const { return ticks_ - other.ticks_; }
    /// Seconds from `other` to this (positive when this is later); kinds are ignored.
    double secondsSince(const DateTime& other) const {
        return static_cast<double>(ticksSince(other)) / static_cast<double>(TicksPerSecond);
    }

    /// Equal ticks (the kind is not compared).
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    /// Order by ticks (the kind is not compared).
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    /// The signed 64-bit binary form: ticks in the low 62 bits, bit 62 for UTC,
    /// bit 63 for local. A local value stores the ticks of the same instant in
    /// UTC, so it is negative.
    std::int64_t toBinary() const;
    /// The date of a binary form; a local value is turned into local time with
    /// the wall clock's current offset rules. Out-of-range ticks are clamped.
    static DateTime fromBinary(std::int64_t data);

    /// The same instant in UTC; an unspecified value is taken as local.
    DateTime toUniversal() const;
    /// The same instant in local time; an unspecified value is taken as UTC.
    DateTime toLocal() const;

    /// "YYYY-MM-DDTHH:MM:SS".
    std::string toIsoString() const;
    /// Reads "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" as a date of `kind`;
    /// empty for any other text or a date that does not exist.
    static std::optional<DateTime> parseIso(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);

private:
    struct Civil {
        int year;
        int month;
        int day;
        int dayOfYear;  // 1-based
    };
    Civil civil() const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine

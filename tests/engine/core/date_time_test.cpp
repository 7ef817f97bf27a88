/*
 * Checks a date value that counts 100-nanosecond ticks from 0001-01-01 and carries a kind:
 * unspecified, UTC or local. The tests cover the calendar, clamping, arithmetic, the 64-bit binary
 * form, zone conversion and ISO text, often by going out through one method and back through its
 * inverse. Conversions to and from local time read the offset from WallClock, which is shared
 * static state, so a test sets the offset before it converts anything. Comparison of dates looks
 * at ticks alone, which is why the kind is checked separately.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/wall_clock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::WallClock;

// Seconds, the unit setUtcOffset takes. Zones west of UTC are negative, so -5 * Hour is -18000.
constexpr int Hour = 3600;

// Each test starts and ends with the wall clock back on the system clock.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { WallClock::reset(); }
    // GoogleTest runs this even after a fatal assertion ends a test body, so a fixed offset can't
    // leak into the next test.
    void TearDown() override { WallClock::reset(); }
};

// Ties fields to ticks in both directions, using dates where leap-year mistakes show up.
TEST_F(DateTimeTest, CalendarOfKnownDates) {
    struct Case {
        int year, month, day;
        std::int64_t ticks;
        int dayOfYear;
        int dayOfWeek;
    };
    // Day of week counts from Sunday as 0. The March rows expose the century rule: 1 March is day
    // 31 + 28 + 1 = 60 in 1900 but 31 + 29 + 1 = 61 in 2000.
    const Case cases[] = {
        {1, 1, 1, 0, 1, 1},
        {1900, 3, 1, 599317056000000000, 60, 4},  // 1900 is not a leap year
        {1900, 12, 31, 599580576000000000, 365, 1},
        {1970, 1, 1, DateTime::UnixEpochTicks, 1, 4},
        {2000, 3, 1, 630874656000000000, 61, 3},  // 2000 is
        {2000, 12, 31, 631138176000000000, 366, 0},
        {2024, 2, 29, 638447616000000000, 60, 4},
        {2024, 12, 31, 638712000000000000, 366, 2},
        {2026, 12, 26, 639338400000000000, 360, 6},  // a Saturday
        {9999, 12, 31, 3155378112000000000, 365, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        DateTime fromFields(c.year, c.month, c.day);
        EXPECT_EQ(fromFields.ticks(), c.ticks);
        // Moves the date to 13:04:05.678 plus 9 ticks. The 9 ticks are less than a millisecond, so
        // millisecond() must cut them off and date() must drop the whole time part.
        DateTime d(c.ticks + 13 * DateTime::TicksPerHour + 4 * DateTime::TicksPerMinute + 5 * DateTime::TicksPerSecond +
                   678 * DateTime::TicksPerMillisecond + 9);
        EXPECT_EQ(d.year(), c.year);
        EXPECT_EQ(d.month(), c.month);
        EXPECT_EQ(d.day(), c.day);
        EXPECT_EQ(d.hour(), 13);
        EXPECT_EQ(d.minute(), 4);
        EXPECT_EQ(d.second(), 5);
        EXPECT_EQ(d.millisecond(), 678);
        EXPECT_EQ(d.dayOfYear(), c.dayOfYear);
        EXPECT_EQ(d.dayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(d.date().ticks(), c.ticks);
    }
    // isValid reports a bad date, whereas the constructor clamps one. Years 0 and 10000 lie just
    // outside the range 1 to 9999.
    EXPECT_TRUE(DateTime::isValid(2000, 2, 29));
    EXPECT_TRUE(DateTime::isValid(2024, 2, 29));
    EXPECT_FALSE(DateTime::isValid(1900, 2, 29));
    EXPECT_FALSE(DateTime::isValid(2023, 2, 29));
    EXPECT_FALSE(DateTime::isValid(0, 1, 1));
    EXPECT_FALSE(DateTime::isValid(10000, 1, 1));
}

// The counter below uses daysInMonth but no tick arithmetic, so an error in splitting ticks into
// fields can't cancel itself out.
TEST_F(DateTimeTest, EveryDayFollowsTheDayBefore) {
    // Day by day through stretches around the century rules and both ends,
    // against a plain counter.
    const int starts[] = {1, 396, 1896, 1996, 2096, 9992};
    for (int startYear : starts) {
        int year = startYear, month = 1, day = 1, dayOfYear = 1;
        const DateTime first(startYear, 1, 1);
        int dayOfWeek = first.dayOfWeek();
        // The counter is advanced after the comparison, so the loop stops once it reaches the year
        // after the stretch. For 9992 the last date built is 9999-12-31, and addDays is not asked
        // to go past the end, where it would clamp.
        for (std::int64_t n = 0; year < startYear + 8; ++n) {
            DateTime d = first.addDays(static_cast<double>(n));
            // One combined test instead of an EXPECT per field: FAIL returns from the test, so a
            // single wrong day doesn't print thousands of follow-up errors.
            if (d.year() != year || d.month() != month || d.day() != day || d.dayOfYear() != dayOfYear ||
                d.dayOfWeek() != dayOfWeek) {
                FAIL() << d.toIsoString() << " expected " << year << "-" << month << "-" << day;
            }
            dayOfWeek = (dayOfWeek + 1) % 7;
            ++dayOfYear;
            if (++day > DateTime::daysInMonth(year, month)) {
                day = 1;
                if (++month > 12) {
                    month = 1;
                    ++year;
                    dayOfYear = 1;
                }
            }
        }
    }
    // And the first of every month of the whole range.
    std::int64_t expected = 0;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            DateTime d(year, month, 1);
            if (d.ticks() != expected || d.year() != year || d.month() != month || d.day() != 1)
                FAIL() << year << "-" << month << " read as " << d.toIsoString();
            expected += DateTime::daysInMonth(year, month) * DateTime::TicksPerDay;
        }
    }
    // After December 9999 the sum stands at midnight of 10000-01-01, one tick past the last valid
    // value.
    EXPECT_EQ(expected, DateTime::MaxTicks + 1);
}

// Fields are clamped one by one and nothing carries over into the next larger field.
TEST_F(DateTimeTest, FieldsOutOfRangeAreClamped) {
    EXPECT_EQ(DateTime(2023, 2, 30).toIsoString(), "2023-02-28T00:00:00");
    // Month 13 becomes 12, day 0 becomes 1, hour 25 becomes 23, minute -1 becomes 0 and second 75
    // becomes 59. The ISO text has no fraction, so the clamped milliseconds don't show here.
    EXPECT_EQ(DateTime(2024, 13, 0, 25, -1, 75, 1200).toIsoString(), "2024-12-01T23:00:59");
    EXPECT_EQ(DateTime(0, 1, 1).ticks(), 0);
    // A single integer argument is a tick count, not a year.
    EXPECT_EQ(DateTime(-5).ticks(), 0);
    EXPECT_EQ(DateTime(std::numeric_limits<std::int64_t>::max()).ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, ArithmeticAndDifferences) {
    DateTime eve(2026, 12, 31, 23, 59, 30, 0, DateTimeKind::Utc);
    // 23:59:30 plus 45.5 s is 00:00:15.5 on the next day. The text shows whole seconds, so the
    // half second is checked through millisecond().
    DateTime next = eve.addSeconds(45.5);
    EXPECT_EQ(next.toIsoString(), "2027-01-01T00:00:15");
    EXPECT_EQ(next.millisecond(), 500);
    EXPECT_EQ(next.kind(), DateTimeKind::Utc);
    EXPECT_DOUBLE_EQ(next.secondsSince(eve), 45.5);
    EXPECT_DOUBLE_EQ(eve.secondsSince(next), -45.5);
    // 45.5 s times 10,000,000 ticks per second.
    EXPECT_EQ(next.ticksSince(eve), 455'000'000);
    EXPECT_EQ(eve.addDays(-365).toIsoString(), "2025-12-31T23:59:30");
    EXPECT_EQ(eve.addHours(0.5).addMinutes(1).toIsoString(), "2027-01-01T00:30:30");
    // A millisecond is 10,000 ticks, so one forward and one tick back leaves 9,999.
    EXPECT_EQ(eve.addMilliseconds(1).addTicks(-1).ticksSince(eve), DateTime::TicksPerMillisecond - 1);
    // In floating point a product such as 1e-7 * 1e7 may land just below 1, and cutting it off
    // instead of rounding would lose the tick.
    EXPECT_EQ(eve.addSeconds(1e-7).ticksSince(eve), 1);  // rounded to whole ticks

    EXPECT_LT(eve, next);
    EXPECT_EQ(eve, eve.withKind(DateTimeKind::Local));  // the kind is not compared
}

// Results beyond either end stop at that end instead of wrapping around.
TEST_F(DateTimeTest, ArithmeticClampsToTheRange) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(DateTime::MinValue().addSeconds(-1).ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime::MinValue().addTicks(-big).ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime::MaxValue().addDays(1).ticks(), DateTime::MaxTicks);
    // MaxTicks plus the largest int64 doesn't fit in 64 bits, so the limit has to be tested
    // without first forming the sum.
    EXPECT_EQ(DateTime::MaxValue().addTicks(big).ticks(), DateTime::MaxTicks);
    // 1e300 seconds has no int64 equivalent, and converting such a double is undefined in C++. The
    // clamp must therefore come before the conversion, and the same holds for infinity below.
    EXPECT_EQ(DateTime(2000, 1, 1).addSeconds(1e300).ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(2000, 1, 1).addDays(-std::numeric_limits<double>::infinity()).ticks(), DateTime::MinTicks);
    // NaN has no direction to clamp towards, so the date stays as it was.
    EXPECT_EQ(DateTime(2000, 1, 1).addSeconds(std::numeric_limits<double>::quiet_NaN()), DateTime(2000, 1, 1));
    EXPECT_EQ(DateTime::MaxValue().toIsoString(), "9999-12-31T23:59:59");
}

TEST_F(DateTimeTest, BinaryFormRoundTripsEveryKind) {
    // A nonzero offset makes the Local case convert for real; at offset zero a forgotten
    // conversion would go unnoticed.
    WallClock::setUtcOffset(2 * Hour);
    const DateTime samples[] = {DateTime::MinValue(), DateTime(2000, 1, 1), DateTime(2026, 12, 26, 18, 30, 15, 250),
                                DateTime::MaxValue()};
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        for (const DateTime& sample : samples) {
            DateTime d = sample.withKind(kind);
            SCOPED_TRACE(d.toIsoString() + " kind " + std::to_string(static_cast<int>(kind)));
            std::int64_t binary = d.toBinary();
            // The top bit marks Local, so exactly those values come out negative. UTC uses bit 62,
            // and ticks stay below it because MaxTicks is about 3.16e18 against 2^62 at about
            // 4.61e18.
            EXPECT_EQ(binary < 0, kind == DateTimeKind::Local);
            DateTime back = DateTime::fromBinary(binary);
            EXPECT_EQ(back.ticks(), d.ticks());
            EXPECT_EQ(back.kind(), kind);
        }
    }
}

// Pins the exact bit layout, which a round trip alone can't do: a matching change in toBinary and
// fromBinary would still pass there but alter stored values.
TEST_F(DateTimeTest, BinaryFormOfKnownValues) {
    WallClock::setUtcOffset(2 * Hour);
    const std::int64_t utcBit = std::int64_t{1} << 62;
    EXPECT_EQ(DateTime::MinValue().toBinary(), 0);
    EXPECT_EQ(DateTime::MaxValue().toBinary(), 3155378975999999999);
    EXPECT_EQ(DateTime::MinValue().withKind(DateTimeKind::Utc).toBinary(), utcBit);
    EXPECT_EQ(DateTime::MaxValue().withKind(DateTimeKind::Utc).toBinary(), utcBit | DateTime::MaxTicks);
    // 2^62 (4611686018427387904) plus the ticks of 2000-01-01 (630822816000000000).
    EXPECT_EQ(DateTime(2000, 1, 1, DateTimeKind::Utc).toBinary(), 5242508834427387904);

    // Local: the UTC instant (two hours earlier) with the top bit set.
    DateTime local(2000, 1, 1, 2, 0, 0, 0, DateTimeKind::Local);
    // The bit is built as unsigned because 2^63 doesn't fit in int64.
    EXPECT_EQ(local.toBinary(), static_cast<std::int64_t>(std::uint64_t{1} << 63 | 630822816000000000ull));

    EXPECT_EQ(DateTime::fromBinary(5242508834427387904).toIsoString(), "2000-01-01T00:00:00");
    EXPECT_EQ(DateTime::fromBinary(5242508834427387904).kind(), DateTimeKind::Utc);
    // Ticks past the end are clamped.
    EXPECT_EQ(DateTime::fromBinary(utcBit | (utcBit - 1)).ticks(), DateTime::MaxTicks);
    // Ten days past the end is more than the two-hour offset could bring back into range.
    const std::uint64_t pastEnd = std::uint64_t{1} << 63 | (DateTime::MaxTicks + 10 * DateTime::TicksPerDay);
    EXPECT_EQ(DateTime::fromBinary(static_cast<std::int64_t>(pastEnd)).ticks(), DateTime::MaxTicks);
}

// 12:00 at UTC+2 is stored as 10:00 UTC and reads as 05:00 at UTC-5. Encoding it again yields the
// same number, since the stored instant hasn't moved.
TEST_F(DateTimeTest, LocalDateReadInAnotherZoneKeepsTheInstant) {
    WallClock::setUtcOffset(2 * Hour);
    DateTime written(2026, 6, 1, 12, 0, 0, 0, DateTimeKind::Local);
    std::int64_t binary = written.toBinary();

    WallClock::setUtcOffset(-5 * Hour);
    DateTime read = DateTime::fromBinary(binary);
    EXPECT_EQ(read.kind(), DateTimeKind::Local);
    EXPECT_EQ(read.toIsoString(), "2026-06-01T05:00:00");
    EXPECT_EQ(read.toUniversal().toIsoString(), "2026-06-01T10:00:00");
    EXPECT_EQ(read.toBinary(), binary);
}

// At UTC+14 the UTC instant of MinValue lies 14 hours before tick 0, and at UTC-12 that of
// MaxValue lies 12 hours past the end. If toBinary simply clamped them, MinValue would read back
// as 14:00 on the first day.
TEST_F(DateTimeTest, LocalEndsOfTheRangeSurviveAnyOffset) {
    for (int offset : {14 * Hour, 2 * Hour, -5 * Hour, -12 * Hour}) {
        SCOPED_TRACE(offset);
        WallClock::setUtcOffset(offset);
        for (DateTime end : {DateTime::MinValue(), DateTime::MaxValue()}) {
            DateTime local = end.withKind(DateTimeKind::Local);
            std::int64_t binary = local.toBinary();
            // The Local mark must survive even when the UTC instant falls outside the range.
            EXPECT_LT(binary, 0);
            EXPECT_EQ(DateTime::fromBinary(binary).ticks(), end.ticks());
        }
    }
}

TEST_F(DateTimeTest, UniversalAndLocalConversions) {
    WallClock::setUtcOffset(-5 * Hour);
    DateTime utc(2026, 1, 1, 3, 0, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.toLocal();
    EXPECT_EQ(local.kind(), DateTimeKind::Local);
    EXPECT_EQ(local.toIsoString(), "2025-12-31T22:00:00");
    EXPECT_EQ(local.toUniversal().ticks(), utc.ticks());
    EXPECT_EQ(utc.toUniversal().ticks(), utc.ticks());
    // A value that is already local is not shifted a second time.
    EXPECT_EQ(local.toLocal().ticks(), local.ticks());
    // Unspecified counts as local when going to UTC, and as UTC when going to local.
    DateTime plain(2026, 1, 1, 3, 0, 0, 0);
    EXPECT_EQ(plain.toUniversal().toIsoString(), "2026-01-01T08:00:00");
    EXPECT_EQ(plain.toLocal().toIsoString(), "2025-12-31T22:00:00");
}

// Runs with no fixed offset set, so the offset comes from the system zone and depends on the date
// being converted.
TEST_F(DateTimeTest, SystemTimeZoneOffsetFollowsItsRules) {
    // A rule-based zone needs no zone files: UTC-5, and UTC-4 in summer.
    const char* saved = std::getenv("TZ");
    // Copied because the setenv call below may invalidate the pointer that getenv returned.
    std::string savedValue = saved ? saved : "";
    // POSIX counts hours west of UTC as positive, so EST5 means UTC-5. Summer time runs from the
    // second Sunday in March to the first Sunday in November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library read TZ again; changing the variable alone need not affect later
    // conversions.
    tzset();

    DateTime winterUtc(2026, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    DateTime summerUtc(2026, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(WallClock::utcOffsetSecondsAt(winterUtc), -5 * Hour);
    EXPECT_EQ(WallClock::utcOffsetSecondsAt(summerUtc), -4 * Hour);
    EXPECT_EQ(summerUtc.toLocal().toIsoString(), "2026-07-15T08:00:00");
    DateTime summerLocal(2026, 7, 15, 8, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summerLocal.toUniversal().ticks(), summerUtc.ticks());
    // The offset has to be the one in force on that date. Using the winter offset in one direction
    // and the summer one in the other would shift the hour by one.
    EXPECT_EQ(DateTime::fromBinary(summerLocal.toBinary()).ticks(), summerLocal.ticks());
    EXPECT_EQ(DateTime::fromBinary(DateTime(2026, 1, 15, 7, 0, 0, 0, DateTimeKind::Local).toBinary()).hour(), 7);

    // An unset TZ differs from an empty one, so the two cases are restored separately. The checks
    // above are non-fatal EXPECTs, so a failed one still reaches this point.
    if (saved)
        setenv("TZ", savedValue.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(DateTimeTest, IsoTextRoundTripsAndRejectsOtherForms) {
    auto full = DateTime::parseIso("2026-12-26T18:05:09", DateTimeKind::Local);
    ASSERT_TRUE(full.has_value());
    // Equality ignores the kind, so the next line has to check it.
    EXPECT_EQ(*full, DateTime(2026, 12, 26, 18, 5, 9));
    EXPECT_EQ(full->kind(), DateTimeKind::Local);
    EXPECT_EQ(full->toIsoString(), "2026-12-26T18:05:09");
    auto shortForm = DateTime::parseIso("2024-02-29T00:01", DateTimeKind::Utc);
    ASSERT_TRUE(shortForm.has_value());
    EXPECT_EQ(shortForm->toIsoString(), "2024-02-29T00:01:00");
    EXPECT_EQ(DateTime::parseIso("0001-01-01T00:00")->ticks(), 0);

    // Parsing rejects what the constructor would clamp, such as 31 April. Several entries have the
    // right length and fail on one character: "+026" would pass a lenient number parser, and so
    // might "9x".
    const char* bad[] = {
        "",
        "2026-12-26",
        "2026-12-26T18",
        "2026-12-26 18:05",
        "2026/12/26T18:05",
        "2026-12-26T18:05:",
        "2026-12-26T18:05:09Z",
        "2026-12-26T18:05:9x",
        "+026-12-26T18:05",
        " 2026-12-26T18:05",
        "0000-01-01T00:00",
        "2026-13-01T00:00",
        "2026-00-10T00:00",
        "2023-02-29T00:00",
        "2026-04-31T00:00",
        "2026-12-26T24:00",
        "2026-12-26T23:60",
        "2026-12-26T23:59:60",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::parseIso(text).has_value()) << text;
}

}  // namespace

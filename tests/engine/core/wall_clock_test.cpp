/*
 * Freezes the process-wide clock at chosen moments, steps it by hand and compares the local and
 * UTC readings. The clock is static state shared by the whole process, so the fixture resets it on
 * both sides of each test. Setting a time fixes the clock, advancing moves the fixed time forwards
 * or backwards, and a reset hands control back to the system clock.
 */
#include "engine/core/wall_clock.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::WallClock;

class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override { WallClock::reset(); }
    void TearDown() override { WallClock::reset(); }
};

TEST_F(WallClockTest, FixedClockMovesOnlyWhenAdvanced) {
    EXPECT_FALSE(WallClock::isFixed());
    WallClock::setLocal(DateTime(2026, 12, 31, 23, 59, 30), 3600);
    EXPECT_TRUE(WallClock::isFixed());
    EXPECT_EQ(WallClock::utcOffsetSeconds(), 3600);
    EXPECT_EQ(WallClock::now().kind(), DateTimeKind::Local);
    EXPECT_EQ(WallClock::utcNow().kind(), DateTimeKind::Utc);
    EXPECT_EQ(WallClock::now().toIsoString(), "2026-12-31T23:59:30");
    EXPECT_EQ(WallClock::utcNow().toIsoString(), "2026-12-31T22:59:30");
    EXPECT_EQ(WallClock::now(), WallClock::now());

    WallClock::advance(45);  // past local midnight and the year end
    EXPECT_EQ(WallClock::now().toIsoString(), "2027-01-01T00:00:15");
    EXPECT_EQ(WallClock::now().dayOfYear(), 1);
    EXPECT_EQ(WallClock::utcNow().toIsoString(), "2026-12-31T23:00:15");

    WallClock::advance(-20);
    EXPECT_EQ(WallClock::now().toIsoString(), "2026-12-31T23:59:55");
}

TEST_F(WallClockTest, FrameStepsAddUpWithoutDrift) {
    WallClock::setUtc(DateTime(2026, 3, 1), 0);
    const DateTime start = WallClock::utcNow();
    // A frame is 166,666.67 ticks of 100 ns. Cutting the fraction off at each step would lose two
    // thirds of a tick 3600 times, 2400 ticks in all, so the remainder has to be carried over.
    for (int i = 0; i < 60 * 60; ++i) WallClock::advance(1.0 / 60.0);  // one minute of frames
    EXPECT_EQ(WallClock::utcNow().ticksSince(start), 60 * DateTime::TicksPerSecond);
    // Together these make 0.3 of a tick, too little to show; rounding each step up would add
    // three.
    for (int i = 0; i < 3; ++i) WallClock::advance(1e-8);  // a tenth of a tick each
    EXPECT_EQ(WallClock::utcNow().ticksSince(start), 60 * DateTime::TicksPerSecond);
}

TEST_F(WallClockTest, OffsetChangeKeepsTheInstant) {
    WallClock::setLocal(DateTime(2026, 6, 1, 12, 0, 0), 2 * 3600);
    const DateTime utc = WallClock::utcNow();
    // Noon at +2 hours is 10:00 UTC, which reads 05:00 at -5 hours.
    WallClock::setUtcOffset(-5 * 3600);
    EXPECT_EQ(WallClock::utcNow(), utc);
    EXPECT_EQ(WallClock::now().toIsoString(), "2026-06-01T05:00:00");
    EXPECT_TRUE(WallClock::isFixed());
}

TEST_F(WallClockTest, StaysWithinTheDateRange) {
    WallClock::setLocal(DateTime(9999, 12, 31, 23, 59, 59), 0);
    WallClock::advance(10);
    EXPECT_EQ(WallClock::utcNow().ticks(), DateTime::MaxTicks);
    // This many seconds does not fit in a 64-bit tick count, so the limit must apply before any
    // conversion to an integer.
    WallClock::advance(1e300);
    EXPECT_EQ(WallClock::utcNow().ticks(), DateTime::MaxTicks);
    WallClock::advance(-1e300);
    EXPECT_EQ(WallClock::utcNow().ticks(), DateTime::MinTicks);
    WallClock::setUtcOffset(-3600);
    EXPECT_EQ(WallClock::now().ticks(), DateTime::MinTicks);  // local clamps too
}

TEST_F(WallClockTest, ResetReturnsToTheSystemClock) {
    WallClock::setLocal(DateTime(2001, 1, 1), 0);
    WallClock::reset();
    EXPECT_FALSE(WallClock::isFixed());
    WallClock::advance(1e9);  // ignored by the system clock
    EXPECT_FALSE(WallClock::isFixed());
}

}  // namespace

/*
 * Feeds ordinary, negative, huge, infinite and not-a-number waits to the countdown formatters and
 * checks that the text or minute count stays in range. The clock cases go through two formatters
 * that must agree; the adoption cooldown takes ticks, so its waits are converted first. Shop
 * offers are checked as whole minutes.
 */
#include "game/core/TimerText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/date_time.h"
#include "game/animals/KelUIAdoptionMenu.h"
#include "game/economy/KelUIPremiumShopCurrencyPack.h"
#include "game/rescue/lostpets/KelUINewsletterLostAnimalElement.h"

namespace {

// A clock set from the year 9999 back to the year 1 leaves waits of about 3e11 seconds.
const double kYears = engine::DateTime(9999, 12, 31, engine::DateTimeKind::Local)
                          .secondsSince(engine::DateTime(1, 1, 1, engine::DateTimeKind::Local));
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(TimerText, CountdownClocksStayWithinTheirRange) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Fractions are cut, so 59.9 shows 59 seconds, and hours run on past a day: 93605 seconds is
    // 26:00:05.
    for (const Case& c : {Case{0, "00:00:00"}, Case{59.9, "00:00:59"}, Case{7199, "01:59:59"},
                          Case{26 * 3600 + 5, "26:00:05"}, Case{-5, "00:00:00"}, Case{-kYears, "00:00:00"},
                          Case{kYears, "99:59:59"}, Case{kNaN, "00:00:00"},
                          Case{std::numeric_limits<double>::infinity(), "99:59:59"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimerText::Clock(c.seconds), c.shown);
        EXPECT_EQ(KelUINewsletterLostAnimalElement::FormatSpan(c.seconds), c.shown);
    }
    const auto ticks = [](double s) {
        // Clamped before the cast, as converting an out-of-range double to an integer is
        // undefined.
        return static_cast<std::int64_t>(std::fmax(std::fmin(s, 1e12), -1e12)) * engine::DateTime::TicksPerSecond;
    };
    EXPECT_EQ(KelUIAdoptionMenu::FormatCooldown(ticks(kYears)), "99:59:59");
    EXPECT_EQ(KelUIAdoptionMenu::FormatCooldown(ticks(-kYears)), "00:00:00");
    EXPECT_EQ(KelUIAdoptionMenu::FormatCooldown(ticks(26 * 3600.0)), "26:00:00");
}

TEST(TimerText, ShopOfferMinutesStayWithinTheOfferPeriod) {
    // Part minutes round up: 721 seconds is 12 minutes and 1 second, shown as 13.
    for (auto [seconds, minutes] : {std::pair{1800.0, 30}, {721.0, 13}, {kYears, 30}, {-kYears, 0}, {kNaN, 0}})
        EXPECT_EQ(KelUIPremiumShopCurrencyPack::MinutesShown(seconds), minutes) << seconds;
}

}  // namespace

/*
 * Runs one table of texts through three number parsers and compares each result with the expected
 * value, or with an empty optional where the text must be refused.
 */
#include "app/Numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Every number a script or the command line gives must fit what it drives.
TEST(Numbers, RefusesWhatDoesNotFit) {
    struct Case {
        const char* text;
        std::optional<int> frames;
        std::optional<double> seconds;
        std::optional<float> coordinate;
    };
    // Seconds stop far below the int limit because they become frames: 35791394 * 60 = 2147483640
    // still fits in an int, 35791395 * 60 = 2147483700 does not. 3.5e38 is a valid double but lies
    // above the largest float.
    const Case cases[] = {
        {"0", 0, 0.0, 0.f},
        {"2147483647", 2147483647, std::nullopt, 2147483647.f},
        {"2147483648", std::nullopt, std::nullopt, 2147483648.f},
        {"99999999999999999999", std::nullopt, std::nullopt, 1e20f},
        {"35791394", 35791394, 35791394.0, 35791394.f},  // the largest int / 60
        {"35791395", 35791395, std::nullopt, 35791395.f},
        {"2.5", std::nullopt, 2.5, 2.5f},
        {"-1", std::nullopt, std::nullopt, -1.f},
        {"1e300", std::nullopt, std::nullopt, std::nullopt},
        {"3.5e38", std::nullopt, std::nullopt, std::nullopt},
        {"1e400", std::nullopt, std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"5x", std::nullopt, std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Numbers::Frames(c.text), c.frames);
        EXPECT_EQ(Numbers::Seconds(c.text), c.seconds);
        EXPECT_EQ(Numbers::Coordinate(c.text), c.coordinate);
    }
    // Even with half a frame added for rounding, the longest accepted time must stay within an
    // int's range.
    EXPECT_LE(Numbers::MaxSeconds() * Numbers::FramesPerSecond + 0.5, 2147483647.0);
}

}  // namespace

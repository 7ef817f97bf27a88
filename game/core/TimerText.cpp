#include "game/core/TimerText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace TimerText {

std::int64_t ShownSeconds(double seconds, std::int64_t longest) {
    if (!(seconds > 0)) return 0;  // also NaN
    // Compared as doubles first: the conversion of a huge value would overflow.
    if (seconds >= static_cast<double>(longest)) return longest;
    return static_cast<std::int64_t>(seconds);
}

std::string Clock(double seconds) {
    const std::int64_t s = ShownSeconds(seconds, LongestClockSeconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                  static_cast<int>(s % 60));
    return text;
}

}  // namespace TimerText

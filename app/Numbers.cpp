/*
 * Parses whole texts into numbers with from_chars and then applies each kind's range, returning
 * nullopt on failure.
 */
#include "app/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Numbers {
namespace {

template <class T>
std::optional<T> whole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12a" stops at the "a", so ptr differs from end and the text is refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

// Integer division rounds down to 35791394, which times 60 still fits an int.
double MaxSeconds() { return static_cast<double>(std::numeric_limits<int>::max() / FramesPerSecond); }

std::optional<int> Frames(const std::string& text) {
    const auto n = whole<int>(text);
    if (!n || *n < 0) return std::nullopt;
    return n;
}

std::optional<double> Seconds(const std::string& text) {
    const auto s = whole<double>(text);
    // from_chars accepts "inf" and "nan", hence the finiteness test.
    if (!s || !std::isfinite(*s) || *s < 0 || *s > MaxSeconds()) return std::nullopt;
    return s;
}

std::optional<float> Coordinate(const std::string& text) {
    const auto v = whole<double>(text);
    if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

}  // namespace Numbers

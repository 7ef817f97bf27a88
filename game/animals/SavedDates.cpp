/*
 * Writes dates in a fixed text form and reads several forms back as local times. Parsing works in
 * layers: Number reads one integer, Parts splits a text into exactly three of them, and Day checks
 * the calendar before it builds a date. ParseDay takes the order of year, month and day from the
 * separator; ParseDateTime tries the ISO form first, then a day text followed by a clock time. A
 * text that fits no form gives an empty optional.
 */
#include "game/animals/SavedDates.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace saveddates {
namespace {

std::optional<int> Number(std::string_view text) {
    int value = 0;
    if (text.empty()) return std::nullopt;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the pointer test is what rejects
    // "12a".
    if (error != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::array<int, 3>> Parts(std::string_view text, char separator) {
    std::array<int, 3> out{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // The third part runs to the end of the text, so "1-2-3-4" leaves "3-4" for Number, which
        // refuses it.
        const std::size_t end = i < 2 ? text.find(separator, start) : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        const auto n = Number(text.substr(start, end - start));
        if (!n) return std::nullopt;
        out[i] = *n;
        start = end + 1;
    }
    return out;
}

std::optional<engine::DateTime> Day(int year, int month, int day) {
    if (!engine::DateTime::isValid(year, month, day)) return std::nullopt;
    return engine::DateTime(year, month, day, engine::DateTimeKind::Local);
}

}  // namespace

std::string FormatDay(const engine::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

std::optional<engine::DateTime> ParseDay(const std::string& text) {
    if (const auto p = Parts(text, '-')) return Day((*p)[0], (*p)[1], (*p)[2]);
    if (const auto p = Parts(text, '.')) return Day((*p)[2], (*p)[1], (*p)[0]);
    if (const auto p = Parts(text, '/')) {
        // 2020/3/4 begins with a year and 25/3/2020 with a day; 3/4/2020 fits both orders and is
        // read as March 4.
        if ((*p)[0] > 31) return Day((*p)[0], (*p)[1], (*p)[2]);
        if ((*p)[0] > 12) return Day((*p)[2], (*p)[1], (*p)[0]);
        return Day((*p)[2], (*p)[0], (*p)[1]);
    }
    return std::nullopt;
}

std::string FormatDateTime(const engine::DateTime& date) { return date.toIsoString(); }

std::optional<engine::DateTime> ParseDateTime(const std::string& text) {
    if (auto iso = engine::DateTime::parseIso(text, engine::DateTimeKind::Local)) return iso;
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const auto day = ParseDay(text.substr(0, blank));
    if (!day) return std::nullopt;
    std::string_view time = std::string_view(text).substr(blank + 1);
    int shift = -1;  // -1: 24-hour clock, 0: AM, 12: PM
    if (time.size() > 3 && (time.ends_with(" AM") || time.ends_with(" PM"))) {
        shift = time.ends_with(" PM") ? 12 : 0;
        time.remove_suffix(3);
    }
    const auto hms = Parts(time, ':');
    if (!hms) return std::nullopt;
    int hour = (*hms)[0];
    if (shift >= 0) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the shift: 12 AM becomes 0, 12 PM becomes 12 and 3
        // PM becomes 15.
        hour = hour % 12 + shift;
    }
    if (!engine::DateTime::isValid(day->year(), day->month(), day->day(), hour, (*hms)[1], (*hms)[2]))
        return std::nullopt;
    return engine::DateTime(day->year(), day->month(), day->day(), hour, (*hms)[1], (*hms)[2], 0,
                            engine::DateTimeKind::Local);
}

}  // namespace saveddates

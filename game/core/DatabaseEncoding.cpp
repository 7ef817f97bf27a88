/*
 * Writes dates as decimal text and reads whole decimal numbers back.
 */
#include "game/core/DatabaseEncoding.h"

#include <charconv>

std::optional<std::int64_t> DatabaseEncoding::ParseInt64(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::nullopt;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    // std::from_chars does not accept a leading plus sign.
    if (*first == '+') ++first;
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Overflow sets ec, and 12x stops at the x, leaving ptr short of last.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

std::string DatabaseEncoding::DateToText(const engine::DateTime& date) { return std::to_string(date.toBinary()); }


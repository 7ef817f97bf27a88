#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"

// The shared encodings of values in the save: unsigned numbers as signed
// 32-bit integers with the same bits, dates as the decimal text of their
// 64-bit binary form (or of their plain tick count).
class DatabaseEncoding {
public:
    static std::int32_t ToSigned(std::uint32_t value) { return static_cast<std::int32_t>(value); }
    static std::uint32_t ToUnsigned(std::int32_t value) { return static_cast<std::uint32_t>(value); }

    // Decimal text of the date's binary form (local dates as their UTC instant, top bit set).
    static std::string DateToText(const engine::DateTime& date);
    // Parses a whole decimal signed 64-bit number (surrounding spaces allowed).
    static std::optional<std::int64_t> ParseInt64(const std::string& text);
};

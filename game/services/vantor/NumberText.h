#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vantor::Utils {

// Numbers written as text in the configuration and the metadata, read the same
// way on every device: an optional sign and ASCII digits (a point and an
// exponent for fractions), white space around them allowed. Nothing depends on
// the device's number format.
struct NumberText {
    // Reads a whole number in range; on failure says why in `error`.
    static bool ToInt64(std::string_view text, std::int64_t& value, std::string& error);
    static bool ToInt32(std::string_view text, std::int32_t& value, std::string& error);
    // Reads a finite floating-point number; on failure says why in `error`.
    static bool ToDouble(std::string_view text, double& value, std::string& error);
};

}  // namespace vantor::Utils

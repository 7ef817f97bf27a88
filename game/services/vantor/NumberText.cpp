/*
 * Reads numbers from text with std::from_chars, which ignores the locale. The readers trim white
 * space and one leading plus, require the rest to be used up completely, and write the value only
 * on success, so a failed call leaves the caller's variable untouched.
 */
#include "game/services/vantor/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vantor::Utils {
namespace {

std::string_view trimmed(std::string_view text) {
    // The characters are listed by hand because std::isspace depends on the C locale and is
    // undefined for negative char values.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// from_chars takes a minus but no plus: a leading plus is dropped here.
std::string_view withoutPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" and "++5" keep their plus and are refused later. A lone "+" is
    // kept too, so it is reported as no number rather than as empty text.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

}  // namespace

bool NumberText::ToInt64(std::string_view text, std::int64_t& value, std::string& error) {
    const std::string_view t = withoutPlus(trimmed(text));
    if (t.empty()) {
        error = "the text is empty";
        return false;
    }
    std::int64_t parsed = 0;
    const auto [end, code] = std::from_chars(t.data(), t.data() + t.size(), parsed);
    if (code == std::errc::result_out_of_range) {
        error = quoted(text) + " is out of range";
        return false;
    }
    // from_chars stops quietly at the first character it cannot use: "12abc" gives 12 with the end
    // at "a", so the end is compared too.
    if (code != std::errc() || end != t.data() + t.size()) {
        error = quoted(text) + " is not a whole number";
        return false;
    }
    value = parsed;
    return true;
}

bool NumberText::ToInt32(std::string_view text, std::int32_t& value, std::string& error) {
    std::int64_t wide = 0;
    if (!ToInt64(text, wide, error)) return false;
    // 3000000000 fits in 64 bits but lies above the 32-bit maximum of 2147483647, so it is refused
    // instead of wrapped.
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
        error = quoted(text) + " is out of range";
        return false;
    }
    value = static_cast<std::int32_t>(wide);
    return true;
}

bool NumberText::ToDouble(std::string_view text, double& value, std::string& error) {
    const std::string_view t = withoutPlus(trimmed(text));
    if (t.empty()) {
        error = "the text is empty";
        return false;
    }
    double parsed = 0;
    const auto [end, code] = std::from_chars(t.data(), t.data() + t.size(), parsed, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which only the isfinite test turns away.
    if (code != std::errc() || end != t.data() + t.size() || !std::isfinite(parsed)) {
        error = quoted(text) + " is not a number";
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace vantor::Utils

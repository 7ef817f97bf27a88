/*
 * Text, number and colour helpers without shared state. Parsing runs through two status-returning
 * cores, one for integers and one for floats; the Parse functions turn a bad status into an
 * exception, while the TryParse ones return false and a zeroed result. Character tests are plain
 * ASCII comparisons, so the locale has no influence. Functions returning a view point into the
 * caller's text, which must outlive them.
 */
#include "game/core/It.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace ItNamespace {

namespace {

#ifdef _WIN32
constexpr std::string_view kPlatformNewLine = "\r\n";
#else
constexpr std::string_view kPlatformNewLine = "\n";
#endif

bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Channel × 255, rounded half to even, clamped to a byte (NaN gives 0).
int channelByte(float channel) {
    float scaled = std::nearbyint(channel * 255.f);
    // Negated so that NaN, which fails every comparison, leaves here; converting NaN to int is
    // undefined. A channel of 0.5 scales to 127.5 and becomes 128.
    if (!(scaled > 0.f)) return 0;
    if (scaled > 255.f) return 255;
    return static_cast<int>(scaled);
}

// High digit first and always two digits, so 10 gives "0a".
void appendHexByte(std::string& out, int byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += kDigits[(byte >> 4) & 0xf];
    out += kDigits[byte & 0xf];
}

// 0 parsed, 1 bad format, 2 out of float range.
int parseFloatText(std::string_view text, float& result) {
    std::string replaced(text);
    // A comma counts as a decimal point, not as a thousands mark: "1,5" is 1.5, but "1,234.5"
    // becomes "1.234.5" and is rejected as bad format.
    std::replace(replaced.begin(), replaced.end(), ',', '.');
    std::string_view t = replaced;
    while (!t.empty() && isWhiteSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && isWhiteSpace(t.back())) t.remove_suffix(1);
    // from_chars takes a leading '-' but not '+'.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        // Without this test "+-5" would lose its plus and parse as -5.
        if (!t.empty() && (t.front() == '+' || t.front() == '-')) return 1;
    }
    if (t.empty()) return 1;
    float value = 0.f;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    // Out of range is reported only if the number used up all the text; "1e50" gives 2, while
    // "1e50x" falls through to bad format.
    if (error == std::errc::result_out_of_range && end == t.data() + t.size()) return 2;
    if (error != std::errc{} || end != t.data() + t.size()) return 1;
    result = value;
    return 0;
}

// Gives one piece more than there are separators, keeping empty ones: "a,,b" gives "a", "" and
// "b", and empty text gives one empty piece.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

}  // namespace

engine::Color It::WithTransparency(engine::Color c, float alpha) {
    return {c.r, c.g, c.b, std::clamp(alpha, 0.f, 1.f)};
}

std::string It::ToHexString(engine::Color c) {
    std::string out = "#";
    appendHexByte(out, channelByte(c.r));
    appendHexByte(out, channelByte(c.g));
    appendHexByte(out, channelByte(c.b));
    return out;
}

std::string It::ToHexStringWithAlpha(engine::Color c) {
    std::string out = ToHexString(c);
    appendHexByte(out, channelByte(c.a));
    return out;
}

bool It::IsNullOrWhiteSpace(std::optional<std::string_view> text) {
    if (!text) return true;
    // Empty text counts as blank too, because all_of is true for an empty range.
    return std::all_of(text->begin(), text->end(), isWhiteSpace);
}

bool It::IsInRange(float value, float min, float max, bool minIsInclusive, bool maxIsInclusive) {
    // Equal bounds are refused as well, even when both are inclusive.
    if (min >= max) throw std::invalid_argument("Min parameter can't be greater or equal to max parameter!");
    bool aboveMin = value > min || (minIsInclusive && value == min);
    bool belowMax = value < max || (maxIsInclusive && value == max);
    return aboveMin && belowMax;
}

bool It::ParseBool(std::string_view text) {
    bool result = false;
    if (!TryParseBool(text, result))
        throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
    return result;
}

bool It::TryParseBool(std::string_view text, bool& result) {
    std::string_view t = Trim(text);
    // The result is false both for "false" and for unrecognized text; only the return value tells
    // them apart.
    result = false;
    if (EqualsIgnoreCase(t, "true")) {
        result = true;
        return true;
    }
    return EqualsIgnoreCase(t, "false");
}

int It::ParseInt(std::string_view text) {
    long long value = 0;
    int status = ParseInteger(Trim(text), value);
    if (status == 1) throw std::invalid_argument("'" + std::string(text) + "' is not an integer");
    // The core works in 64 bits, so "3000000000" parses there and is caught by this int check.
    if (status == 2 || value < INT_MIN || value > INT_MAX)
        throw std::out_of_range("'" + std::string(text) + "' does not fit a 32-bit integer");
    return static_cast<int>(value);
}

bool It::TryParseInt(std::string_view text, int& result) {
    long long value = 0;
    result = 0;
    if (ParseInteger(Trim(text), value) != 0 || value < INT_MIN || value > INT_MAX) return false;
    result = static_cast<int>(value);
    return true;
}

float It::ParseFloat(std::string_view text) {
    float result = 0.f;
    int status = parseFloatText(text, result);
    if (status == 1) throw std::invalid_argument("'" + std::string(text) + "' is not a number");
    if (status == 2) throw std::out_of_range("'" + std::string(text) + "' is beyond the float range");
    return result;
}

bool It::TryParseFloat(std::string_view text, float& result) {
    result = 0.f;
    float value = 0.f;
    if (parseFloatText(text, value) != 0) return false;
    result = value;
    return true;
}

std::string It::Remove(std::string_view text, std::string_view piece) {
    // An empty piece is found at every position without advancing, so the loop below would never
    // end.
    if (piece.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // One pass over the original text: a match formed by a removal stays, so removing "ab" from
    // "aabb" leaves "ab".
    for (std::size_t found = text.find(piece); found != std::string_view::npos; found = text.find(piece, start)) {
        out.append(text.substr(start, found - start));
        start = found + piece.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string It::Remove(std::string_view text, const std::vector<std::string>& pieces) {
    std::string out(text);
    // Each piece is removed from the previous result, so order matters: "b" then "ac" empties
    // "abc", while "ac" then "b" leaves "ac".
    for (const std::string& piece : pieces) out = Remove(out, piece);
    return out;
}

std::vector<std::string> It::Split(std::optional<std::string_view> text, const std::vector<std::string>& separators) {
    std::vector<std::string> pieces;
    // Null text gives no pieces, whereas empty text gives one empty piece.
    if (!text) return pieces;
    std::string_view t = *text;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        const std::string* hit = nullptr;
        for (const std::string& separator : separators) {
            // The first listed match wins, not the longest: "a--b" with "-" before "--" gives
            // three pieces, the other way round two. Empty separators are skipped because they
            // would never move the position on.
            if (!separator.empty() && t.substr(i).starts_with(separator)) {
                hit = &separator;
                break;
            }
        }
        if (hit) {
            pieces.emplace_back(t.substr(start, i - start));
            i += hit->size();
            start = i;
        } else {
            ++i;
        }
    }
    pieces.emplace_back(t.substr(start));
    return pieces;
}

std::vector<std::string> It::SplitByNewLine(std::optional<std::string_view> text) {
    return Split(text, {std::string(kPlatformNewLine), "\n"});
}

std::vector<std::string> It::SplitByComma(std::string_view text) { return splitAt(text, ','); }

std::vector<std::string> It::SplitBySpace(std::string_view text) { return splitAt(text, ' '); }

float It::Map(float value, float min, float max, float newMin, float newMax) {
    if (min >= max) throw std::invalid_argument("Min parameter can't be greater or equal to max parameter!");
    if (newMin >= newMax)
        throw std::invalid_argument("NewMin parameter can't be greater or equal to newMax parameter!");
    // Linear mapping, then clamped to the new range: from 0..10 to 0..100, 5 gives 50, and 15
    // gives 150, cut to 100. NaN passes both clamps and is returned.
    float mapped = (value - min) * (newMax - newMin) / (max - min) + newMin;
    if (mapped > newMax) return newMax;
    if (mapped < newMin) return newMin;
    return mapped;
}

int It::Map(int value, float min, float max, float newMin, float newMax) {
    // Truncation is toward zero, so 3.33 gives 3 and -2.7 gives -2.
    float mapped = std::trunc(Map(static_cast<float>(value), min, max, newMin, newMax));
    // Saturate rather than overflow when the target range is beyond int.
    if (!(mapped == mapped)) return 0;
    // INT_MAX has no exact float, so the limit is 2 to the 31st; the next float below it still
    // fits an int.
    if (mapped >= 2147483648.f) return INT_MAX;
    if (mapped < -2147483648.f) return INT_MIN;
    return static_cast<int>(mapped);
}

// Ties go to the even multiple: 1.25 doubles to 2.5, rounds to 2 and gives 1, while 1.75 gives 2.
float It::RoundToHalf(float value) { return std::nearbyint(value * 2.f) * 0.5f; }

float It::RoundToQuarter(float value) { return std::nearbyint(value * 4.f) * 0.25f; }

std::string_view It::Required(const char* text) {
    // Must come before the conversion on return, as building a string_view from a null pointer is
    // undefined.
    if (text == nullptr) throw std::invalid_argument("Text can't be null");
    return text;
}

std::string_view It::Trim(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool It::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Returns 0 for parsed, 1 for bad format and 2 for overflow, and writes the result only on 0.
// Spaces are bad format here, so callers trim first.
int It::ParseInteger(std::string_view trimmed, long long& result) {
    std::size_t i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) {
        negative = trimmed[i] == '-';
        ++i;
    }
    if (i == trimmed.size()) return 1;
    // Accumulate negatively so LLONG_MIN fits.
    long long value = 0;
    // Remembered rather than returned at once, so that a later non-digit still makes the text bad
    // format.
    bool overflow = false;
    for (; i < trimmed.size(); ++i) {
        char c = trimmed[i];
        if (c < '0' || c > '9') return 1;
        int digit = c - '0';
        // Tests before multiplying, since signed overflow is undefined. Division truncates toward
        // zero, which makes the bound exact: at -922337203685477580 the digit 8 still fits and
        // gives LLONG_MIN, while 9 overflows.
        if (value < (LLONG_MIN + digit) / 10) overflow = true;
        if (!overflow) value = value * 10 - digit;
    }
    if (overflow) return 2;
    if (!negative) {
        // LLONG_MIN has no positive counterpart, so it is valid only with a minus sign.
        if (value == LLONG_MIN) return 2;
        value = -value;
    }
    result = value;
    return 0;
}

std::string It::FloatText(double value, bool singlePrecision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    double magnitude = std::fabs(value);
    // Plain decimals from 1e-5 up to but not including 1e15, and for zero; beyond that an
    // exponent, so 1e15 gives "1E+15".
    std::chars_format format =
        magnitude == 0.0 || (magnitude >= 1e-5 && magnitude < 1e15) ? std::chars_format::fixed
                                                                      : std::chars_format::scientific;
    // Without a precision, to_chars writes the shortest text that reads back to the same value.
    // Narrowing to float first makes a widened 0.1f print as "0.1" rather than with the extra
    // digits of the double.
    std::to_chars_result written = singlePrecision
                                       ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), format)
                                       : std::to_chars(buffer, buffer + sizeof buffer, value, format);
    // The end comes from the returned pointer because to_chars writes no terminating null.
    std::string out(buffer, written.ptr);
    std::replace(out.begin(), out.end(), 'e', 'E');
    return out;
}

engine::Routine It::WaitFrames(int count) {
    // A count of zero or less finishes without waiting for a frame.
    for (int i = 0; i < count; ++i) co_await engine::nextFrame();
}

}  // namespace ItNamespace

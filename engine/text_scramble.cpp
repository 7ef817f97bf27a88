#include "engine/text_scramble.h"

#include <cstring>

namespace engine {
namespace {

// Writes `cp` as UTF-8 at `p` and returns the position after it.
inline char* putUtf8(char* p, std::uint32_t cp) {
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | (cp >> 6));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (cp >> 12));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (cp >> 18));
        *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return p;
}

bool isHigh(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Decodes one strict UTF-8 sequence at `i`; false on malformed input.
bool nextCodePoint(std::string_view s, std::size_t& i, std::uint32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra;
    std::uint32_t min;
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        return false;
    }
    if (s.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

}  // namespace

std::optional<std::string> scrambleUtf8(std::string_view utf8, std::uint16_t key) {
    // The UTF-8 form of every scrambled ASCII unit; length 0 marks a surrogate.
    struct Encoded {
        char bytes[4];
        std::uint8_t length;
    };
    Encoded ascii[128] = {};
    for (std::uint32_t c = 0; c < 128; ++c) {
        const std::uint32_t unit = c ^ key;
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        char* end = surrogate ? ascii[c].bytes : putUtf8(ascii[c].bytes, unit);
        ascii[c].length = static_cast<std::uint8_t>(end - ascii[c].bytes);
    }

    // Each input byte becomes at most three output bytes (ASCII under a large key).
    std::string out(utf8.size() * 3 + 4, '\0');
    char* p = out.data();
    std::uint32_t pendingHigh = 0;  // scrambled high surrogate waiting for its low half
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80 && !pendingHigh && ascii[b].length) {
            std::memcpy(p, ascii[b].bytes, 4);
            p += ascii[b].length;
            ++i;
            continue;
        }
        std::uint32_t cp;
        if (!nextCodePoint(utf8, i, cp)) return std::nullopt;
        std::uint32_t units[2];
        int count = 1;
        if (cp >= 0x10000) {
            const std::uint32_t v = cp - 0x10000;
            units[0] = 0xD800 | (v >> 10);
            units[1] = 0xDC00 | (v & 0x3FF);
            count = 2;
        } else {
            units[0] = cp;
        }
        for (int k = 0; k < count; ++k) {
            const std::uint32_t unit = units[k] ^ key;
            if (pendingHigh) {
                if (!isLow(unit)) return std::nullopt;
                p = putUtf8(p, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
                pendingHigh = 0;
            } else if (isHigh(unit)) {
                pendingHigh = unit;
            } else if (isLow(unit)) {
                return std::nullopt;
            } else {
                p = putUtf8(p, unit);
            }
        }
    }
    if (pendingHigh) return std::nullopt;
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

bool isSafeScrambleKey(std::uint32_t key) {
    const std::uint32_t low = key & 0xFFFF;
    return low >= 0x0080 && low <= 0x03FF;
}

}  // namespace engine

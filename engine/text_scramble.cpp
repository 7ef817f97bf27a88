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

std::uint64_t load8(const void* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Eight bytes in memory order, alternating `even` and `odd`, as one word.
std::uint64_t alternating(unsigned char even, unsigned char odd) {
    const unsigned char bytes[8] = {even, odd, even, odd, even, odd, even, odd};
    return load8(bytes);
}

// The UTF-8 form of every scrambled ASCII unit; length 0 marks a surrogate.
class AsciiForms {
public:
    explicit AsciiForms(std::uint16_t key) {
        for (std::uint32_t c = 0; c < 128; ++c) {
            const std::uint32_t unit = c ^ key;
            const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
            char* end = surrogate ? bytes_[c] : putUtf8(bytes_[c], unit);
            lengths_[c] = static_cast<std::uint8_t>(end - bytes_[c]);
        }
    }
    const char* bytes(unsigned char c) const { return bytes_[c]; }
    std::size_t length(unsigned char c) const { return lengths_[c]; }

private:
    char bytes_[128][4];
    std::uint8_t lengths_[128];
};

// Under a key in 0x80..0x7FF every ASCII unit scrambles to a two-byte character,
// and the two-byte characters whose lead byte matches the key's bits 7..10 scramble
// back to ASCII. Both fast paths below rely on that.
bool isTwoByteKey(std::uint16_t key) { return key >= 0x80 && key < 0x800; }

// Fast path: scrambles ASCII eight bytes at a time. Every byte becomes its two-byte
// form, so each block of output is exactly twice its input; blocks are gathered
// locally and appended together. Returns where it stopped.
std::size_t scrambleAsciiRun(std::string_view in, std::size_t i, const AsciiForms& forms, std::string& out) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    char block[256];
    std::size_t used;
    do {
        for (used = 0; used < sizeof block && i + 8 <= in.size() && (load8(in.data() + i) & kHighBits) == 0;
             i += 8, used += 16) {
            for (std::size_t k = 0; k < 8; ++k)
                std::memcpy(block + used + 2 * k, forms.bytes(static_cast<unsigned char>(in[i + k])), 2);
        }
        out.append(block, used);
    } while (used == sizeof block);
    return i;
}

// Fast path: unscrambles two-byte characters that turn into ASCII, eight characters
// (sixteen bytes) at a time. Such a character is 110kkkkx 10xxxxxx with kkkk the
// key's bits 7..10; the ASCII unit is x xxxxxx XOR the key's low seven bits.
std::size_t unscrambleAsciiRun(std::string_view in, std::size_t i, std::uint16_t key, std::string& out) {
    const std::uint64_t mask = alternating(0xFE, 0xC0);
    const std::uint64_t pattern = alternating(static_cast<unsigned char>(0xC0 | ((key >> 6) & 0x1E)), 0x80);
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    char block[128];
    std::size_t used;
    do {
        for (used = 0; used < sizeof block && i + 16 <= in.size() && (load8(p + i) & mask) == pattern &&
                       (load8(p + i + 8) & mask) == pattern;
             i += 16, used += 8) {
            for (std::size_t k = 0; k < 16; k += 2)
                block[used + k / 2] = static_cast<char>(((p[i + k] << 6) ^ p[i + k + 1] ^ key) & 0x7F);
        }
        out.append(block, used);
    } while (used == sizeof block);
    return i;
}

}  // namespace

std::optional<std::string> scrambleUtf8(std::string_view utf8, std::uint16_t key) {
    const AsciiForms ascii(key);
    const bool fast = isTwoByteKey(key);
    const std::size_t n = utf8.size();

    // Text starting with ASCII is usually being scrambled (twice as long under a
    // safe key), other text unscrambled (shorter). Appending grows it if needed.
    std::string out;
    out.reserve(n && static_cast<unsigned char>(utf8[0]) < 0x80 ? 2 * n : n);
    std::uint32_t pendingHigh = 0;  // scrambled high surrogate waiting for its low half
    std::size_t i = 0;
    char buf[4];
    while (i < n) {
        if (fast && !pendingHigh) {
            i = unscrambleAsciiRun(utf8, scrambleAsciiRun(utf8, i, ascii, out), key, out);
            if (i == n) break;
        }
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80 && !pendingHigh && ascii.length(b)) {
            out.append(ascii.bytes(b), ascii.length(b));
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
                out.append(buf, putUtf8(buf, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00)));
                pendingHigh = 0;
            } else if (isHigh(unit)) {
                pendingHigh = unit;
            } else if (isLow(unit)) {
                return std::nullopt;
            } else {
                out.append(buf, putUtf8(buf, unit));
            }
        }
    }
    if (pendingHigh) return std::nullopt;
    return out;
}

bool isSafeScrambleKey(std::uint32_t key) {
    const std::uint32_t low = key & 0xFFFF;
    return low >= 0x0080 && low <= 0x03FF;
}

}  // namespace engine

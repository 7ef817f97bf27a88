#include "engine/core/text_scramble.h"

#include <algorithm>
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
    const char* bytes(char c) const { return bytes_[static_cast<unsigned char>(c)]; }
    std::size_t length(char c) const { return lengths_[static_cast<unsigned char>(c)]; }

private:
    char bytes_[128][4];
    std::uint8_t lengths_[128];
};

// Scrambles a text a segment at a time into a local block, so the result string is
// appended to, never zero-filled.
class Scrambler {
public:
    // Longest input segment; its output fits a block of `kBlockSize`.
    static constexpr std::size_t kSegment = 128;
    static constexpr std::size_t kBlockSize = 3 * (kSegment + 3) + 4;  // 3 bytes per byte at most, + memcpy slack

    explicit Scrambler(std::uint16_t key)
        : forms_(key),
          key_(key),
          fastPaths_(key >= 0x80 && key < 0x800),
          leadMask_(alternating(0xFE, 0xC0)),
          leadPattern_(alternating(static_cast<unsigned char>(0xC0 | ((key >> 6) & 0x1E)), 0x80)) {}

    // Writes the scrambled form of in[i, end) at `p` (a sequence may run past `end`)
    // and returns the end of the output, or null when the text cannot be scrambled.
    char* segment(std::string_view in, std::size_t& i, std::size_t end, char* p) {
        while (i < end) {
            if (fastPaths_ && !pendingHigh_ && i >= nextTry_) {
                const std::size_t start = i;
                i = unscrambleBlocks(in, scrambleBlocks(in, i, end, p), end, p);
                if (i == end) break;
                skip_ = i == start ? std::min<std::size_t>(2 * skip_, 256) : 8;  // back off while they miss
                nextTry_ = i + skip_;
            }
            const char b = in[i];
            if (static_cast<unsigned char>(b) < 0x80 && !pendingHigh_ && forms_.length(b)) {
                std::memcpy(p, forms_.bytes(b), 4);
                p += forms_.length(b);
                ++i;
            } else if (!(p = character(in, i, p))) {
                return nullptr;
            }
        }
        return p;
    }

    // Whether a high surrogate still waits for its low half at the end of the text.
    bool pending() const { return pendingHigh_ != 0; }

private:
    // Scrambles the character at `i`, keeping a high surrogate until its low half.
    char* character(std::string_view in, std::size_t& i, char* p) {
        std::uint32_t cp;
        if (!nextCodePoint(in, i, cp)) return nullptr;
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
            const std::uint32_t unit = units[k] ^ key_;
            if (pendingHigh_) {
                if (!isLow(unit)) return nullptr;
                p = putUtf8(p, 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (unit - 0xDC00));
                pendingHigh_ = 0;
            } else if (isHigh(unit)) {
                pendingHigh_ = unit;
            } else if (isLow(unit)) {
                return nullptr;
            } else {
                p = putUtf8(p, unit);
            }
        }
        return p;
    }

    // Under a key in 0x80..0x7FF every ASCII unit scrambles to a two-byte character,
    // and the two-byte characters whose lead byte is 110kkkkx, kkkk being the key's
    // bits 7..10, scramble back to ASCII: x and the trail byte's low six bits XOR the
    // key's low seven. The two fast paths below rely on that.

    // Fast path: scrambles ASCII eight bytes at a time; each eight bytes give exactly
    // sixteen. Returns where it stopped.
    std::size_t scrambleBlocks(std::string_view in, std::size_t i, std::size_t end, char*& p) const {
        constexpr std::uint64_t kHighBits = 0x8080808080808080;
        for (; end - i >= 8 && (load8(in.data() + i) & kHighBits) == 0; i += 8, p += 16)
            for (std::size_t k = 0; k < 8; ++k) std::memcpy(p + 2 * k, forms_.bytes(in[i + k]), 2);
        return i;
    }

    // Fast path: unscrambles two-byte characters that turn into ASCII, eight characters
    // (sixteen bytes) at a time. Returns where it stopped.
    std::size_t unscrambleBlocks(std::string_view in, std::size_t i, std::size_t end, char*& p) const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(in.data());
        const auto matches = [&](std::size_t at) { return (load8(bytes + at) & leadMask_) == leadPattern_; };
        for (; end - i >= 16 && matches(i) && matches(i + 8); i += 16, p += 8)
            for (std::size_t k = 0; k < 8; ++k)
                p[k] = static_cast<char>(((bytes[i + 2 * k] << 6) ^ bytes[i + 2 * k + 1] ^ key_) & 0x7F);
        return i;
    }

    const AsciiForms forms_;
    const std::uint16_t key_;
    const bool fastPaths_;             // whether the key allows the fast paths
    const std::uint64_t leadMask_;     // the bits of four two-byte characters that must match
    const std::uint64_t leadPattern_;  // those bits in characters that turn into ASCII
    std::uint32_t pendingHigh_ = 0;    // scrambled high surrogate waiting for its low half
    std::size_t skip_ = 8;             // bytes to go after a miss before the fast paths are tried again
    std::size_t nextTry_ = 0;
};

}  // namespace

std::optional<std::string> scrambleUtf8(std::string_view utf8, std::uint16_t key) {
    // Text starting with ASCII is usually being scrambled (twice as long under a
    // safe key), other text unscrambled (shorter). Appending grows it if needed.
    std::string out;
    out.reserve(!utf8.empty() && static_cast<unsigned char>(utf8[0]) < 0x80 ? 2 * utf8.size() : utf8.size());
    Scrambler scrambler(key);
    char block[Scrambler::kBlockSize];
    for (std::size_t i = 0; i < utf8.size();) {
        const char* end = scrambler.segment(utf8, i, std::min(utf8.size(), i + Scrambler::kSegment), block);
        if (!end) return std::nullopt;
        out.append(block, static_cast<std::size_t>(end - block));
    }
    if (scrambler.pending()) return std::nullopt;
    return out;
}

bool isSafeScrambleKey(std::uint32_t key) {
    const std::uint32_t low = key & 0xFFFF;
    return low >= 0x0080 && low <= 0x03FF;
}

}  // namespace engine

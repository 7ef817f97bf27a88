/*
 * Tests a reversible text scrambler that XORs the UTF-16 units of a UTF-8 text with a 16-bit key
 * and gives UTF-8 back, or no value if input or result is not valid text. The same call scrambles
 * and restores, since a second XOR with the same key cancels the first. One group of tests
 * compares whole texts with a character-by-character reference built here, to show that the faster
 * block-wise route gives the same bytes. The rest cover failures and which keys count as safe.
 */
#include "engine/core/text_scramble.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::isSafeScrambleKey;
using engine::scrambleUtf8;

TEST(TextScramble, RoundTripsUnderSafeKeys) {
    // The text with a NUL inside is given its length, 10, because a plain C string would end at
    // the NUL. One literal is split so that the letter "e" is not read as part of the hex escape
    // before it.
    const std::string texts[] = {
        "",
        "{\"ProgressionData\":{\"GameManager\":{\"Level\":{\"int\":1}}}}",
        "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC 5",       // 2- and 3-byte characters
        "dog \xF0\x9F\x90\xB6 and \xF0\x9F\x90\xB1",  // 4-byte characters (surrogate pairs)
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
        std::string("nul\0inside", 10),
    };
    // The cast keeps the low 16 bits of the last key, 0x0155.
    const std::uint16_t keys[] = {0x0080, 0x02A5, 0x03FF, static_cast<std::uint16_t>(0x7B3C0155)};
    for (std::uint16_t key : keys) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::Message() << "key " << key << " text " << text);
            auto scrambled = scrambleUtf8(text, key);
            ASSERT_TRUE(scrambled.has_value());
            if (!text.empty()) {
                EXPECT_NE(*scrambled, text);
            }
            // Picks the all-ASCII text by its address, which works because the loop takes
            // references. These keys each set a bit from 7 to 9, so an ASCII unit ends at 0x80 or
            // above, and UTF-8 writes such characters with bytes of 0x80 and up.
            if (&text == &texts[1]) {  // every ASCII character leaves ASCII
                for (char c : *scrambled) EXPECT_GE(static_cast<unsigned char>(c), 0x80);
            }
            auto back = scrambleUtf8(*scrambled, key);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(*back, text);
        }
    }
}

TEST(TextScramble, XorsUtf16UnitsNotBytes) {
    // 'A' (0x41) ^ 0x100 = U+0141; U+00E9 ^ 0x100 = U+01E9.
    EXPECT_EQ(scrambleUtf8("A\xC3\xA9", 0x0100), "\xC5\x81\xC7\xA9");
    // U+1F436 = D83D DC36; ^0x100 = D93D DD36 = U+5F536.
    EXPECT_EQ(scrambleUtf8("\xF0\x9F\x90\xB6", 0x0100), "\xF1\x9F\x94\xB6");
}

// Splits valid UTF-8 into its characters.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for ASCII without
        // the cast.
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // The first byte tells the length: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4. Stray
        // continuation bytes are not detected, hence the need for valid input.
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// A single character is too short for the block-wise fast paths, so scrambling
// character by character gives the bytes of the character-wise path.
std::optional<std::string> scrambleByCharacter(const std::string& text, std::uint16_t key) {
    std::string out;
    for (const std::string& c : characters(text)) {
        auto scrambled = scrambleUtf8(c, key);
        // One character that cannot be scrambled fails the whole text, as the whole-text call must
        // do too.
        if (!scrambled) return std::nullopt;
        out += *scrambled;
    }
    return out;
}

TEST(TextScramble, BlockFastPathsGiveTheBytesOfTheCharacterPath) {
    const std::string ascii = "{\"Animals\":{\"4\":{\"Name\":{\"string\":\"Mittens\"}}}}";
    std::vector<std::string> texts = {
        "",
        ascii,
        "quote\" back\\ nl\n tab\t ctl\x01\x1F del\x7F",
        std::string("nul\0in the middle of sixteen+", 30),
        "Gr\xC3\xB6\xC3\x9F" "e \xC3\xA9t\xC3\xA9 \xC3\xA0 la plage",  // 2-byte characters
        "\xE2\x82\xAC 5, \xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E text",    // 3-byte characters
        "dog \xF0\x9F\x90\xB6 and cat \xF0\x9F\x90\xB1 friends",            // 4-byte characters
        "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",  // only 2-byte
        std::string(300, 'x') + "\xC3\xA9" + std::string(301, 'y'),       // longer than one output block
    };
    // One below, at and one above 8, 16 and 32, so that texts end just before, on and just after
    // such block borders.
    for (std::size_t length : {7, 8, 9, 15, 16, 17, 31, 32, 33}) {
        texts.push_back(ascii.substr(0, length));
        // With length 16, fifteen ASCII bytes come first, so the two-byte character takes bytes 16
        // and 17 and straddles the border.
        texts.push_back(ascii.substr(0, length - 1) + "\xC3\xA9");  // non-ASCII at the block's end
        texts.push_back("\xE2\x82\xAC" + ascii.substr(0, length));  // and at its start
    }
    // Includes keys outside the safe range: 0x007F turns ASCII into other ASCII, while 0x0400 and
    // 0x07FF set bit 10.
    const std::uint16_t keys[] = {0x007F, 0x0080, 0x02A7, 0x03FF, 0x0400, 0x07FF};
    for (std::uint16_t key : keys) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::Message() << "key " << key << " text " << text);
            const auto scrambled = scrambleUtf8(text, key);
            // Compares the optionals themselves, so both routes must also agree on whether they
            // fail.
            ASSERT_EQ(scrambled, scrambleByCharacter(text, key));
            if (!scrambled) continue;  // a key with bit 10 set breaks surrogate pairs
            // The scrambled text is a new input with other character widths, so the way back is
            // checked against the reference as well.
            EXPECT_EQ(scrambleUtf8(*scrambled, key), scrambleByCharacter(*scrambled, key));
            EXPECT_EQ(scrambleUtf8(*scrambled, key), text);
        }
    }
}

TEST(TextScramble, FailsWhenResultOrInputIsNotValidText) {
    struct Case {
        const char* what;
        std::string text;
        std::uint16_t key;
    };
    // The first two keys turn 'A' into D841 and DC41, each half of a pair standing alone. In the
    // third, D83D ^ 0x0400 gives DC3D, a low half where a high one must be. The other inputs are
    // already invalid UTF-8, whatever the key.
    const Case cases[] = {
        {"lone high surrogate", "A", 0xD800},
        {"lone low surrogate", "A", 0xDC00},
        {"pair broken by key", "\xF0\x9F\x90\xB6", 0x0400},
        {"invalid byte", "ok\xFF", 0x0100},
        {"truncated sequence", "ok\xC3", 0x0100},
        {"overlong encoding", "\xC0\x80", 0x0100},
        {"encoded surrogate", "\xED\xA0\x80", 0x0100},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0x0100},
    };
    for (const Case& c : cases) EXPECT_FALSE(scrambleUtf8(c.text, c.key).has_value()) << c.what;
}

TEST(TextScramble, SafeKeysAreThoseWhoseLowBitsLieInRange) {
    // Only the low 16 bits decide, and they must lie from 0x0080 to 0x03FF: 0x12340155 counts as
    // 0x0155 and passes, 0x00010400 counts as 0x0400 and does not. From 0x0080 up, ASCII leaves
    // ASCII; up to 0x03FF, surrogate pairs stay whole.
    const std::pair<std::uint32_t, bool> cases[] = {
        {0x0000, false}, {0x007F, false}, {0x0080, true},       {0x03FF, true},
        {0x0400, false}, {0xD800, false}, {0x12340155, true},   {0xFFFF0080, true},
        {0x00010400, false},
    };
    for (auto [key, safe] : cases) EXPECT_EQ(isSafeScrambleKey(key), safe) << std::hex << key;
}

}  // namespace

/*
 * Checks scrambleUtf8, which reads UTF-8 as UTF-16 units, XORs each unit with a 16-bit key and
 * writes UTF-8 again, or returns no value when the input or the result is not valid text. XOR
 * undoes itself, so the same call with the same key also restores the text. isSafeScrambleKey is
 * tested apart, on 32-bit values.
 */
#include "engine/text_scramble.h"

#include <gtest/gtest.h>

namespace {

using engine::isSafeScrambleKey;
using engine::scrambleUtf8;

TEST(TextScramble, RoundTripsUnderSafeKeys) {
    const std::string texts[] = {
        "",
        "{\"ProgressionData\":{\"GameManager\":{\"Level\":{\"int\":1}}}}",
        "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC 5",       // 2- and 3-byte characters
        "dog \xF0\x9F\x90\xB6 and \xF0\x9F\x90\xB1",  // 4-byte characters (surrogate pairs)
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
        std::string("nul\0inside", 10),
    };
    // The cast in the last key keeps the low half, 0x0155.
    const std::uint16_t keys[] = {0x0080, 0x02A5, 0x03FF, static_cast<std::uint16_t>(0x7B3C0155)};
    for (std::uint16_t key : keys) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::Message() << "key " << key << " text " << text);
            auto scrambled = scrambleUtf8(text, key);
            ASSERT_TRUE(scrambled.has_value());
            if (!text.empty()) {
                EXPECT_NE(*scrambled, text);
            }
            // The address picks out the all-ASCII text. Each key has a bit at or above 0x80 that
            // no ASCII unit can clear, so UTF-8 spells every result in bytes of 0x80 and up.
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

TEST(TextScramble, FailsWhenResultOrInputIsNotValidText) {
    struct Case {
        const char* what;
        std::string text;
        std::uint16_t key;
    };
    // 0xD800 turns 'A' into D841, a high surrogate with no partner. 0x0400 turns the pair D83D
    // DC36 into DC3D D836, which puts the low surrogate first.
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
    // The range is 0x0080 to 0x03FF, judged on the low 16 bits. From 0x0400 up, a key reaches the
    // bit that tells high surrogates from low ones.
    const std::pair<std::uint32_t, bool> cases[] = {
        {0x0000, false}, {0x007F, false}, {0x0080, true},       {0x03FF, true},
        {0x0400, false}, {0xD800, false}, {0x12340155, true},   {0xFFFF0080, true},
        {0x00010400, false},
    };
    for (auto [key, safe] : cases) EXPECT_EQ(isSafeScrambleKey(key), safe) << std::hex << key;
}

}  // namespace

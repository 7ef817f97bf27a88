/*
 * Tests UTF-8 decoding, glyph coverage, line breaking and caching in a FontSet. The FontTest cases
 * share one set that is filled once for the suite, so glyphs and layouts made by one case are
 * still there for the next, and cache counts are compared with a number read at the start of the
 * case. The decoder and the empty-set tests need no installed fonts.
 */
#include "engine/ui/font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace engine;

namespace {

// The installed fonts; the install step brings them (Noto or DejaVu, and Droid Sans Fallback).
class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts = new FontSet();
        for (const auto& f : FontSet::systemFontFiles()) fonts->addFace(f);
    }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }
    // A fatal failure in SetUp skips the test body, so a machine without the fonts reports this
    // message and not a run of missing glyphs.
    void SetUp() override { ASSERT_GE(fonts->faceCount(), 2) << "Latin and CJK fonts are not installed"; }
    static FontSet* fonts;
};
FontSet* FontTest::fonts = nullptr;

// Malformed input is replaced byte by byte: a three-byte sequence cut to two bytes gives two
// U+FFFD, while a stray FF gives one and leaves the 'a' after it intact.
TEST(DecodeUtf8Test, DecodesEachLengthAndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9", U"\u00E9"},              // é
        {"\xE7\x8C\xAB", U"\u732B"},          // 猫
        {"\xF0\x9F\x90\xB1", U"\U0001F431"},  // a four-byte character
        {"\xFF" "a", U"\uFFFDa"},
        {"\xE7\x8C", U"\uFFFD\uFFFD"},        // cut short
        {"", U""},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeUtf8(c.in), c.out) << c.in;
}

TEST_F(FontTest, EveryCharacterOfEveryLanguageHasAGlyph) {
    std::ifstream file(std::string(LORVALE_BUILTIN_DATA_DIR) + "/KelLocalization.json");
    ASSERT_TRUE(file);
    const auto j = nlohmann::json::parse(file);
    std::u32string missing;
    // Each missing character is collected once, so the size in the message counts distinct
    // characters. The space and the control characters below it need no glyph.
    for (const auto& [key, entry] : j["entries"].items())
        for (const auto& [language, text] : entry.items())
            for (char32_t c : decodeUtf8(text.get<std::string>()))
                if (c > U' ' && !fonts->covers(c) && missing.find(c) == std::u32string::npos) missing.push_back(c);
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters have no glyph, the first U+" << std::hex
                                 << static_cast<unsigned>(missing.empty() ? 0 : missing[0]);
}

TEST_F(FontTest, JapaneseKoreanAndChineseAreGlyphsNotBoxes) {
    for (char32_t c : decodeUtf8("動物ネコ동물猫中文")) {
        const Glyph& g = fonts->glyph(c, 24);
        EXPECT_FALSE(g.missing) << static_cast<unsigned>(c);
        int ink = 0;
        for (auto v : g.coverage) ink += v > 128;
        EXPECT_GT(ink, 10);
    }
    // U+10FFFD is a private-use character, which the installed fonts are not expected to draw.
    EXPECT_TRUE(fonts->glyph(U'\U0010FFFD', 24).missing);
}

TEST_F(FontTest, LinesBreakAtSpacesBetweenIdeographsAndAtNewlines) {
    // Widths are multiples of a measured word because they depend on the installed font. At 1.5
    // words a second "Hello" does not fit, giving three lines; at 2.6 two fit, giving two. Eight
    // ideographs about 20 wide in a width of 70 fall as 3 + 3 + 2. A maximum of 0 means no
    // wrapping.
    const float wordWidth = fonts->layout("Hello", 20).width;
    struct Case {
        std::string text;
        float maxWidth;
        std::size_t lines;
        bool broke;
    } cases[] = {
        {"Hello Hello Hello", 0.f, 1, false},
        {"Hello Hello Hello", wordWidth * 1.5f, 3, false},
        {"Hello Hello Hello", wordWidth * 2.6f, 2, false},
        {"One\nTwo", 0.f, 2, false},
        {"動物動物動物動物", 20 * 3.5f, 3, false},
        {"Hellohellohello", wordWidth, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout& l = fonts->layout(c.text, 20, c.maxWidth);
        EXPECT_EQ(l.lineWidths.size(), c.lines);
        EXPECT_EQ(l.brokeWords, c.broke);
        if (c.maxWidth > 0) {
            EXPECT_LE(l.width, c.maxWidth + 0.5f);
        }
        EXPECT_NEAR(l.height, l.lineHeight * static_cast<float>(c.lines), 1e-3);
    }
}

// A size such as "3 MB" in a Japanese sentence: at no width may the number end one line and its unit start the next.
TEST_F(FontTest, ANoBreakSpaceKeepsANumberWithItsUnit) {
    const std::string text = "今すぐ3\u00A0MBをダウンロードしますか？";
    // The set hands out one object per character and size, so a glyph in a layout can be
    // recognised by its address.
    const Glyph* three = &fonts->glyph(U'3', 20);
    const Glyph* m = &fonts->glyph(U'M', 20);
    const float full = fonts->layout(text, 20).width;
    ASSERT_GT(full, 0.f);
    for (float width = 20.f * 3; width < full + 20.f; width += 2.f) {
        SCOPED_TRACE(width);
        const TextLayout& l = fonts->layout(text, 20, width);
        // Different starting values make the comparison fail if neither glyph is found in the
        // layout.
        int threeLine = -1, mLine = -2;
        for (const auto& p : l.glyphs) {
            if (p.glyph == three) threeLine = p.line;
            if (p.glyph == m) mLine = p.line;
        }
        EXPECT_EQ(threeLine, mLine);
    }
    // The no-break space is as wide as a space and draws nothing.
    EXPECT_FLOAT_EQ(fonts->layout("3\u00A0MB", 20).width, fonts->layout("3 MB", 20).width);
}

TEST_F(FontTest, LayoutsAndGlyphsAreMadeOnce) {
    const auto made = fonts->layoutsMade();
    // This text must not be laid out at size 31 and width 200 by another test, or the count would
    // not rise.
    const TextLayout& first = fonts->layout("Cached text", 31, 200);
    // Read after the first layout, which may itself have rendered glyphs.
    const auto glyphs = fonts->glyphsRendered();
    const TextLayout& again = fonts->layout("Cached text", 31, 200);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(fonts->layoutsMade(), made + 1);
    EXPECT_EQ(fonts->glyphsRendered(), glyphs);
    fonts->layout("Cached text", 32, 200);  // another size is another layout
    EXPECT_EQ(fonts->layoutsMade(), made + 2);
}

// A set with no faces still lays text out, one missing glyph per character, so callers get a
// usable result and not an error.
TEST(FontSetTest, WithoutFacesEveryCharacterIsABoxAndAnUnreadableFileIsRefused) {
    FontSet none;
    EXPECT_FALSE(none.addFace("/nonexistent/font.ttf"));
    EXPECT_TRUE(none.glyph(U'A', 16).missing);
    EXPECT_EQ(none.layout("AB", 16).glyphs.size(), 2u);
}

}  // namespace

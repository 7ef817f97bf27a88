/*
 * Checks the path from a JSON style description to a finished picture: the text is loaded into a
 * SpriteArt, a sprite name picks a style from it, and drawSprite turns that style into pixels,
 * which bitmap keeps for reuse. Each SpriteArt test builds its own object and loads a description
 * first, so no state passes between tests. Most share one small description, while one reads the
 * data file on disk. Pixel checks use exact colours at points well inside a region, so smoothing
 * along outlines does not matter.
 */
#include "engine/render/sprite_art.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// The entries overlap on purpose: CloseButton has its own style and also fits the Button suffix
// rule, so a lookup that tried rules first would give roundRect instead of circle.
const char* kStyles = R"({
  "default": {"shape": "rect", "fill": "#808080"},
  "sprites": {"CloseButton": {"shape": "circle", "fill": "#FF0000", "edge": "#000000", "edgeWidth": 0.1}},
  "rules": [
    {"prefix": "Icon", "shape": "circle", "fill": "#00FF00", "symbol": "plus", "symbolColor": "#0000FF"},
    {"suffix": "Button", "shape": "roundRect", "fill": "#FFFF00", "fill2": "#000000"},
    {"contains": "Bar", "shape": "pill", "fill": "#00FFFF"}
  ]
})";

TEST(ParseHexColorTest, ReadsSixAndEightDigitsOnly) {
    EXPECT_EQ(parseHexColor("#FF0000"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(parseHexColor("#00ff0080"), (Color{0, 1, 0, 128 / 255.f}));
    // In order: no leading hash, four digits, letters outside hexadecimal, nothing at all, and
    // seven digits, which falls between the two accepted lengths.
    for (const char* bad : {"FF0000", "#FF00", "#GG0000", "", "#FF00000"}) EXPECT_FALSE(parseHexColor(bad)) << bad;
}

TEST(SpriteArtTest, NamesFindTheirOwnStyleThenTheFirstMatchingRuleThenTheDefault) {
    SpriteArt art;
    ASSERT_TRUE(art.load(kStyles));
    struct Case {
        const char* name;
        const char* shape;
    } cases[] = {
        {"CloseButton", "circle"},   // its own style, although "Button" rules match too
        {"IconCat", "circle"},       // prefix
        {"ShopButton", "roundRect"}, // suffix
        {"HealthBarBack", "pill"},   // contains
        {"Anything", "rect"},        // default
        {"", "rect"},
    };
    for (const auto& c : cases) EXPECT_EQ(art.style(c.name).shape, c.shape) << c.name;
    EXPECT_TRUE(art.style("Anything").isFlat());
}

TEST(SpriteArtTest, InvalidDescriptionsAreRefusedAndTheOldOnesKept) {
    SpriteArt art;
    ASSERT_TRUE(art.load(kStyles));
    std::string error;
    // Each text fails at a different depth: not JSON, JSON whose top level is not an object, a
    // colour that is not hexadecimal, a rule with no prefix, suffix or contains to match by, and a
    // number given as text.
    for (const char* bad : {"not json", "[]", R"({"sprites": {"A": {"fill": "red"}}})",
                            R"({"rules": [{"shape": "circle"}]})", R"({"sprites": {"A": {"edgeWidth": "wide"}}})"}) {
        EXPECT_FALSE(art.load(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // The style still comes from the first load, so a refused text must leave the earlier styles
    // untouched.
    EXPECT_EQ(art.style("CloseButton").shape, "circle");
}

TEST(SpriteArtTest, TheShippedDescriptionsAreValid) {
    std::ifstream file(std::string(LORVALE_BUILTIN_DATA_DIR) + "/sprites.json");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    SpriteArt art;
    std::string error;
    EXPECT_TRUE(art.load(text.str(), &error)) << error;
    // Buttons and icons are not drawn in the plain default.
    EXPECT_NE(art.style("ShopButton").fill, art.style("SomethingElse").fill);
    EXPECT_NE(art.style("IconCat").shape, art.style("SomethingElse").shape);
}

TEST(SpriteArtTest, PicturesShowShapeEdgeSymbolAndGradient) {
    SpriteArt art;
    ASSERT_TRUE(art.load(kStyles));
    const SpriteBitmap close = drawSprite(art.style("CloseButton"), 40, 40, nullptr);
    // Pixels are stored row by row, so the index is row * width + column: 20 * 40 + 20 is column
    // 20 of row 20.
    EXPECT_EQ(close.pixels[20 * 40 + 20], makeRgba(255, 0, 0));  // middle: fill
    EXPECT_EQ(alphaOf(close.pixels[0]), 0);                      // corner: outside the circle
    EXPECT_EQ(close.pixels[20 * 40 + 1], makeRgba(0, 0, 0));     // left rim: edge
    const SpriteBitmap icon = drawSprite(art.style("IconCat"), 40, 40, nullptr);
    EXPECT_EQ(icon.pixels[20 * 40 + 20], makeRgba(0, 0, 255));   // the plus in the middle
    EXPECT_EQ(icon.pixels[20 * 40 + 7], makeRgba(0, 255, 0));    // beside it: fill
    const SpriteBitmap button = drawSprite(art.style("ShopButton"), 40, 40, nullptr);
    // The fill runs from yellow to black, so red falls down the picture; rows 3 and 36 lie equally
    // far from the top and bottom.
    EXPECT_GT(redOf(button.pixels[3 * 40 + 20]), redOf(button.pixels[36 * 40 + 20]));  // lighter at the top
}

TEST(SpriteArtTest, APersonIsAFaceOverShouldersInsideTheShape) {
    SpriteArt art;
    ASSERT_TRUE(art.load(R"({"sprites": {"Guide": {"shape": "circle", "fill": "#0000FF", "symbol": "person",
        "symbolScale": 0.9, "symbolColor": "#FFC080", "hairColor": "#603010", "shirtColor": "#00FF00", "hatColor": "#FFFF00"}}})"));
    const int n = 100;
    const SpriteBitmap p = drawSprite(art.style("Guide"), n, n, nullptr);
    const auto at = [&](int x, int yFromTop) { return p.pixels[static_cast<std::size_t>(yFromTop * n + x)]; };
    EXPECT_EQ(at(50, 46), makeRgba(255, 192, 128));  // the face between the eyes
    EXPECT_EQ(at(50, 94), makeRgba(0, 255, 0));      // the shoulders at the bottom
    EXPECT_EQ(at(50, 28), makeRgba(255, 255, 0));    // the cap on top
    EXPECT_EQ(at(5, 50), makeRgba(0, 0, 255));       // beside the head: the background
    // Pixel (2, 98) is about 68 from the centre of a circle of radius 50.
    EXPECT_EQ(alphaOf(at(2, 98)), 0);                // the shoulders stay inside the circle
    int eyes = 0;
    for (int x = 20; x < 80; ++x) eyes += redOf(at(x, 44)) < 100 ? 1 : 0;
    EXPECT_GT(eyes, 4);  // two dark eyes across the face
}

TEST(SpriteArtTest, PicturesAreMadeOncePerNameAndSize) {
    SpriteArt art;
    ASSERT_TRUE(art.load(kStyles));
    const SpriteBitmap& a = art.bitmap("IconCat", 30, 20, nullptr);
    const SpriteBitmap& b = art.bitmap("IconCat", 30, 20, nullptr);
    // Equal addresses show that the second call returned the stored picture, not an equal copy.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(art.bitmapsMade(), 1u);
    EXPECT_EQ(a.width, 30);
    EXPECT_EQ(a.height, 20);
    art.bitmap("IconCat", 31, 20, nullptr);
    art.bitmap("IconDog", 30, 20, nullptr);
    // One picture from before, one for the new width and one for the new name, though IconDog
    // matches the same rule as IconCat.
    EXPECT_EQ(art.bitmapsMade(), 3u);
    EXPECT_EQ(art.bitmap("Huge", 100000, 0, nullptr).width, 4096);  // sizes are bounded
}

}  // namespace

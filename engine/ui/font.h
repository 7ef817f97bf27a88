#pragma once
// Text for the screen: font files read with FreeType, glyphs rendered once per
// size and kept, and texts laid out in lines (also kept, by text, size and width).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// One character at one pixel size: its coverage bitmap and metrics.
struct Glyph {
    int width = 0;    ///< bitmap width in pixels
    int height = 0;   ///< bitmap height in pixels
    int left = 0;     ///< from the pen position to the bitmap's left edge
    int top = 0;      ///< from the baseline up to the bitmap's top row
    float advance = 0.f;                ///< how far the pen moves on
    std::vector<std::uint8_t> coverage; ///< width x height, rows from the top, 0 to 255
    bool missing = false;               ///< no font has the character: the bitmap is an empty box
};

/// A text broken into lines, with each glyph's pen position.
struct TextLayout {
    /// A glyph placed on a line.
    struct Placed {
        const Glyph* glyph = nullptr;  ///< the glyph (owned by the font set)
        float x = 0.f;                 ///< pen position from the line's left end
        int line = 0;                  ///< line number from the top
    };
    std::vector<Placed> glyphs;      ///< every glyph, in reading order
    std::vector<float> lineWidths;   ///< width of each line
    int pixelSize = 0;               ///< the size laid out at
    float lineHeight = 0.f;          ///< distance between baselines
    float ascender = 0.f;            ///< from a line's top to its baseline
    float width = 0.f;               ///< widest line
    float height = 0.f;              ///< all lines
    bool brokeWords = false;         ///< a word wider than the line was split between characters
};

/// The characters of UTF-8 text (malformed bytes come out as U+FFFD).
std::u32string decodeUtf8(const std::string& text);

/// Faces tried in order for each character, with glyph and layout caches.
class FontSet {
public:
    /// A set with no faces: every glyph is missing.
    FontSet();
    /// Frees the faces.
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    /// Font files of the installed system fonts that cover Latin, Cyrillic,
    /// Japanese, Korean and Chinese, in the order they are tried (Noto Sans or
    /// DejaVu Sans, Droid Sans Fallback, Nanum Gothic).
    static std::vector<std::filesystem::path> systemFontFiles();
    /// Adds a face from a font file; false when it cannot be read.
    bool addFace(const std::filesystem::path& file);
    /// Number of faces loaded.
    int faceCount() const { return static_cast<int>(faces_.size()); }
    /// True when some face has the character.
    bool covers(char32_t character) const;

    /// The glyph of a character at a pixel size (at least 1), rendered once.
    const Glyph& glyph(char32_t character, int pixelSize);
    /// The text laid out at a pixel size, broken at spaces (or between
    /// ideographs) to fit `maxWidth` pixels when that is above 0, never at a
    /// no-break space (U+00A0); newlines always break. Kept until the cache grows past its bound.
    const TextLayout& layout(const std::string& text, int pixelSize, float maxWidth = 0.f);
    /// Number of layouts made (not found in the cache) so far.
    std::uint64_t layoutsMade() const { return layoutsMade_; }
    /// Number of glyphs rendered so far.
    std::uint64_t glyphsRendered() const { return glyphsRendered_; }

private:
    struct Library;
    std::unique_ptr<Library> lib_;
    std::vector<void*> faces_;  // FT_Face
    std::unordered_map<std::uint64_t, std::unique_ptr<Glyph>> glyphs_;
    std::unordered_map<std::string, std::unique_ptr<TextLayout>> layouts_;
    std::uint64_t layoutsMade_ = 0;
    std::uint64_t glyphsRendered_ = 0;
    float lineHeightOf(int pixelSize, float* ascender);
};

}  // namespace engine

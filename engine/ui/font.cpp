/*
 * Decodes UTF-8, renders characters with FreeType and breaks text into lines, keeping glyphs and
 * layouts in two caches. layout() decodes the text and asks glyph() for each character, and
 * glyph() takes the first face that has it. Faces are therefore added in order of preference and
 * before the first text is laid out, as cached results are not redone. A layout points at glyphs
 * in the glyph cache, which lasts as long as the set, while the layout cache is emptied when it
 * grows too large.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace engine {

// When FreeType does not start, `ft` stays null: addFace() then refuses every file, and the set
// goes on with boxes and estimated metrics.
struct FontSet::Library {
    FT_Library ft = nullptr;
    Library() {
        if (FT_Init_FreeType(&ft) != 0) ft = nullptr;
    }
    ~Library() {
        if (ft) FT_Done_FreeType(ft);
    }
};

// A bad sequence costs one U+FFFD for its first byte and decoding resumes at the next byte, so the
// text after it is still read. A text cut off after E2 82 gives two: E2 lacks its third byte, and
// 82 cannot start a character.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    // Plain char may be signed, and a byte such as 0xC3 would then be negative and pass for ASCII
    // below.
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= n || (s[i + static_cast<std::size_t>(k)] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 0x03, and (0x03 << 6) | 0x29
            // gives 0xE9.
            cp = (cp << 6) | (s[i + static_cast<std::size_t>(k)] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

FontSet::FontSet() : lib_(std::make_unique<Library>()) {}

// The faces must go before the library that made them; `lib_` is a member, so it is destroyed
// after this body.
FontSet::~FontSet() {
    glyphs_.clear();
    for (void* f : faces_) FT_Done_Face(static_cast<FT_Face>(f));
}

std::vector<std::filesystem::path> FontSet::systemFontFiles() {
    // Latin and Cyrillic first, then the ideographs and kana, then Hangul.
    const char* const candidates[][2] = {
        {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
         "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
        {"/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"},
    };
    std::vector<std::filesystem::path> out;
    // With an error code, exists() reports a path it cannot examine as absent instead of throwing.
    std::error_code ec;
    for (const auto& group : candidates)
        for (const char* file : group)
            if (std::filesystem::exists(file, ec)) {
                out.emplace_back(file);
                break;
            }
    return out;
}

bool FontSet::addFace(const std::filesystem::path& file) {
    if (!lib_->ft) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(lib_->ft, file.string().c_str(), 0, &face) != 0) return false;
    // Lookups pass Unicode code points, so a face without a Unicode map is released and refused.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face);
        return false;
    }
    faces_.push_back(face);
    return true;
}

bool FontSet::covers(char32_t character) const {
    for (void* f : faces_)
        if (FT_Get_Char_Index(static_cast<FT_Face>(f), character) != 0) return true;
    return false;
}

const Glyph& FontSet::glyph(char32_t character, int pixelSize) {
    // The upper bound also keeps the size within the low 16 bits of the key: 'A' (0x41) at 32
    // pixels gives 0x410020.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const std::uint64_t key = static_cast<std::uint64_t>(character) << 16 | static_cast<std::uint64_t>(pixelSize);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return *it->second;

    auto g = std::make_unique<Glyph>();
    FT_Face face = nullptr;
    FT_UInt index = 0;
    for (void* f : faces_) {
        index = FT_Get_Char_Index(static_cast<FT_Face>(f), character);
        if (index != 0) {
            face = static_cast<FT_Face>(f);
            break;
        }
    }
    if (face && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        g->width = static_cast<int>(bm.width);
        g->height = static_cast<int>(bm.rows);
        g->left = face->glyph->bitmap_left;
        g->top = face->glyph->bitmap_top;
        // FreeType gives advances in 1/64 pixel, so 640 means 10 pixels.
        g->advance = static_cast<float>(face->glyph->advance.x) / 64.f;
        g->coverage.resize(static_cast<std::size_t>(g->width) * static_cast<std::size_t>(g->height));
        // Rows are copied one by one because the pitch can be larger than the width. The copy is
        // needed because the face reuses its glyph slot at the next load.
        for (int y = 0; y < g->height; ++y)
            std::copy_n(bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch, g->width,
                        g->coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(g->width));
        ++glyphsRendered_;
    } else if (character != U'\n' && character != U' ') {
        // An empty box stands for a character no font has.
        g->missing = true;
        // At size 24 the box is 12 by 16 with 2 pixels on either side, so the pen moves 16. The
        // minimums leave a 2 by 3 box at size 1.
        const int w = std::max(2, pixelSize / 2), h = std::max(3, pixelSize * 7 / 10);
        g->width = w;
        g->height = h;
        g->left = std::max(1, pixelSize / 12);
        g->top = h;
        g->advance = static_cast<float>(w + 2 * g->left);
        g->coverage.assign(static_cast<std::size_t>(w * h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                    g->coverage[static_cast<std::size_t>(y * w + x)] = 255;
    } else {
        g->advance = static_cast<float>(pixelSize) * 0.28f;
    }
    // The map holds pointers, so a rehash does not move a glyph that a layout refers to.
    return *glyphs_.emplace(key, std::move(g)).first->second;
}

// Measures the first face only, so lines are equally high whichever face supplies their
// characters. Without a usable face, size 20 gives an ascender of 18 and a line height of 24.
float FontSet::lineHeightOf(int pixelSize, float* ascender) {
    if (!faces_.empty()) {
        auto face = static_cast<FT_Face>(faces_.front());
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 && face->size) {
            const float asc = static_cast<float>(face->size->metrics.ascender) / 64.f;
            const float desc = static_cast<float>(-face->size->metrics.descender) / 64.f;
            *ascender = asc;
            return asc + desc;
        }
    }
    *ascender = static_cast<float>(pixelSize) * 0.9f;
    return static_cast<float>(pixelSize) * 1.2f;
}

namespace {
constexpr char32_t NoBreakSpace = U'\u00A0';

// Hangul syllables and full-width forms count too, so Korean text may also wrap between syllables.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}
}  // namespace

const TextLayout& FontSet::layout(const std::string& text, int pixelSize, float maxWidth) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Key 0 means no wrapping; a limit below one pixel, such as 0.5, ends up there too.
    const int widthKey = maxWidth > 0.f ? static_cast<int>(std::floor(maxWidth)) : 0;
    std::string key = std::to_string(pixelSize) + ':' + std::to_string(widthKey) + ':' + text;
    auto it = layouts_.find(key);
    if (it != layouts_.end()) return *it->second;
    // This ends the life of every layout returned so far, so callers should ask again rather than
    // hold the reference. Glyphs are not affected.
    if (layouts_.size() > 4096) layouts_.clear();
    ++layoutsMade_;

    auto out = std::make_unique<TextLayout>();
    out->pixelSize = pixelSize;
    out->lineHeight = lineHeightOf(pixelSize, &out->ascender);
    const std::u32string chars = decodeUtf8(text);

    // Greedy breaking: a word that does not fit goes to the next line; a
    // word longer than a line is broken between characters. Lines break at
    // spaces and before ideographs and kana, never at a no-break space.
    int line = 0;
    float pen = 0.f;
    std::size_t lineStart = 0;      // index in out->glyphs where the line starts
    std::size_t lastBreak = SIZE_MAX;  // glyph index after the last break opportunity on the line
    float lastBreakPen = 0.f;
    const auto finishLine = [&](float width) {
        out->lineWidths.push_back(width);
        ++line;
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (c == U'\n') {
            finishLine(pen);
            pen = 0.f;
            lineStart = out->glyphs.size();
            lastBreak = SIZE_MAX;
            continue;
        }
        if (c == U'\r') continue;
        // A no-break space (between a number and its unit) is as wide as a space but never a break.
        const Glyph& g = glyph(c == NoBreakSpace ? U' ' : c, pixelSize);
        // A space becomes no glyph, it only moves the pen; the break index is that of the next
        // glyph to come.
        if (c == U' ') {
            pen += g.advance;
            lastBreak = out->glyphs.size();
            lastBreakPen = pen;
            continue;
        }
        if (breaksAnywhere(c) && out->glyphs.size() > lineStart) {
            lastBreak = out->glyphs.size();
            lastBreakPen = pen;
        }
        // A line that has no glyph yet takes the character whatever its width, so an over-wide
        // glyph stands alone and no empty line is made.
        if (widthKey > 0 && pen + g.advance > maxWidth && out->glyphs.size() > lineStart) {
            if (lastBreak != SIZE_MAX && lastBreak > lineStart) {
                // Move the glyphs after the break to a new line.
                float endWidth = lastBreakPen;
                // Trailing spaces do not count toward the line's width.
                if (lastBreak < out->glyphs.size()) endWidth = out->glyphs[lastBreak].x;
                finishLine(std::min(endWidth, lastBreakPen));
                // With advances of 10 and a limit of 50, "abc def" overflows at 'e': 'd' stands at
                // 40, moves to 0 on the next line, and the pen falls from 50 to 10. If nothing
                // follows the break yet, the shift is the whole pen and the new line starts at 0.
                const float shift = lastBreak < out->glyphs.size() ? out->glyphs[lastBreak].x : pen;
                for (std::size_t k = lastBreak; k < out->glyphs.size(); ++k) {
                    out->glyphs[k].x -= shift;
                    out->glyphs[k].line = line;
                }
                pen -= shift;
                lineStart = lastBreak;
            } else {
                out->brokeWords = true;
                finishLine(pen);
                pen = 0.f;
                lineStart = out->glyphs.size();
            }
            lastBreak = SIZE_MAX;
        }
        out->glyphs.push_back({&g, pen, line});
        pen += g.advance;
    }
    // The last line is closed even when empty, so an empty text has one line and "a\n" has two.
    finishLine(pen);
    // Widths without trailing spaces.
    for (std::size_t l = 0; l < out->lineWidths.size(); ++l) {
        float right = 0.f;
        for (const auto& p : out->glyphs)
            if (p.line == static_cast<int>(l)) right = std::max(right, p.x + p.glyph->advance);
        out->lineWidths[l] = right;
    }
    for (float w : out->lineWidths) out->width = std::max(out->width, w);
    out->height = out->lineHeight * static_cast<float>(out->lineWidths.size());
    return *layouts_.emplace(std::move(key), std::move(out)).first->second;
}

}  // namespace engine

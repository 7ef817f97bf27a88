#pragma once
// The interface's geometry on its way to the GPU: its clip rectangles, vertices
// and batches, and the atlas pages its sprites and glyphs are packed into.
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ui/font.h"

namespace engine {

/// Pixels a graphic may cover: x0 <= x < x1, rows y0 <= y < y1 from the top.
struct UiClip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    /// True when it covers no pixel.
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

namespace gl {

/// The side of an interface atlas page in texels.
constexpr int kAtlasSize = 2048;
/// The atlas pages kept at most (64 MB); when they are full they start anew.
constexpr int kAtlasPages = 4;
/// The side of the white corner each page keeps for flat rectangles.
constexpr int kWhiteCorner = 4;

/// One corner of an interface quad, as the interface shader reads it.
struct UiVertex {
    float x, y, u, v;                                           ///< pixels from the top-left; texture corner
    float r, g, b, a;                                           ///< sRGB colour, straight alpha
    float fillMethod, fillOrigin, fillAmount, fillClockwise;    ///< a filled image's part (method 0: whole)
    float lx, ly;                                               ///< 0 to 1 across the image's box, v up
};

/// A layer light text is drawn with under its face, so that it reads on light cards too: its glyphs'
/// coverage moved by (dx, dy) pixels, in an sRGB colour of that alpha.
struct TextLayer {
    float dx, dy;
    float r, g, b, a;
};
/// The layers under a light text's face at an outline of `offset` pixels, in the order they are laid:
/// a soft shadow below and to the right, then a dark outline to the left, right, top and bottom.
std::array<TextLayer, 5> textLayersUnder(float offset);
/// A text at least this opaque lays its layers as one picture a glyph (see `outlinePicture`); a fading one
/// lays them one by one, since each of them fades on its own.
constexpr float kOpaqueText = 0.999f;

/// The layers under a glyph's face laid over each other, as one straight-alpha sRGB picture (rows from
/// the top): blended over a picture in linear light, it gives what blending each layer's quad in turn
/// gives (the layers' quads sample the glyph's coverage smoothly, at their offsets). The glyph's top-left
/// corner lies `pad` pixels right of and below the picture's.
struct OutlinePicture {
    int width = 0, height = 0, pad = 0;
    std::vector<std::uint8_t> rgba;
};
OutlinePicture outlinePicture(const Glyph& glyph, float offset);

/// Quads drawn in one call: one texture, one shader mode and one clip rectangle.
struct UiBatch {
    GLsizei first = 0, count = 0;  ///< the vertices
    GLuint texture = 0;            ///< 0: the white texture
    int mode = 0;                  ///< the interface shader's uMode
    UiClip clip;                   ///< the scissor rectangle
    bool fills = false;            ///< some quad shows only a part (a filled image)
    bool exact = false;            ///< its quads show their texels one to a pixel (GlRenderer::Gpu::quad)
};

/// The interface's pictures (sprites) and glyphs, shelf-packed into a few sRGB
/// pages, so that the interface draws in few batches: a glyph is white with its
/// coverage as alpha, and each page keeps a white corner for flat rectangles.
struct UiAtlas {
    /// Where a picture lies: its page and texels.
    struct Place {
        int page = 0;
        int x = 0, y = 0, w = 0, h = 0;
    };
    /// A page: its texture and the shelf being filled.
    struct Page {
        GLuint id = 0;
        int shelfX = 0, shelfY = 0, shelfH = 0;
    };
    /// The pages made so far.
    std::vector<Page> pages;
    /// What lies where, by the picture's or glyph's address.
    std::unordered_map<const void*, Place> places;
    /// Where the layers under a glyph's face lie (see `outlinePicture`), by the glyph's address.
    std::unordered_map<const void*, Place> outlines;
    /// A picture with its border, as it is uploaded.
    std::vector<std::uint8_t> scratch;
    /// Pages holding something since the last reset.
    int used = 0;

    /// Starts every page anew (what they hold is drawn first by the caller).
    void reset();
    /// Where `key`'s picture lies, or nullptr.
    const Place* find(const void* key) const;
    /// Puts a `w` x `h` RGBA picture (rows from the top) into a page, inside a
    /// border of clear texels, so that smoothing at its edges never reaches a
    /// neighbour; false when every page is full or it is larger than a page.
    /// `uploads` counts new pages.
    bool add(const void* key, int w, int h, const std::uint8_t* rgba, Place& out, std::uint64_t* uploads);
    /// The same for a glyph's coverage, as white of that alpha.
    bool addGlyph(const Glyph& g, Place& out, std::uint64_t* uploads);
    /// The same for the layers under a glyph's face at an outline of `offset` pixels (`out` is the
    /// whole picture, its `pad` included).
    bool addOutline(const Glyph& g, float offset, Place& out, std::uint64_t* uploads);
    /// A new page with its white corner.
    static Page newPage(std::uint64_t* uploads);
    /// Lets go of every page.
    void release();

private:
    // Places a `w` x `h` picture that `fill(destination, stride)` writes.
    template <class Fill>
    bool add(const void* key, int w, int h, Place& out, std::uint64_t* uploads, Fill fill) {
        return add(places, key, w, h, out, uploads, fill);
    }
    template <class Fill>
    bool add(std::unordered_map<const void*, Place>& into, const void* key, int w, int h, Place& out,
             std::uint64_t* uploads, Fill fill) {
        const int bw = w + 2, bh = h + 2;  // with the border
        if (w <= 0 || h <= 0 || bw > kAtlasSize || bh > kAtlasSize) return false;
        for (int i = 0; i < kAtlasPages; ++i) {
            if (i >= used) {
                if (i >= static_cast<int>(pages.size())) pages.push_back(newPage(uploads));
                used = i + 1;
            }
            Page& p = pages[static_cast<std::size_t>(i)];
            if (p.shelfX + bw > kAtlasSize) {
                p.shelfX = 0;
                p.shelfY += p.shelfH;
                p.shelfH = 0;
            }
            if (p.shelfY + bh > kAtlasSize) continue;
            const std::size_t stride = static_cast<std::size_t>(bw) * 4;
            scratch.assign(stride * static_cast<std::size_t>(bh), 0);
            fill(scratch.data() + stride + 4, stride);
            glBindTexture(GL_TEXTURE_2D, p.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, p.shelfX, p.shelfY, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, scratch.data());
            out = {i, p.shelfX + 1, p.shelfY + 1, w, h};
            p.shelfX += bw;
            p.shelfH = std::max(p.shelfH, bh);
            into.emplace(key, out);
            return true;
        }
        return false;
    }
};

}  // namespace gl
}  // namespace engine

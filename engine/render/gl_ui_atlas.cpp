/*
 * Builds the picture of the dark layers under a glyph's face on the CPU, and packs sprites, glyphs
 * and those pictures into atlas pages. The add methods differ only in how they write their texels:
 * each hands a fill function to the private template in the header, which finds room on a shelf,
 * uploads and records the place. Faces and sprites are recorded in one map and outlines in
 * another, both keyed by address. reset and release empty both maps, so places handed out earlier
 * no longer hold after them.
 */
#include "engine/render/gl_ui_atlas.h"

#include <cmath>

#include "engine/render/gl_math.h"

namespace engine::gl {

std::array<TextLayer, 5> textLayersUnder(float o) {
    constexpr float r = 0.2f, g = 0.13f, b = 0.1f;
    return {TextLayer{o, o * 1.5f, 0.12f, 0.08f, 0.08f, 0.55f}, TextLayer{-o, 0.f, r, g, b, 1.f},
            TextLayer{o, 0.f, r, g, b, 1.f}, TextLayer{0.f, -o, r, g, b, 1.f}, TextLayer{0.f, o, r, g, b, 1.f}};
}

namespace {

// The coverage (0 to 1) a quad of the glyph's `n` texels moved by `shift` pixels shows at pixel `i` along
// one axis: the texels around the pixel's centre blended by their distance, the clear border beyond
// them, nothing where the pixel's centre lies outside the quad. A centre on the quad's edge is in on its
// left and its bottom edge (the screen's rows run down: `downwards`), as OpenGL's rasterizer takes it.
struct Tap {
    // Runs from -1 to n - 1, so `at` or `at + 1` may lie one texel outside the glyph, where the
    // coverage counts as 0.
    int at = 0;
    float near = 0.f, far = 0.f;  // the weights of texels `at` and `at + 1`
    bool in = false;
};
// For example, pixel 5 with a shift of 3.2 has its centre at 2.3 in the quad, 1.8 counted from the
// first texel's centre: texel 1 weighs 0.2 and texel 2 weighs 0.8.
Tap tapAt(int i, float shift, int n, bool downwards) {
    Tap t;
    const float c = static_cast<float>(i) + 0.5f - shift;  // the pixel's centre in the quad
    if (downwards ? c <= 0.f || c > static_cast<float>(n) : c < 0.f || c >= static_cast<float>(n)) return t;
    const float s = c - 0.5f;
    const float base = std::floor(s);
    t.at = static_cast<int>(base);
    t.far = s - base;
    t.near = 1.f - t.far;
    t.in = true;
    return t;
}

}  // namespace

OutlinePicture outlinePicture(const Glyph& glyph, float offset) {
    OutlinePicture out;
    if (glyph.width <= 0 || glyph.height <= 0) return out;
    const std::array<TextLayer, 5> layers = textLayersUnder(offset);
    float reach = 0.f;
    for (const TextLayer& l : layers) reach = std::max({reach, std::fabs(l.dx), std::fabs(l.dy)});
    // An offset of 1 reaches 1.5 pixels (the shadow's dy), so the pad is 2 + 1 = 3 and a 10 x 12
    // glyph gives a 16 x 18 picture.
    out.pad = static_cast<int>(std::ceil(reach)) + 1;
    out.width = glyph.width + 2 * out.pad;
    out.height = glyph.height + 2 * out.pad;
    out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
    std::array<Color, 5> linear{};
    for (std::size_t i = 0; i < layers.size(); ++i) linear[i] = toLinear(Color{layers[i].r, layers[i].g, layers[i].b, 1.f});
    const auto coverage = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= glyph.width || y >= glyph.height) return 0.f;
        return static_cast<float>(glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)]) / 255.f;
    };
    // A column's tap depends only on x and the layer, so it is worked out once here and reused for
    // every row.
    std::vector<Tap> columns(static_cast<std::size_t>(out.width) * layers.size());
    for (int x = 0; x < out.width; ++x)
        for (std::size_t l = 0; l < layers.size(); ++l)
            columns[static_cast<std::size_t>(x) * layers.size() + l] =
                tapAt(x, static_cast<float>(out.pad) + layers[l].dx, glyph.width, false);
    for (int y = 0; y < out.height; ++y) {
        std::array<Tap, 5> rows{};
        for (std::size_t l = 0; l < layers.size(); ++l) rows[l] = tapAt(y, static_cast<float>(out.pad) + layers[l].dy, glyph.height, true);
        for (int x = 0; x < out.width; ++x) {
            // Each layer over what lies under it, premultiplied, in linear light.
            float pr = 0.f, pg = 0.f, pb = 0.f, pa = 0.f;
            for (std::size_t l = 0; l < layers.size(); ++l) {
                const Tap& cx = columns[static_cast<std::size_t>(x) * layers.size() + l];
                const Tap& cy = rows[l];
                if (!cx.in || !cy.in) continue;
                const float cov = cy.near * (cx.near * coverage(cx.at, cy.at) + cx.far * coverage(cx.at + 1, cy.at)) +
                                  cy.far * (cx.near * coverage(cx.at, cy.at + 1) + cx.far * coverage(cx.at + 1, cy.at + 1));
                const float a = layers[l].a * cov;
                pr = linear[l].r * a + pr * (1.f - a);
                pg = linear[l].g * a + pg * (1.f - a);
                pb = linear[l].b * a + pb * (1.f - a);
                pa = a + pa * (1.f - a);
            }
            // A pixel no layer covers stays clear, and the divisions below never meet a zero
            // alpha.
            if (pa <= 0.f) continue;
            std::uint8_t* p = out.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                                                 static_cast<std::size_t>(x)) * 4;
            const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
            // The sums are premultiplied and the picture is straight alpha, so the colour is
            // divided by alpha while still linear and only then turned into sRGB. Alpha itself is
            // stored as it is: the shadow alone at full coverage gives 0.55, byte 140.
            p[0] = byte(toSrgb(pr / pa));
            p[1] = byte(toSrgb(pg / pa));
            p[2] = byte(toSrgb(pb / pa));
            p[3] = byte(pa);
        }
    }
    return out;
}

// Keeps the textures and only forgets what lies on them; add takes the later pages up again one by
// one before it would make a new one.
void UiAtlas::reset() {
    places.clear();
    outlines.clear();
    // The first shelf starts right of the white corner and is at least as high, so no picture
    // overwrites it: after a 1 x 1 picture, 3 texels high with its border, the next shelf still
    // starts at row 4.
    for (Page& p : pages) p.shelfX = kWhiteCorner, p.shelfY = 0, p.shelfH = kWhiteCorner;
    used = pages.empty() ? 0 : 1;
}

// Looks among sprites and glyph faces only, not in `outlines`. The pointer stays good while more
// pictures are added, but not past reset or release.
const UiAtlas::Place* UiAtlas::find(const void* key) const {
    const auto it = places.find(key);
    return it == places.end() ? nullptr : &it->second;
}

// Look the key up with find first: a key already held keeps its recorded place, while `out` gets
// the new one.
bool UiAtlas::add(const void* key, int w, int h, const std::uint8_t* rgba, Place& out, std::uint64_t* uploads) {
    // `dst` is the first texel inside the border and `stride` spans the bordered row, so rows are
    // copied one by one: at w = 10 a row has 40 bytes and the stride is 48.
    return add(key, w, h, out, uploads, [&](std::uint8_t* dst, std::size_t stride) {
        for (int y = 0; y < h; ++y)
            std::copy_n(rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4,
                        static_cast<std::size_t>(w) * 4, dst + static_cast<std::size_t>(y) * stride);
    });
}

// The glyph's address is the key, so the glyph must stay where it is for as long as its entry is
// used.
bool UiAtlas::addGlyph(const Glyph& g, Place& out, std::uint64_t* uploads) {
    return add(&g, g.width, g.height, out, uploads, [&](std::uint8_t* dst, std::size_t stride) {
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                std::uint8_t* p = dst + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4;
                p[0] = p[1] = p[2] = 255;
                p[3] = g.coverage[static_cast<std::size_t>(y * g.width + x)];
            }
    });
}

// Has its own map because the glyph's address already stands for its face in `places`. The offset
// is not part of the key: an entry holds for the offset it was built with. An empty glyph gives a
// 0 x 0 picture, which add turns down with false.
bool UiAtlas::addOutline(const Glyph& g, float offset, Place& out, std::uint64_t* uploads) {
    const OutlinePicture picture = outlinePicture(g, offset);
    return add(outlines, &g, picture.width, picture.height, out, uploads, [&](std::uint8_t* dst, std::size_t stride) {
        const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
        for (int y = 0; y < picture.height; ++y)
            std::copy_n(picture.rgba.data() + static_cast<std::size_t>(y) * row, row, dst + static_cast<std::size_t>(y) * stride);
    });
}

// Leaves the new texture bound; its texels are undefined outside the white corner until pictures
// are uploaded over them. `uploads` may be null.
UiAtlas::Page UiAtlas::newPage(std::uint64_t* uploads) {
    Page p;
    glGenTextures(1, &p.id);
    glBindTexture(GL_TEXTURE_2D, p.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<std::uint8_t> white(static_cast<std::size_t>(kWhiteCorner * kWhiteCorner * 4), 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteCorner, kWhiteCorner, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    p.shelfX = kWhiteCorner;
    p.shelfH = kWhiteCorner;
    if (uploads) ++*uploads;
    return p;
}

// Needs the context the textures belong to. With `used` back at 0, the next add makes a page
// again.
void UiAtlas::release() {
    for (Page& p : pages) glDeleteTextures(1, &p.id);
    pages.clear();
    places.clear();
    outlines.clear();
    used = 0;
}

}  // namespace engine::gl

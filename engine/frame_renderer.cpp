/*
 * Draws one frame into frame_ on the CPU: first the chosen camera's view or a plain sky colour,
 * then each active root canvas in sorting order. render walks the objects of a canvas depth first,
 * narrows a clip box at masks and hands images and labels to drawImage and drawText. Rectangles
 * have y growing upwards while picture rows count from the top, so y is flipped on the way to
 * pixels. Sprite pictures and text layouts come from sprites_ and fonts_, and blendOver puts the
 * resulting pixels on the frame.
 */
#include "engine/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/rect_mask.h"
#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/texture.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"

namespace engine {

namespace {

// Pixel bounds x0 <= x < x1, y0 <= y < y1 in picture rows (from the top).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Rounds each edge by itself, not the size, so rectangles that share an edge meet without gap or
// overlap. With height 100, a rectangle from y 10 to 30 covers rows 70 to 89.
PixelBox toPixels(const Rect& r, int height) {
    PixelBox b;
    b.x0 = static_cast<int>(std::lround(r.xMin()));
    b.x1 = static_cast<int>(std::lround(r.xMax()));
    b.y0 = height - static_cast<int>(std::lround(r.yMax()));
    b.y1 = height - static_cast<int>(std::lround(r.yMin()));
    return b;
}

// Boxes that do not overlap give one with x0 >= x1 or y0 >= y1, so the result needs an empty()
// check.
PixelBox clip(PixelBox b, const FrameRenderer::Clip& c) {
    return {std::max(b.x0, c.x0), std::max(b.y0, c.y0), std::min(b.x1, c.x1), std::min(b.y1, c.y1)};
}

// Lays `src` (r, g, b of straight colour) with alpha a (0..255) over an opaque pixel.
inline Rgba32 blendOver(Rgba32 dst, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    if (a >= 255) return makeRgba(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
    if (a == 0) return dst;
    const std::uint32_t dr = redOf(dst), dg = greenOf(dst), db = blueOf(dst);
    // Signed arithmetic through unsigned wrap-around: (s - d) * a may be negative.
    const auto ch = [a](std::uint32_t d, std::uint32_t s) {
        // Moves from the old value towards the new one by a/255, with 127 added for rounding. For
        // d = 100, s = 200, a = 128 it is 100 + (12800 + 127) / 255 = 150.
        const int v = static_cast<int>(d) + ((static_cast<int>(s) - static_cast<int>(d)) * static_cast<int>(a) + 127) / 255;
        return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
    };
    return makeRgba(ch(dr, r), ch(dg, g), ch(db, b));
}

// Values outside 0 to 1 are clamped, and adding 0.5 rounds to nearest: 0.5 gives 128.
std::uint8_t to8(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Whether a point of the rectangle (u, v from 0 to 1, v up) shows in a filled image.
bool filledAt(const Image& img, float u, float v) {
    const float f = img.fillAmount();
    if (f >= 1.f) return true;
    if (f <= 0.f) return false;
    const int origin = img.fillOrigin();
    switch (img.fillMethod()) {
        // Origin 1 fills from the far end: with f = 0.25 it shows u >= 0.75, any other origin u <=
        // 0.25.
        case FillMethod::Horizontal: return origin == 1 ? u >= 1.f - f : u <= f;
        case FillMethod::Vertical: return origin == 1 ? v >= 1.f - f : v <= f;
        default: break;
    }
    // Radial fills: a centre, a start direction and a sweep.
    float cx = 0.5f, cy = 0.5f, start = 0.f, sweep = 2.f * std::numbers::pi_v<float>;
    const float pi = std::numbers::pi_v<float>;
    if (img.fillMethod() == FillMethod::Radial360) {
        const float starts[4] = {-pi / 2, 0.f, pi / 2, pi};  // bottom, right, top, left
        // The double remainder also brings a negative origin into 0..3: -1 becomes 3.
        start = starts[((origin % 4) + 4) % 4];
    } else if (img.fillMethod() == FillMethod::Radial180) {
        sweep = pi;
        // The centre lies in the middle of one edge: bottom, left, top, right. Traced for origin
        // 0, clockwise, f = 0.5: the point (0.25, 0.25) has the angle 3pi/4, less the start pi and
        // negated that is pi/4, within pi/2, so it shows. (0.75, 0.25) gives 3pi/4 and stays
        // hidden.
        const float centres[4][2] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
        const float starts[4] = {pi, pi / 2, 0.f, -pi / 2};
        const int o = ((origin % 4) + 4) % 4;
        cx = centres[o][0];
        cy = centres[o][1];
        start = starts[o];
    } else {
        sweep = pi / 2;
        // A quarter turn around one corner: bottom left, top left, top right, bottom right.
        const float corners[4][2] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        const float starts[4] = {pi / 2, 0.f, -pi / 2, pi};
        const int o = ((origin % 4) + 4) % 4;
        cx = corners[o][0];
        cy = corners[o][1];
        start = starts[o];
    }
    float a = std::atan2(v - cy, u - cx) - start;
    if (img.fillClockwise()) a = -a;
    // fmod keeps the sign, so a negative angle gets one more turn: -pi/2 becomes 3pi/2. The
    // comparison below needs a value from 0 up.
    a = std::fmod(a, 2.f * pi);
    if (a < 0.f) a += 2.f * pi;
    return a <= f * sweep;
}

// Nested canvases are left out because render reaches them as children of their root.
void collectRootCanvases(std::vector<Canvas*>& out) {
    for (Canvas* c : SceneManager::findObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Higher orders come later and so cover lower ones; the stable sort keeps canvases of equal
    // order in the order they were found.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

// A texture stretched over the box, tinted by the image's colour; its rows run from the bottom up.
void drawTexture(RgbaImage& frame, const Texture2D& texture, const PixelBox& box, const PixelBox& vis, Color colour,
                 float alpha) {
    const std::uint32_t ta = to8(colour.a * alpha);
    if (ta == 0) return;
    const std::uint32_t tr = to8(colour.r), tg = to8(colour.g), tb = to8(colour.b);
    // Both are divisors below, so `box` must not be empty; drawImage has checked that.
    const int boxW = box.x1 - box.x0, boxH = box.y1 - box.y0;
    const int tw = texture.width(), th = texture.height();
    const std::uint8_t* pixels = texture.data().data();
    for (int y = vis.y0; y < vis.y1; ++y) {
        Rgba32* row = frame.row(y);
        // Frame rows run from the top down.
        const int sy = th - 1 - std::min(th - 1, (y - box.y0) * th / boxH);
        // Three bytes per texel and no padding between rows.
        const std::uint8_t* src = pixels + static_cast<std::size_t>(sy) * static_cast<std::size_t>(tw) * 3;
        for (int x = vis.x0; x < vis.x1; ++x) {
            const std::uint8_t* p = src + static_cast<std::size_t>(std::min(tw - 1, (x - box.x0) * tw / boxW)) * 3;
            row[x] = blendOver(row[x], (p[0] * tr + 127) / 255, (p[1] * tg + 127) / 255, (p[2] * tb + 127) / 255, ta);
        }
    }
}

}  // namespace

FrameRenderer::FrameRenderer() {
    for (const auto& file : FontSet::systemFontFiles()) fonts_.addFace(file);
}

bool FrameRenderer::loadSprites(const std::string& json, std::string* error) { return sprites_.load(json, error); }

bool FrameRenderer::loadSpriteResource(std::string* error) {
    const auto text = Resources::loadText("sprites");
    if (!text) {
        if (error) *error = "no sprite descriptions (sprites.json) in the resources folder";
        return false;
    }
    return sprites_.load(*text, error);
}

// Picks the base camera of greatest depth that does not draw into a target of its own. On equal
// depth the first one found stays, and null means there is none.
Camera* FrameRenderer::viewCamera() {
    Camera* best = nullptr;
    for (Camera* c : Camera::allCameras()) {
        if (!c->isBase() || c->hasTarget()) continue;
        if (!best || c->depth() > best->depth()) best = c;
    }
    return best;
}

const RgbaImage& FrameRenderer::render() {
    const int w = Screen::width(), h = Screen::height();
    if (frame_.width() != w || frame_.height() != h) frame_.resize(w, h);
    // Counts the images and labels drawn in this frame.
    graphicsDrawn_ = 0;
    lastCamera_ = viewCamera();
    if (lastCamera_)
        raster_.draw(*lastCamera_, frame_, sky, ground);
    else
        frame_.fill(packRgba({sky.r, sky.g, sky.b, 1.f}));

    std::vector<Canvas*> canvases;
    collectRootCanvases(canvases);
    struct Visit {
        GameObject* object;
        Clip clip;
    };
    // An explicit stack instead of recursion; each item carries the clip box inherited from its
    // parent.
    std::vector<Visit> stack;
    const Clip whole{0, 0, w, h};
    for (Canvas* canvas : canvases) {
        stack.clear();
        stack.push_back({&canvas->gameObject(), whole});
        while (!stack.empty()) {
            auto [o, clipBox] = stack.back();
            stack.pop_back();
            // Skips the children too, as they are pushed only further down.
            if (!o->activeInHierarchy()) continue;
            if (auto* rect = o->getComponent<RectTransform>()) {
                if (auto* mask = o->getComponent<RectMask>(); mask && mask->enabled()) {
                    const PixelBox m = toPixels(rect->screenRect(), h);
                    // Intersected with the inherited box, so nested masks can only narrow it.
                    // Starting from the whole frame, the box also stays inside the frame, which
                    // the pixel loops rely on when they index rows.
                    clipBox = {std::max(clipBox.x0, m.x0), std::max(clipBox.y0, m.y0), std::min(clipBox.x1, m.x1),
                               std::min(clipBox.y1, m.y1)};
                }
                // Nothing below this object could be visible, so its children are dropped as well.
                if (clipBox.x0 >= clipBox.x1 || clipBox.y0 >= clipBox.y1) continue;
                for (Graphic* g : o->getComponents<Graphic>()) {
                    // Hides this graphic only; the object's children are still visited.
                    if (!g->enabled()) continue;
                    if (auto* img = dynamic_cast<Image*>(g))
                        drawImage(*img, *rect, clipBox);
                    else if (auto* text = dynamic_cast<TextLabel*>(g))
                        drawText(*text, *rect, clipBox);
                }
            }
            const auto children = o->children();
            // Pushed in reverse so that the first child is popped first. Parents are thus drawn
            // before children, and earlier siblings under later ones.
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, clipBox});
        }
    }
    return frame_;
}

void FrameRenderer::drawImage(const Image& img, const RectTransform& rect, const Clip& area) {
    Color colour = img.color();
    float alpha = CanvasGroup::alphaAt(img.gameObject());  // the colour's own alpha is applied below
    // A control that cannot be used is shown darker and fainter. Only a Selectable on the image's
    // own object counts here.
    if (const auto* control = img.getComponent<Selectable>(); control && !control->isInteractableInHierarchy()) {
        colour = {colour.r * 0.62f, colour.g * 0.62f, colour.b * 0.62f, colour.a};
        alpha *= 0.75f;
    }
    if (alpha <= 0.003f) return;
    const Rect r = rect.screenRect();
    PixelBox box = toPixels(r, frame_.height());
    if (box.empty()) return;
    const SpriteStyle& style = sprites_.style(img.spriteName());
    if (img.preserveAspect() && !img.spriteName().empty()) {
        const float bw = static_cast<float>(box.x1 - box.x0), bh = static_cast<float>(box.y1 - box.y0);
        // Takes the full width first and falls back to the full height. In a box of 200 by 100
        // with aspect 1, fh = 200 is too high, so the image becomes 100 by 100, centred.
        float fw = bw, fh = bw / style.aspect;
        if (fh > bh) {
            fh = bh;
            fw = bh * style.aspect;
        }
        const int cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        box = {cx - static_cast<int>(fw / 2), cy - static_cast<int>(fh / 2), cx - static_cast<int>(fw / 2) + static_cast<int>(fw),
               cy - static_cast<int>(fh / 2) + static_cast<int>(fh)};
        if (box.empty()) return;
    }
    // `box` stays whole, since texture and fill positions are measured from its corner; only the
    // loops are limited to `vis`.
    const PixelBox vis = clip(box, area);
    if (vis.empty()) return;
    ++graphicsDrawn_;
    const bool filled = img.imageType() == ImageType::Filled && img.fillAmount() < 1.f;
    if (filled && img.fillAmount() <= 0.f) return;
    const float bw = static_cast<float>(box.x1 - box.x0), bh = static_cast<float>(box.y1 - box.y0);

    // A texture that has pixels takes precedence over the sprite.
    if (const auto texture = img.texture(); texture && !texture->empty()) {
        drawTexture(frame_, *texture, box, vis, colour, alpha);
        return;
    }

    // One colour over the whole box needs no picture from sprites_.
    const bool flat = img.spriteName().empty() || style.isFlat();
    if (flat) {
        const Color c = img.spriteName().empty() ? colour : colour * style.fill;
        const std::uint32_t cr = to8(c.r), cg = to8(c.g), cb = to8(c.b);
        const std::uint32_t ca = to8(c.a * alpha);
        if (ca == 0) return;
        for (int y = vis.y0; y < vis.y1; ++y) {
            Rgba32* row = frame_.row(y);
            // Measured at the pixel's centre and flipped so that v grows upwards: with bh = 10 the
            // top row has v = 0.95.
            const float v = 1.f - (static_cast<float>(y - box.y0) + 0.5f) / bh;
            for (int x = vis.x0; x < vis.x1; ++x) {
                if (filled && !filledAt(img, (static_cast<float>(x - box.x0) + 0.5f) / bw, v)) continue;
                row[x] = blendOver(row[x], cr, cg, cb, ca);
            }
        }
        return;
    }

    // The picture is made at the rectangle's own size, so that a scale animation
    // reuses it, and stretched over the scaled box.
    const Rect local = rect.rect();
    const float unit = rect.scaleFactor();
    int pw = box.x1 - box.x0, ph = box.y1 - box.y0;
    const float ownW = local.width * unit, ownH = local.height * unit;
    // Differences of up to 2 pixels in all count as rounding and use the box size. An own size of
    // 100 by 40 in a box of 110 by 44 differs by 14, so the picture is made at 100 by 40.
    if (ownW >= 1.f && ownH >= 1.f && std::fabs(ownW - bw) + std::fabs(ownH - bh) > 2.f && !img.preserveAspect()) {
        pw = static_cast<int>(std::lround(ownW));
        ph = static_cast<int>(std::lround(ownH));
    }
    const SpriteBitmap& bitmap = sprites_.bitmap(img.spriteName(), pw, ph, &fonts_);
    const int boxW = box.x1 - box.x0, boxH = box.y1 - box.y0;
    const std::uint32_t tr = to8(colour.r), tg = to8(colour.g), tb = to8(colour.b);
    const std::uint32_t ta = to8(colour.a * alpha);
    if (ta == 0) return;
    for (int y = vis.y0; y < vis.y1; ++y) {
        Rgba32* row = frame_.row(y);
        // Nearest row by integer scaling, based on the bitmap's real size and not on the one asked
        // for. 40 rows in a box of 44 map row 22 to 20.
        const int sy = std::min(bitmap.height - 1, (y - box.y0) * bitmap.height / boxH);
        const Rgba32* src = bitmap.pixels.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(bitmap.width);
        const float v = 1.f - (static_cast<float>(y - box.y0) + 0.5f) / bh;
        const bool same = bitmap.width == boxW;
        for (int x = vis.x0; x < vis.x1; ++x) {
            const int sx = same ? x - box.x0 : (x - box.x0) * bitmap.width / boxW;
            const Rgba32 s = src[std::min(bitmap.width - 1, sx)];
            const std::uint32_t sa = alphaOf(s);
            // Transparent pixels are skipped before filledAt, which may need an arc tangent per
            // pixel.
            if (sa == 0) continue;
            if (filled && !filledAt(img, (static_cast<float>(x - box.x0) + 0.5f) / bw, v)) continue;
            // The two alphas multiply: 128 and 128 give (16384 + 127) / 255 = 64.
            const std::uint32_t a = (sa * ta + 127) / 255;
            row[x] = blendOver(row[x], (redOf(s) * tr + 127) / 255, (greenOf(s) * tg + 127) / 255,
                               (blueOf(s) * tb + 127) / 255, a);
        }
    }
}

void FrameRenderer::drawText(const TextLabel& text, const RectTransform& rect, const Clip& area) {
    if (text.text().empty()) return;
    const Color colour = text.color();
    const float alpha = CanvasGroup::alphaAt(text.gameObject()) * colour.a;
    if (alpha <= 0.003f) return;
    const Rect r = rect.screenRect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    const Rect local = rect.rect();
    // With a positive local width this comes down to r.width / local.width, so the text follows
    // the size at which the rectangle is shown.
    const float scale = rect.scaleFactor() * (local.width > 0.f ? r.width / (local.width * rect.scaleFactor()) : 1.f);
    int px = std::max(1, static_cast<int>(std::lround(text.fontSize() * scale)));
    // Text this small would not be readable, so nothing is drawn.
    if (px < 3) return;
    // Shrink until the text fits its rectangle.
    const TextLayout* layout = &fonts_.layout(text.text(), px, r.width);
    // Sizes drop by about a tenth down to 6, such as 20, 18, 16, 14, 12. Small overshoots of 8% in
    // height and 2% in width are accepted, but a word broken across lines also forces a smaller
    // size. Text that starts at 6 or below is not shrunk.
    while (px > 6 && (layout->height > r.height * 1.08f || layout->width > r.width * 1.02f || layout->brokeWords)) {
        px = std::max(6, px * 9 / 10);
        layout = &fonts_.layout(text.text(), px, r.width);
    }
    ++graphicsDrawn_;

    const TextAlignment al = text.alignment();
    // Relies on the alignments being numbered row by row: 5 gives column 2 and band 1, which is
    // middle right.
    const int column = static_cast<int>(al) % 3;  // 0 left, 1 centre, 2 right
    const int band = static_cast<int>(al) / 3;    // 0 top, 1 middle, 2 bottom
    // The rectangle's upper edge counted from the top of the frame: with height 100 and yMax 80 it
    // is 20.
    const float top = static_cast<float>(frame_.height()) - r.yMax();
    float blockTop = top;
    if (band == 1) blockTop = top + (r.height - layout->height) * 0.5f;
    if (band == 2) blockTop = top + r.height - layout->height;

    const std::uint32_t cr = to8(colour.r), cg = to8(colour.g), cb = to8(colour.b);
    const std::uint32_t ca = to8(alpha);
    // Light text gets a soft dark shadow so that it reads on light panels too.
    const bool shadow = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b > 0.6f;
    // Grows with the text: 1 pixel up to size 35, 2 from size 36.
    const int shadowOffset = std::max(1, px / 18);
    const int cx0 = area.x0, cy0 = area.y0, cx1 = area.x1, cy1 = area.y1;
    // Pass 0 draws all the shadows and pass 1 the letters, so no shadow falls on a neighbouring
    // letter. Without a shadow only pass 1 runs.
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        const int off = pass == 0 ? shadowOffset : 0;
        const std::uint32_t pr = pass == 0 ? 40 : cr, pg = pass == 0 ? 30 : cg, pb = pass == 0 ? 30 : cb;
        // The shadow follows the text's own alpha, so both fade together: 255 gives 150, 128 gives
        // 75.
        const std::uint32_t pa = pass == 0 ? ca * 150 / 255 : ca;
        for (const auto& p : layout->glyphs) {
            const Glyph& g = *p.glyph;
            // Lines are aligned one by one, each by its own width.
            const float lineWidth = layout->lineWidths[static_cast<std::size_t>(p.line)];
            float x0 = r.xMin();
            if (column == 1) x0 = r.xMin() + (r.width - lineWidth) * 0.5f;
            if (column == 2) x0 = r.xMax() - lineWidth;
            const int gx = static_cast<int>(std::lround(x0 + p.x)) + g.left + off;
            const float baseline = blockTop + layout->ascender + layout->lineHeight * static_cast<float>(p.line);
            // g.top is the distance from the baseline up to the bitmap's first row, and rows count
            // downwards, so it is subtracted.
            const int gy = static_cast<int>(std::lround(baseline)) - g.top + off;
            // The clip box in the glyph's own columns: with cx0 = 10 and gx = 7 drawing starts at
            // column 3. Text is limited by this box, not by its own rectangle.
            const int xs = std::max(0, cx0 - gx), xe = std::min(g.width, cx1 - gx);
            const int ys = std::max(0, cy0 - gy), ye = std::min(g.height, cy1 - gy);
            for (int y = ys; y < ye; ++y) {
                Rgba32* row = frame_.row(gy + y) + gx;
                // One byte of coverage per pixel, which scales the alpha below and gives the
                // letters smooth edges.
                const std::uint8_t* cov = g.coverage.data() + static_cast<std::size_t>(y * g.width);
                for (int x = xs; x < xe; ++x) {
                    const std::uint32_t c = cov[x];
                    if (!c) continue;
                    row[x] = blendOver(row[x], pr, pg, pb, (c * pa + 127) / 255);
                }
            }
        }
    }
}

}  // namespace engine

// The interface pass of the OpenGL renderer: every root canvas in its sorting
// order over the resolved 3D picture, its images and texts as quads batched by
// texture and clip rectangle.
#include "engine/render/gl_gpu.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_graphics.h"

namespace engine {

using namespace gl;

// Looks in the atlas first, then among the sprites with a texture of their own, and uploads only
// when neither has the picture. Both are keyed by the bitmap's address, so a change of generation
// drops them together, since an old address must not stand for a new picture. The pixel budget is
// tested on entry, so the upload that passes it stays until the next call.
GlRenderer::Gpu::Picture GlRenderer::Gpu::spritePicture(const SpriteBitmap& bitmap, std::uint64_t generation) {
    if (generation != spriteGeneration || spritePixels > kSpritePixelBudget) {
        flushUi(uiWidth, uiHeight);  // queued quads may show the pictures let go here
        for (auto& [k, t] : sprites) glDeleteTextures(1, &t.id);
        sprites.clear();
        spritePixels = 0;
        // Going over the budget frees only the separate textures, because atlas places are not
        // counted in spritePixels.
        if (generation != spriteGeneration) atlas.reset();
        spriteGeneration = generation;
    }
    if (const UiAtlas::Place* place = atlas.find(&bitmap)) return atlasPicture(*place);
    if (auto it = sprites.find(&bitmap); it != sprites.end()) return {it->second.id};
    UiAtlas::Place place;
    if (placeInAtlas([&] { return atlas.add(&bitmap, bitmap.width, bitmap.height, reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()), place, texturesUploaded); }))
        return atlasPicture(place);
    // What the atlas does not take gets its own texture, which costs a batch of its own but still
    // draws.
    SpriteTexture t;
    t.id = makeTexture(GL_SRGB8_ALPHA8, bitmap.width, bitmap.height, GL_RGBA, bitmap.pixels.data(), true);
    t.pixels = bitmap.pixels.size();
    spritePixels += t.pixels;
    sprites.emplace(&bitmap, t);
    return {t.id};
}

// On false `out` is left as it was, and the caller must skip the glyph.
bool GlRenderer::Gpu::glyphPicture(const Glyph& glyph, Picture& out) {
    if (const UiAtlas::Place* place = atlas.find(&glyph)) {
        out = atlasPicture(*place);
        return true;
    }
    UiAtlas::Place place;
    if (!placeInAtlas([&] { return atlas.addGlyph(glyph, place, texturesUploaded); })) return false;
    out = atlasPicture(place);
    return true;
}

// The outline is found by the glyph alone: `offset` matters only when the picture is first made,
// so a glyph has to come with the same offset each time.
bool GlRenderer::Gpu::outlinePicture(const Glyph& glyph, float offset, Picture& out, int& pad) {
    const auto found = atlas.outlines.find(&glyph);
    const UiAtlas::Place* place = found == atlas.outlines.end() ? nullptr : &found->second;
    UiAtlas::Place added;
    if (!place) {
        if (!placeInAtlas([&] { return atlas.addOutline(glyph, offset, added, texturesUploaded); })) return false;
        place = &added;
    }
    // The picture is wider than the glyph by the same margin on both sides: a place 16 wide for a
    // glyph of 10 gives a pad of 3.
    pad = (place->w - glyph.width) / 2;
    out = atlasPicture(*place);
    return true;
}

// Turns a place in texels into texture coordinates over the whole page: on a page of 1024, x = 256
// and w = 64 give u from 0.25 to 0.3125. v0 belongs to the place's first row.
GlRenderer::Gpu::Picture GlRenderer::Gpu::atlasPicture(const UiAtlas::Place& p) const {
    const float size = static_cast<float>(kAtlasSize);
    return {atlas.pages[static_cast<std::size_t>(p.page)].id, static_cast<float>(p.x) / size,
            static_cast<float>(p.y) / size, static_cast<float>(p.x + p.w) / size, static_cast<float>(p.y + p.h) / size};
}

// A plain colour is drawn as a textured quad whose four corners sample one white point, so it
// needs neither another shader nor another texture.
GlRenderer::Gpu::Picture GlRenderer::Gpu::flatPicture() {
    if (atlas.pages.empty()) atlas.pages.push_back(UiAtlas::newPage(texturesUploaded)), atlas.used = 1;
    GLuint page = atlas.pages.front().id;
    // Taking the page the last batch already uses lets the flat quad go on in that batch; if that
    // batch shows something other than an atlas page, the first page serves.
    if (!uiBatches.empty())
        for (const UiAtlas::Page& p : atlas.pages)
            if (p.id == uiBatches.back().texture) page = p.id;
    // The middle of the white corner, half its side from the page's edge, keeps filtering away
    // from the neighbouring pictures.
    const float c = 0.5f * static_cast<float>(kWhiteCorner) / static_cast<float>(kAtlasSize);
    return {page, c, c, c, c};
}

// Copies the queued vertices to the start of the buffer, which only ever grows, and leaves it
// bound to GL_ARRAY_BUFFER.
void GlRenderer::Gpu::ensureUiBuffer() {
    const std::size_t bytes = uiVertices.size() * sizeof(UiVertex);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    if (bytes > uiVboCapacity) {
        // At least doubling keeps reallocations rare: with room for 1000 bytes, a need of 1200
        // makes it 2000 and a need of 5000 makes it 5000.
        uiVboCapacity = std::max(bytes, uiVboCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVboCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), uiVertices.data());
}

// Draws the queue in the order it was filled, which is what puts later graphics over earlier ones,
// then empties it. It can run in the middle of a frame, when spritePicture is about to delete
// textures that queued batches name.
void GlRenderer::Gpu::flushUi(int width, int height) {
    if (uiBatches.empty()) return;
    ensureUiBuffer();
    // glUniform writes to the program in use, so each program is bound once to get the screen
    // size. uiProgram comes last, to agree with `filling` starting as false.
    glUseProgram(uiFillProgram);
    glUniform2f(u.uiFillScreen, static_cast<float>(width), static_cast<float>(height));
    glUseProgram(uiProgram);
    glUniform2f(u.uiScreen, static_cast<float>(width), static_cast<float>(height));
    bool filling = false;
    glBindVertexArray(uiVao);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& b : uiBatches) {
        // Clips count y from the top and glScissor from the bottom: at height 1080, a clip from y
        // 100 to 300 starts at 780 and is 200 high. A negative size would be a GL error, so clips
        // must not be empty here.
        glScissor(b.clip.x0, height - b.clip.y1, b.clip.x1 - b.clip.x0, b.clip.y1 - b.clip.y0);
        // Only a batch with a filled image pays for the fill's test.
        if (b.fills != filling) {
            filling = b.fills;
            glUseProgram(filling ? uiFillProgram : uiProgram);
        }
        glUniform1i(filling ? u.uiFillMode : u.uiMode, b.mode);
        glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : white);
        // A bound sampler overrides the texture's own filtering; 0 hands it back to the texture.
        glBindSampler(0, b.exact ? nearestSampler : 0);
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
    // Sampler and scissor test are global state and would otherwise carry over into whatever is
    // drawn next.
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    uiVertices.clear();
    uiBatches.clear();
}

namespace {

// The active root canvases, in their sorting order (the first added among equals).
void collectRootCanvases(std::vector<Canvas*>& out) {
    // Nested canvases are dropped from the list because the walk from their root reaches them as
    // children; kept, they would be drawn twice.
    collectActive(out);
    std::erase_if(out, [](const Canvas* c) { return !(c->isActiveAndEnabled() && c->isRootCanvas()); });
    // Sorted by insertion, which keeps equals in order and takes no memory (there are few canvases).
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->sortingOrder() < out[j - 1]->sortingOrder(); --j) std::swap(out[j], out[j - 1]);
}

// A screen rectangle (y up) as pixels from the top-left of a screen `height` pixels high.
UiClip toPixels(const Rect& r, int height) {
    UiClip b;
    // Each edge is rounded by itself rather than the size, so two rectangles that share an edge
    // meet without gap or overlap. At height 1080, y from 100 to 150 becomes rows 930 to 980.
    b.x0 = static_cast<int>(std::lround(r.xMin()));
    b.x1 = static_cast<int>(std::lround(r.xMax()));
    b.y0 = height - static_cast<int>(std::lround(r.yMax()));
    b.y1 = height - static_cast<int>(std::lround(r.yMin()));
    return b;
}

// The pixels both cover.
UiClip intersect(const UiClip& a, const UiClip& b) {
    // Boxes that do not meet give a result with its edges crossed, so callers test empty() before
    // using it.
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace

// Walks each canvas depth first with a stack of its own, each entry carrying the clip it inherits.
// Graphics are only queued on the way, and the last flush draws what remains.
void GlRenderer::drawInterface(int w, int h) {
    Gpu& g = *gpu_;
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's alpha gathers coverage instead of being
    // multiplied by the source alpha twice.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Kept for the flush that spritePicture may need halfway through the walk.
    g.uiWidth = w;
    g.uiHeight = h;
    collectRootCanvases(g.canvases);
    const UiClip whole{0, 0, w, h};
    for (Canvas* canvas : g.canvases) {
        g.visits.clear();
        g.visits.push_back({&canvas->gameObject(), whole});
        while (!g.visits.empty()) {
            // Copied out, not referenced, since the entry is popped at once and the pushes below
            // may move the stack's storage.
            auto [o, clipBox] = g.visits.back();
            g.visits.pop_back();
            if (!o->activeInHierarchy()) continue;
            if (auto* rect = o->getComponent<RectTransform>()) {
                // The mask narrows the object's own graphic as well as its children, and nested
                // masks can only shrink the clip further.
                if (auto* mask = o->getComponent<RectMask>(); mask && mask->enabled())
                    clipBox = intersect(clipBox, toPixels(rect->screenRect(), h));
                // Skips the children too, as nothing below could show through an empty clip.
                if (clipBox.empty()) continue;
                // An object shows one graphic: an image or a text.
                if (auto* img = o->getComponent<Image>(); img && img->enabled())
                    drawImage(*img, *rect, clipBox);
                else if (auto* text = o->getComponent<TextLabel>(); text && text->enabled())
                    drawText(*text, *rect, clipBox);
            }
            // Pushed last to first, so that the first child is popped first and later siblings lie
            // over it with all their descendants.
            for (int i = o->childCount() - 1; i >= 0; --i) g.visits.push_back({o->child(i), clipBox});
        }
    }
    g.flushUi(w, h);
    glDisable(GL_BLEND);
}

// Settles the tint, the box and the fill first, then takes one of three sources in this order: the
// image's own texture, a flat colour, or a sprite bitmap.
void GlRenderer::drawImage(const Image& img, const RectTransform& rect, const UiClip& area) {
    Gpu& g = *gpu_;
    Color colour = img.color();
    float alpha = CanvasGroup::alphaAt(img.gameObject());
    // Only a control on the same object dims its image, but it counts as disabled when something
    // above it in the hierarchy disables it.
    if (const auto* control = img.getComponent<Selectable>(); control && !control->isInteractableInHierarchy()) {
        colour = {colour.r * 0.62f, colour.g * 0.62f, colour.b * 0.62f, colour.a};
        alpha *= 0.75f;
    }
    if (alpha <= 0.003f) return;
    const int h = Screen::height();
    UiClip box = toPixels(rect.screenRect(), std::max(1, h));
    if (box.empty()) return;
    const SpriteStyle& style = sprites_.style(img.spriteName());
    if (img.preserveAspect() && !img.spriteName().empty()) {
        const float bw = static_cast<float>(box.x1 - box.x0), bh = static_cast<float>(box.y1 - box.y0);
        // Fits the width first and falls back to the height: in a box of 200 x 100, an aspect of 1
        // first gives 200 x 200, which is too high, so it becomes 100 x 100, centred at x 50 to
        // 150.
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
    const UiClip vis = intersect(box, area);
    if (vis.empty()) return;
    ++graphicsDrawn_;
    // A fill amount of 1 or more hides nothing, so such an image goes the ordinary way.
    const bool filled = img.imageType() == ImageType::Filled && img.fillAmount() < 1.f;
    if (filled && img.fillAmount() <= 0.f) return;
    // Method, origin, amount and direction for the fill shader. Methods are shifted up by one so
    // that 0 can mean no fill, and the origin is wrapped into 0..3 for negative values too: -1
    // becomes 3.
    const std::array<float, 4> fill =
        filled ? std::array<float, 4>{static_cast<float>(static_cast<int>(img.fillMethod()) + 1),
                                      static_cast<float>(((img.fillOrigin() % 4) + 4) % 4), img.fillAmount(),
                                      img.fillClockwise() ? 1.f : 0.f}
               : std::array<float, 4>{0.f, 0.f, 1.f, 0.f};
    const auto x0 = static_cast<float>(box.x0), y0 = static_cast<float>(box.y0), x1 = static_cast<float>(box.x1),
               y1 = static_cast<float>(box.y1);
    Color c{colour.r, colour.g, colour.b, colour.a * alpha};
    if (c.a <= 0.f) return;  // it would draw nothing

    if (const auto texture = img.texture(); texture && !texture->empty()) {
        // Texture rows run from the bottom: v = 1 is the top.
        g.quad(x0, y0, x1, y1, 0.f, 1.f, 1.f, 0.f, c, fill, g.textureFor(texture), 1, area);
        return;
    }
    if (img.spriteName().empty() || style.isFlat()) {
        if (!img.spriteName().empty()) c = Color{c.r * style.fill.r, c.g * style.fill.g, c.b * style.fill.b, c.a * style.fill.a};
        if (c.a <= 0.f) return;
        const Gpu::Picture white = g.flatPicture();
        g.quad(x0, y0, x1, y1, white.u0, white.v0, white.u1, white.v1, c, fill, white.texture, 1, area, true);
        return;
    }
    // The picture is made at the rectangle's own size, so that a scale animation
    // reuses it, and stretched over the scaled box.
    const Rect local = rect.rect();
    const float unit = rect.scaleFactor();
    // The box's size is the default; a size of its own is taken only when the two differ by more
    // than 2 pixels in all, so rounding alone never costs the exact match. At unit 1, a 100 x 40
    // rectangle shown at 110 x 44 differs by 14 and keeps its 100 x 40 bitmap. With preserveAspect
    // the box no longer has the rectangle's shape, so it stays with the box.
    int pw = box.x1 - box.x0, ph = box.y1 - box.y0;
    const float ownW = local.width * unit, ownH = local.height * unit;
    if (ownW >= 1.f && ownH >= 1.f && std::fabs(ownW - (x1 - x0)) + std::fabs(ownH - (y1 - y0)) > 2.f && !img.preserveAspect()) {
        pw = static_cast<int>(std::lround(ownW));
        ph = static_cast<int>(std::lround(ownH));
    }
    const SpriteBitmap& bitmap = sprites_.bitmap(img.spriteName(), pw, ph, &fonts_);
    // Bitmap rows run from the top: v = 0 is the top.
    const Gpu::Picture picture = g.spritePicture(bitmap, sprites_.generation());
    // Nearest sampling is right only when one bitmap pixel falls on one screen pixel; a stretched
    // picture needs the texture's own filter.
    const bool exact = bitmap.width == box.x1 - box.x0 && bitmap.height == box.y1 - box.y0;
    g.quad(x0, y0, x1, y1, picture.u0, picture.v0, picture.u1, picture.v1, c, fill, picture.texture, 1, area, exact);
}

// Finds the largest size tried that fits, places the block by its alignment, then queues the dark
// layers and the faces. Glyphs are clipped to `area`, not to the label's own rectangle, so text
// that still does not fit runs over its edges.
void GlRenderer::drawText(const TextLabel& text, const RectTransform& rect, const UiClip& area) {
    if (text.text().empty()) return;
    Gpu& g = *gpu_;
    const Color colour = text.color();
    const float alpha = CanvasGroup::alphaAt(text.gameObject()) * colour.a;
    if (alpha <= 0.003f) return;
    const Rect r = rect.screenRect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    const Rect local = rect.rect();
    // With a local width the scale factor cancels out, leaving drawn width over local width: 300
    // over 200 turns a font size of 20 into 30 pixels. A rectangle without width falls back to the
    // factor alone.
    const float scale = rect.scaleFactor() * (local.width > 0.f ? r.width / (local.width * rect.scaleFactor()) : 1.f);
    int px = std::max(1, static_cast<int>(std::lround(text.fontSize() * scale)));
    if (px < 3) return;
    // Shrink until the text fits its rectangle.
    const TextLayout* layout = &fonts_.layout(text.text(), px, r.width);
    while (px > 6 && (layout->height > r.height * 1.08f || layout->width > r.width * 1.02f || layout->brokeWords)) {
        // Whole-number division makes every step smaller, so the loop ends: 20, 18, 16, 14, 12,
        // 10, 9, 8, 7, 6. At 6 the text is drawn whether it fits or not.
        px = std::max(6, px * 9 / 10);
        layout = &fonts_.layout(text.text(), px, r.width);
    }
    ++graphicsDrawn_;

    const TextAlignment al = text.alignment();
    // Rests on the enum running row by row, three to a row: 5 is column 2 and band 1, right and
    // middle.
    const int column = static_cast<int>(al) % 3;  // 0 left, 1 centre, 2 right
    const int band = static_cast<int>(al) / 3;    // 0 top, 1 middle, 2 bottom
    const float top = static_cast<float>(Screen::height()) - r.yMax();
    float blockTop = top;
    if (band == 1) blockTop = top + (r.height - layout->height) * 0.5f;
    if (band == 2) blockTop = top + r.height - layout->height;

    // Light text gets a dark outline and shadow, so that it reads on light cards too. They lie under
    // every glyph's face: laid first for the whole text, the faces after them.
    const bool light = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b > 0.6f;
    // The outline grows with the text but stays at least a pixel: 1 up to size 16, 1.5 at 24, 2 at
    // 32.
    const float o = std::max(1.f, static_cast<float>(px) / 16.f);
    const std::array<float, 4> noFill{0.f, 0.f, 1.f, 0.f};
    const auto origin = [&](const TextLayout::Placed& p) {
        const Glyph& gl = *p.glyph;
        const float lineWidth = layout->lineWidths[static_cast<std::size_t>(p.line)];
        float x0 = r.xMin();
        if (column == 1) x0 = r.xMin() + (r.width - lineWidth) * 0.5f;
        if (column == 2) x0 = r.xMax() - lineWidth;
        const float baseline = blockTop + layout->ascender + layout->lineHeight * static_cast<float>(p.line);
        // Pen position and baseline are rounded to whole pixels, which keeps glyphs sharp and puts
        // all glyphs of a line on the same baseline.
        return std::array<float, 2>{static_cast<float>(std::lround(x0 + p.x) + gl.left),
                                    static_cast<float>(std::lround(baseline) - gl.top)};
    };
    // Each glyph's quad at (dx, dy) from its place, in `c`.
    const auto layer = [&](float dx, float dy, Color c) {
        // A shift such as 1.5 puts the glyph between pixels, where it has to be filtered; whole
        // shifts can be sampled exactly.
        const bool whole = dx == std::floor(dx) && dy == std::floor(dy);
        for (const auto& p : layout->glyphs) {
            const Glyph& gl = *p.glyph;
            // Glyphs without pixels, such as a space, have nothing to place in the atlas.
            if (gl.width <= 0 || gl.height <= 0) continue;
            Gpu::Picture place;
            if (!g.glyphPicture(gl, place)) continue;
            const auto [gx, gy] = origin(p);
            g.quad(gx + dx, gy + dy, gx + dx + static_cast<float>(gl.width), gy + dy + static_cast<float>(gl.height),
                   place.u0, place.v0, place.u1, place.v1, c, noFill, place.texture, 1, area, whole);
        }
    };
    if (light && alpha >= gl::kOpaqueText) {
        // One quad a glyph for all its layers, their picture made once for the glyph.
        for (const auto& p : layout->glyphs) {
            const Glyph& gl = *p.glyph;
            if (gl.width <= 0 || gl.height <= 0) continue;
            Gpu::Picture place;
            int pad = 0;
            if (!g.outlinePicture(gl, o, place, pad)) continue;
            const auto [gx, gy] = origin(p);
            // The quad starts `pad` pixels up and to the left and is larger by twice that, so the
            // glyph inside the margin lies exactly under the face drawn later.
            const float x0 = gx - static_cast<float>(pad), y0 = gy - static_cast<float>(pad);
            // White lets the picture's own colours through, and only the text's alpha acts on it.
            g.quad(x0, y0, x0 + static_cast<float>(gl.width + 2 * pad), y0 + static_cast<float>(gl.height + 2 * pad),
                   place.u0, place.v0, place.u1, place.v1, Color{1.f, 1.f, 1.f, alpha}, noFill, place.texture, 1, area, true);
        }
    } else if (light) {
        // Fainter text queues a quad per glyph for each layer, the layer's own alpha scaled by the
        // text's so that they fade together.
        for (const gl::TextLayer& l : gl::textLayersUnder(o)) layer(l.dx, l.dy, Color{l.r, l.g, l.b, alpha * l.a});
    }
    // Common to all routes and last, so the faces end up on top of whatever was laid under them.
    layer(0.f, 0.f, Color{colour.r, colour.g, colour.b, alpha});
}

}  // namespace engine

/*
 * Draws small interface pictures from JSON descriptions instead of image files. SpriteArt::load
 * turns the text into a default style, named styles and pattern rules; style() picks one for a
 * name, and bitmap() draws it once per name and size and caches the result. drawSprite asks
 * inside-or-outside questions at four points in each pixel, then layers border, fill, symbol and
 * label with over(). The tests work in pixels from the centre with y up, while the bitmap's rows
 * run from the top. Lookups hold pointers into the loaded styles, so load has to clear them with
 * the styles.
 */
#include "engine/render/sprite_art.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <initializer_list>
#include <numbers>

#include "engine/ui/font.h"

namespace engine {

// Accepts '#rrggbb' and '#rrggbbaa' in either case; the short three-digit form is refused.
// '#ff8000' gives 1, 128 / 255 = 0.502 and 0, with alpha staying at 1.
std::optional<Color> parseHexColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int v = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const char ch = text[k];
            int d;
            if (ch >= '0' && ch <= '9')
                d = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                d = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                d = ch - 'A' + 10;
            else
                return std::nullopt;
            v = v * 16 + d;
        }
        channels[c] = static_cast<float>(v) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

namespace {

using nlohmann::json;

// Overwrites only the fields whose keys are present, so whatever the caller put in `s` beforehand
// acts as the defaults. Reading stops at the first bad value and may leave `s` half changed; load
// throws that copy away.
bool readStyle(const json& j, SpriteStyle& s, std::string& error) {
    if (!j.is_object()) {
        error = "a sprite style must be an object";
        return false;
    }
    const auto colour = [&](const char* key, Color& out) {
        // A missing key is fine and leaves the field alone. The test must also come first because
        // operator[] on a const json object may not be used with an absent key.
        if (!j.contains(key)) return true;
        const auto c = j[key].is_string() ? parseHexColor(j[key].get<std::string>()) : std::nullopt;
        if (!c) {
            error = std::string("bad colour for '") + key + "'";
            return false;
        }
        out = *c;
        return true;
    };
    const auto number = [&](const char* key, float& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_number()) {
            error = std::string("'") + key + "' must be a number";
            return false;
        }
        out = j[key].get<float>();
        return true;
    };
    const auto text = [&](const char* key, std::string& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_string()) {
            error = std::string("'") + key + "' must be a string";
            return false;
        }
        out = j[key].get<std::string>();
        return true;
    };
    const bool hadFill2 = j.contains("fill2");
    if (!(text("shape", s.shape) && colour("fill", s.fill) && colour("fill2", s.fill2) && colour("edge", s.edge) &&
          number("edgeWidth", s.edgeWidth) && number("radius", s.radius) && text("symbol", s.symbol) &&
          colour("symbolColor", s.symbolColor) && colour("hairColor", s.hairColor) && colour("shirtColor", s.shirtColor) &&
          colour("hatColor", s.hatColor) && number("symbolScale", s.symbolScale) && text("label", s.label) &&
          colour("labelColor", s.labelColor) && number("aspect", s.aspect)))
        return false;
    // A new fill without a fill2 means a plain colour. Otherwise a style that sets only a red fill
    // over a default running from white to blue would fade from red to blue.
    if (j.contains("fill") && !hadFill2) s.fill2 = s.fill;
    // Written as a negated test so that NaN is replaced as well as zero and negative values.
    if (!(s.aspect > 0.f)) s.aspect = 1.f;
    return true;
}

// ---- inside tests, in pixels from the centre, y up ----

struct Box {
    float hw, hh;  // half width and height
};

// Only the four corner squares need the circle test; elsewhere the plain rectangle decides. With
// half sizes 10 and 6 and r = 4, the point (9, 5) has qx = qy = 3, and 18 > 16 puts it outside.
bool insideRoundRect(float x, float y, Box b, float r) {
    // A negative radius, which the inner outline gets when the border is wider than the corner,
    // becomes a square corner.
    r = std::clamp(r, 0.f, std::min(b.hw, b.hh));
    const float qx = std::fabs(x) - (b.hw - r), qy = std::fabs(y) - (b.hh - r);
    if (qx <= 0.f || qy <= 0.f) return std::fabs(x) <= b.hw && std::fabs(y) <= b.hh;
    return qx * qx + qy * qy <= r * r;
}

// Even-odd rule: each edge crossed by a line running right from the point flips the answer.
// Comparing with > on both ends counts a shared corner once and skips level edges, which also
// keeps the division from being by zero.
bool insidePolygon(float x, float y, const Vector2* p, int n) {
    bool in = false;
    for (int i = 0, j = n - 1; i < n; j = i++)
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    return in;
}

bool insideStar(float x, float y, Box b) {
    Vector2 pts[10];
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart from straight up, alternate between radius 1 and 0.45.
        // Scaling x and y separately stretches the star with its box, and the last term moves it
        // down a little.
        const float a = std::numbers::pi_v<float> * 0.5f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.f;
        const float r = (i % 2 == 0) ? 1.f : 0.45f;
        pts[i] = {std::cos(a) * r * b.hw, std::sin(a) * r * b.hh - 0.08f * b.hh};
    }
    return insidePolygon(x, y, pts, 10);
}

bool insideHeart(float x, float y, Box b) {
    const float u = x / b.hw * 1.15f, v = y / b.hh * 1.15f + 0.2f;
    const float a = u * u + v * v - 1.f;
    // The heart curve (u^2 + v^2 - 1)^3 = u^2 v^3, negative inside. The scaling above lets the box
    // span u from -1.15 to 1.15 and v from -0.95 to 1.35.
    return a * a * a - u * u * v * v * v <= 0.f;
}

// The numbers are the 1-based places in shapeCode's list, so the two must change together.
bool insideShape(int shape, float x, float y, Box b, float radius) {
    // A wide border can leave the inner box without any size. Stopping here avoids dividing by
    // zero below and keeps the clamp in insideRoundRect in order.
    if (b.hw <= 0.f || b.hh <= 0.f) return false;
    if (shape == 1) return std::fabs(x) <= b.hw && std::fabs(y) <= b.hh;
    if (shape == 2) return insideRoundRect(x, y, b, radius);
    // A pill is a round rectangle whose radius is half the shorter side, making its ends half
    // circles.
    if (shape == 3) return insideRoundRect(x, y, b, std::min(b.hw, b.hh));
    if (shape == 4) return (x * x) / (b.hw * b.hw) + (y * y) / (b.hh * b.hh) <= 1.f;
    if (shape == 5) return std::fabs(x) / b.hw + std::fabs(y) / b.hh <= 1.f;
    if (shape == 6) return insideStar(x, y, b);
    if (shape == 7) return insideHeart(x, y, b);
    if (shape == 8) {
        const Vector2 pts[3] = {{0.f, b.hh}, {b.hw, -b.hh}, {-b.hw, -b.hh}};
        return insidePolygon(x, y, pts, 3);
    }
    return false;  // "none"
}

// Projects the point onto the line and clamps t to the segment, so past an end the distance is to
// that end. From (7, 4) to the segment (0, 0)-(4, 0), t is 1 and the distance 5. A segment without
// length counts as a point.
float segmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    const float t = len2 > 0.f ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.f, 1.f) : 0.f;
    const float px = ax + dx * t - x, py = ay + dy * t - y;
    return std::sqrt(px * px + py * py);
}

bool circleAt(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

// Marks in a square of half side `h`, centred.
bool insideSymbol(int s, float x, float y, float h) {
    const float t = h * 0.22f;  // stroke half width
    if (s == 1) return (std::fabs(x) <= t && std::fabs(y) <= h) || (std::fabs(y) <= t && std::fabs(x) <= h);
    if (s == 2) {
        // Turns the point by 45 degrees (0.7071 is about 1 / sqrt 2), after which a cross is the
        // plus above.
        const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
        return (std::fabs(u) <= t && std::fabs(v) <= h) || (std::fabs(v) <= t && std::fabs(u) <= h);
    }
    if (s == 3)
        return segmentDistance(x, y, -h * 0.8f, 0.f, -h * 0.2f, -h * 0.6f) <= t ||
               segmentDistance(x, y, -h * 0.2f, -h * 0.6f, h * 0.85f, h * 0.7f) <= t;
    if (s == 4 || s == 5) {
        // Mirroring x lets one chevron, pointing left, serve both arrows.
        const float sx = s == 4 ? x : -x;
        return segmentDistance(sx, y, -h * 0.5f, 0.f, h * 0.4f, h * 0.8f) <= t ||
               segmentDistance(sx, y, -h * 0.5f, 0.f, h * 0.4f, -h * 0.8f) <= t;
    }
    if (s == 6) return insideHeart(x, y, {h, h});
    if (s == 7) return insideStar(x, y, {h, h});
    if (s == 8) return circleAt(x, y, 0, 0, h * 0.6f);
    if (s == 9) {
        const float r2 = x * x + y * y;
        // The band is one full stroke wide, measured inward: for h = 10 it runs from 5.6 to 10.
        return r2 <= h * h && r2 >= (h - 2 * t) * (h - 2 * t);
    }
    if (s == 10)
        return circleAt(x, y, 0, -h * 0.3f, h * 0.45f) || circleAt(x, y, -h * 0.62f, h * 0.25f, h * 0.2f) ||
               circleAt(x, y, -h * 0.22f, h * 0.62f, h * 0.2f) || circleAt(x, y, h * 0.22f, h * 0.62f, h * 0.2f) ||
               circleAt(x, y, h * 0.62f, h * 0.25f, h * 0.2f);
    if (s == 11) {
        if (circleAt(x, y, 0, -h * 0.3f, h * 0.6f)) return true;
        const Vector2 pts[3] = {{0.f, h}, {h * 0.55f, -h * 0.1f}, {-h * 0.55f, -h * 0.1f}};
        return insidePolygon(x, y, pts, 3);
    }
    // Three upright bars on a common base at -0.8 h, with tops at -0.1 h, 0.8 h and 0.35 h from
    // left to right.
    if (s == 12)
        return y <= h * 0.8f && y >= -h * 0.8f &&
               ((std::fabs(x + h * 0.6f) <= t && y <= -h * 0.1f) || std::fabs(x) <= t ||
                (std::fabs(x - h * 0.6f) <= t && y <= h * 0.35f));
    if (s == 13) {
        // The body of the lock; the shackle below is the upper half of a ring standing on its top
        // edge.
        if (std::fabs(x) <= h * 0.75f && y <= h * 0.1f && y >= -h) return true;
        const float r2 = x * x + (y - h * 0.1f) * (y - h * 0.1f);
        return y > h * 0.1f && r2 <= (h * 0.55f) * (h * 0.55f) && r2 >= (h * 0.3f) * (h * 0.3f);
    }
    return false;
}

// Shapes and marks by number, looked up once a picture.
int codeOf(const std::string& name, std::initializer_list<const char*> names) {
    int i = 1;
    for (const char* n : names) {
        if (name == n) return i;
        ++i;
    }
    return 0;
}
int shapeCode(const std::string& n) {
    return codeOf(n, {"rect", "roundRect", "pill", "circle", "diamond", "star", "heart", "triangle"});
}
int symbolCode(const std::string& n) {
    return codeOf(n, {"plus", "cross", "check", "arrowLeft", "arrowRight", "heart", "star", "dot", "ring", "paw", "drop", "bars", "padlock",
                      "person"});
}
// Must stay the place of "person" in the list above. insideSymbol has no case for it, since
// drawSprite sends it to personAt for a colour instead of a yes or no.
constexpr int kPersonSymbol = 14;

// The colour of a head-and-shoulders picture at a point (half side `h`, centred), if any: shoulders,
// neck, hair behind the head, the face with eyes, cheeks and a smile, the fringe, and a cap.
std::optional<Color> personAt(const SpriteStyle& s, float x, float y, float h) {
    const Color ink{0.2f, 0.13f, 0.1f, 1.f};
    const float headY = h * 0.12f, headR = h * 0.42f;
    const auto inEllipse = [&](float cx, float cy, float rx, float ry) {
        const float u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.f;
    };
    const bool head = inEllipse(0.f, headY, headR * 0.9f, headR);
    // A hat colour with zero alpha means no hat, which lets the fringe show.
    if (s.hatColor.a > 0.f && y >= headY + headR * 0.45f && inEllipse(0.f, headY + headR * 0.3f, headR * 1.05f, headR * 0.85f))
        return s.hatColor;
    if (s.hatColor.a > 0.f && std::fabs(y - (headY + headR * 0.42f)) <= h * 0.05f && std::fabs(x) <= headR * 1.25f)
        return s.hatColor;  // the brim
    if (head) {
        // The fringe: the top of the head under a wavy line.
        const float fringe = headY + headR * (0.45f + 0.08f * std::cos(x / headR * 9.f));
        if (y >= fringe) return s.hairColor;
        const float ex = headR * 0.36f, ey = headY + headR * 0.05f;
        if (circleAt(x, y, -ex, ey, h * 0.055f) || circleAt(x, y, ex, ey, h * 0.055f)) return ink;
        // The smile is part of a circle centred level with the eyes; the next test keeps only the
        // thin band low on the face.
        const float mouthR = headR * 0.42f, d = std::sqrt(x * x + (y - (headY + headR * 0.05f)) * (y - (headY + headR * 0.05f)));
        if (y < headY - headR * 0.2f && std::fabs(d - mouthR) <= h * 0.03f) return ink;
        if (circleAt(x, y, -headR * 0.55f, headY - headR * 0.25f, h * 0.06f) ||
            circleAt(x, y, headR * 0.55f, headY - headR * 0.25f, h * 0.06f))
            return Color{0.96f, 0.6f, 0.55f, 1.f};
        // The symbol colour serves as the skin, here and on the neck.
        return s.symbolColor;
    }
    // Hair falling behind the head to the shoulders.
    if (y <= headY + headR * 0.2f && y >= headY - headR * 1.1f && std::fabs(x) <= headR * 1.05f &&
        inEllipse(0.f, headY - headR * 0.2f, headR * 1.05f, headR * 1.1f))
        return s.hairColor;
    // A slightly larger ellipse than the head leaves a rim of hair around its upper half.
    if (inEllipse(0.f, headY + headR * 0.1f, headR * 1.0f, headR * 1.05f) && y > headY) return s.hairColor;
    if (std::fabs(x) <= headR * 0.3f && y <= headY - headR * 0.7f && y >= -h * 0.55f) return s.symbolColor;  // neck
    if (inEllipse(0.f, -h * 1.05f, h * 0.85f, h * 0.6f)) return s.shirtColor;
    return std::nullopt;
}

// Source-over blending with straight alpha, where `cover` scales the source's alpha. Dividing by
// the resulting alpha keeps edges from darkening: white at cover 0.5 on an empty pixel stays
// white, with alpha 128.
Rgba32 over(Rgba32 dst, Color src, float cover) {
    const float a = src.a * cover;
    if (a <= 0.f) return dst;
    const float da = alphaOf(dst) / 255.f;
    const float outA = a + da * (1.f - a);
    if (outA <= 0.f) return 0u;
    const auto ch = [&](float s, std::uint8_t d) { return (s * a + d / 255.f * da * (1.f - a)) / outA; };
    return packRgba({ch(src.r, redOf(dst)), ch(src.g, greenOf(dst)), ch(src.b, blueOf(dst)), outA});
}

}  // namespace

SpriteBitmap drawSprite(const SpriteStyle& style, int width, int height, FontSet* font) {
    SpriteBitmap out;
    out.width = std::clamp(width, 1, 4096);
    out.height = std::clamp(height, 1, 4096);
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0u);
    const float w = static_cast<float>(out.width), h = static_cast<float>(out.height);
    const Box outer{w * 0.5f, h * 0.5f};
    const float shortSide = std::min(w, h);
    // A visible border is at least one pixel wide, so it survives in small pictures. At 64 x 32
    // with edgeWidth 0.05 it is 1.6 pixels.
    const float edge = style.edge.a > 0.f ? std::max(1.f, style.edgeWidth * shortSide) : 0.f;
    const Box inner{outer.hw - edge, outer.hh - edge};
    const float radius = style.radius * shortSide;
    const float symbolHalf = style.symbolScale * shortSide * 0.5f;
    const int shape = shapeCode(style.shape), symbol = symbolCode(style.symbol);
    // 2 x 2 samples a pixel smooth the edges.
    static constexpr float kOffsets[4][2] = {{-0.25f, -0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}, {0.25f, 0.25f}};
    for (int row = 0; row < out.height; ++row) {
        // Runs from 0 in the top row to 1 in the bottom row, so the top gets fill and the bottom
        // fill2. The test avoids dividing by zero for a picture one row high.
        const float gy = out.height > 1 ? static_cast<float>(row) / (h - 1.f) : 0.f;
        const Color fill = Color::lerp(style.fill, style.fill2, gy);
        for (int col = 0; col < out.width; ++col) {
            int shapeHits = 0, innerHits = 0, symbolHits = 0, personHits = 0;
            Color person[4];
            for (const auto& o : kOffsets) {
                // The half moves to the pixel's centre before the sample offset: in a picture 2
                // wide, column 0 is sampled at -0.75 and -0.25.
                const float x = static_cast<float>(col) + 0.5f + o[0] - outer.hw;
                const float y = outer.hh - (static_cast<float>(row) + 0.5f + o[1]);
                if (insideShape(shape, x, y, outer, radius)) {
                    ++shapeHits;
                    // Shrinking the radius with the box keeps the border about as wide around the
                    // corners as along the sides.
                    if (edge <= 0.f || insideShape(shape, x, y, inner, radius - edge)) ++innerHits;
                }
                if (symbol == kPersonSymbol) {
                    // Drawn sample by sample, inside the shape's border.
                    if (const auto c = insideShape(shape, x, y, inner, radius - edge) ? personAt(style, x, y, symbolHalf) : std::nullopt)
                        person[personHits++] = *c;
                } else if (symbol && insideSymbol(symbol, x, y, symbolHalf)) {
                    ++symbolHits;
                }
            }
            Rgba32 px = 0u;
            if (shapeHits > 0) {
                // The border colour goes under the whole shape and the fill is laid over its
                // inside, so a translucent fill lets the border colour through.
                if (edge > 0.f) px = over(px, style.edge, static_cast<float>(shapeHits) / 4.f);
                px = over(px, fill, static_cast<float>(edge > 0.f ? innerHits : shapeHits) / 4.f);
            }
            if (symbolHits > 0) px = over(px, style.symbolColor, static_cast<float>(symbolHits) / 4.f);
            if (personHits > 0) {
                Color mean{0.f, 0.f, 0.f, 1.f};
                for (int i = 0; i < personHits; ++i) {
                    // The mean is over the samples that hit, not over four; how many hit goes into
                    // the coverage instead. Three hits give their average colour at cover 0.75.
                    mean.r += person[i].r / static_cast<float>(personHits);
                    mean.g += person[i].g / static_cast<float>(personHits);
                    mean.b += person[i].b / static_cast<float>(personHits);
                }
                px = over(px, mean, static_cast<float>(personHits) / 4.f);
            }
            out.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(out.width) +
                       static_cast<std::size_t>(col)] = px;
        }
    }
    if (!style.label.empty() && font) {
        // The label's size follows the shorter side: 64 pixels give 39.
        const int size = std::max(1, static_cast<int>(shortSide * 0.62f));
        const TextLayout& layout = font->layout(style.label, size);
        const float x0 = (w - layout.width) * 0.5f;
        // Centres the text's height, then goes down by the ascender to reach the baseline; rows
        // count downwards here.
        const float baseline = (h - layout.height) * 0.5f + layout.ascender;
        for (const auto& p : layout.glyphs) {
            const Glyph& g = *p.glyph;
            const int gx = static_cast<int>(std::lround(x0 + p.x)) + g.left;
            const int gy = static_cast<int>(std::lround(baseline)) - g.top;
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    const int px = gx + x, py = gy + y;
                    // A label wider than the picture starts left of it, so glyph pixels outside
                    // are skipped.
                    if (px < 0 || py < 0 || px >= out.width || py >= out.height) continue;
                    const std::uint8_t c = g.coverage[static_cast<std::size_t>(y * g.width + x)];
                    if (!c) continue;
                    Rgba32& d = out.pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(out.width) +
                                           static_cast<std::size_t>(px)];
                    d = over(d, style.labelColor, c / 255.f);
                }
        }
    }
    return out;
}

// Builds everything in locals and replaces the current styles only at the end, so a failed load
// leaves the old ones working.
bool SpriteArt::load(const std::string& text, std::string* error) {
    std::string why;
    // Parsing without exceptions gives a discarded value for broken text, which the object test
    // below then refuses.
    const json j = json::parse(text, nullptr, false);
    SpriteStyle base;
    std::unordered_map<std::string, SpriteStyle> named;
    std::vector<Rule> rules;
    const auto failWith = [&](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    if (!j.is_object()) return failWith("sprite descriptions must be a JSON object");
    if (j.contains("default") && !readStyle(j["default"], base, why)) return failWith("default: " + why);
    if (j.contains("sprites")) {
        if (!j["sprites"].is_object()) return failWith("'sprites' must be an object");
        for (const auto& [name, value] : j["sprites"].items()) {
            // Each sprite and each rule starts from the default style, so "default" has to be read
            // before them.
            SpriteStyle s = base;
            if (!readStyle(value, s, why)) return failWith(name + ": " + why);
            named.emplace(name, s);
        }
    }
    if (j.contains("rules")) {
        if (!j["rules"].is_array()) return failWith("'rules' must be an array");
        for (const auto& value : j["rules"]) {
            Rule r{Rule::Kind::Prefix, {}, base};
            // When an entry has several of these keys, prefix is taken before suffix and suffix
            // before contains.
            if (value.contains("prefix") && value["prefix"].is_string()) {
                r.text = value["prefix"].get<std::string>();
            } else if (value.contains("suffix") && value["suffix"].is_string()) {
                r.kind = Rule::Kind::Suffix;
                r.text = value["suffix"].get<std::string>();
            } else if (value.contains("contains") && value["contains"].is_string()) {
                r.kind = Rule::Kind::Contains;
                r.text = value["contains"].get<std::string>();
            } else {
                return failWith("a rule needs a 'prefix', 'suffix' or 'contains' text");
            }
            if (!readStyle(value, r.style, why)) return failWith("rule '" + r.text + "': " + why);
            rules.push_back(std::move(r));
        }
    }
    default_ = base;
    named_ = std::move(named);
    rules_ = std::move(rules);
    // These entries point into the styles just replaced and would dangle; the cached pictures were
    // drawn with the old styles.
    lookups_.clear();
    cache_.clear();
    ++generation_;
    cachedPixels_ = 0;
    return true;
}

// An exact name beats the rules, the first matching rule beats later ones, and the default takes
// what is left. An empty rule text matches every name, so rules after it are not reached.
const SpriteStyle& SpriteArt::style(const std::string& name) const {
    if (auto it = lookups_.find(name); it != lookups_.end()) return *it->second;
    const SpriteStyle* found = &default_;
    if (auto it = named_.find(name); it != named_.end()) {
        found = &it->second;
    } else {
        for (const Rule& r : rules_) {
            const bool match =
                r.kind == Rule::Kind::Prefix    ? name.rfind(r.text, 0) == 0
                : r.kind == Rule::Kind::Suffix ? name.size() >= r.text.size() &&
                                                     name.compare(name.size() - r.text.size(), r.text.size(), r.text) == 0
                                                : name.find(r.text) != std::string::npos;
            if (match) {
                found = &r.style;
                break;
            }
        }
    }
    lookups_.emplace(name, found);
    return *found;
}

// The reference returned lasts until the cache is emptied, which a later call or load may do;
// generation_ goes up each time that happens.
const SpriteBitmap& SpriteArt::bitmap(const std::string& name, int width, int height, FontSet* font) {
    // Clamped before the key is made, so sizes 0 and 1 share one entry.
    width = std::clamp(width, 1, 4096);
    height = std::clamp(height, 1, 4096);
    std::string key = name + '|' + std::to_string(width) + 'x' + std::to_string(height);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    // Bounded: about 64 MB of pictures, then everything is made again.
    if (cachedPixels_ > 16u * 1024u * 1024u) {
        cache_.clear();
        ++generation_;
        cachedPixels_ = 0;
    }
    ++made_;
    SpriteBitmap made = drawSprite(style(name), width, height, font);
    // Counted before the move below, which takes the pixels out of `made`.
    cachedPixels_ += made.pixels.size();
    return cache_.emplace(std::move(key), std::move(made)).first->second;
}

}  // namespace engine

/*
 * Software rasterizer that draws a scene into an RGBA image on the CPU. Each draw clears the image
 * to the sky, paints the ground plane behind everything, then turns each enabled renderer's box,
 * sphere or capsule into triangles. These are moved to world and camera space, culled, lit,
 * clipped at the near plane, projected and filled against a depth buffer shared by all renderers.
 * Paintable textures take part as overlays, consulted per pixel through the pixel's world
 * position. The caller sizes the image first; an empty one gets no drawing.
 */
#include "engine/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "engine/paint.h"
#include "engine/renderer.h"
#include "engine/scene.h"

namespace engine {

Rgba32 packRgba(Color c) {
    const auto channel = [](float v) {
        v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
        return static_cast<std::uint8_t>(v * 255.f + 0.5f);
    };
    return makeRgba(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// Negative sizes become 0. The assign resets every pixel to 0 even when the size is unchanged, so
// earlier content doesn't survive a resize.
void RgbaImage::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0u);
}

void RgbaImage::fill(Rgba32 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

// Copies to tightly packed RGB, three bytes per pixel, dropping alpha. Rows are flipped: texture
// row 0 is the image's bottom row.
Texture2D RgbaImage::toTexture() const {
    Texture2D texture(width_, height_);
    std::vector<std::uint8_t>& data = texture.data();
    for (int y = 0; y < height_; ++y) {
        const Rgba32* src = row(height_ - 1 - y);
        std::uint8_t* dst = data.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) * 3;
        for (int x = 0; x < width_; ++x) {
            dst[3 * x] = redOf(src[x]);
            dst[3 * x + 1] = greenOf(src[x]);
            dst[3 * x + 2] = blueOf(src[x]);
        }
    }
    return texture;
}

namespace {

// ---- shapes as triangles in the renderer's local space ----

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<std::array<int, 3>> triangles;
};

// The corners must follow the outline of the quad, in either direction, because it is split along
// the a-c diagonal. A zigzag order would give overlapping triangles and leave a gap.
void addQuad(Mesh& m, int a, int b, int c, int d) {
    m.triangles.push_back({a, b, c});
    m.triangles.push_back({a, c, d});
}

const Mesh& unitBox() {
    static const Mesh mesh = [] {
        Mesh m;
        // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary
        // 101) is (0.5, -0.5, 0.5). The face lists below depend on this numbering.
        for (int i = 0; i < 8; ++i)
            m.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
        addQuad(m, 0, 1, 3, 2);  // z-
        addQuad(m, 4, 6, 7, 5);  // z+
        addQuad(m, 0, 4, 5, 1);  // y-
        addQuad(m, 2, 3, 7, 6);  // y+
        addQuad(m, 0, 2, 6, 4);  // x-
        addQuad(m, 1, 5, 7, 3);  // x+
        return m;
    }();
    return mesh;
}

constexpr int kSegments = 14;

// Rings of a sphere or capsule: each ring a y offset, a y on the unit sphere and a radius.
// The caps are single points at the poles.
Mesh roundMesh(float halfCylinder, int ringsPerHalf) {
    // Works in units of the radius, so halfCylinder is half the straight section divided by the
    // radius. Vertex order is top pole, rings from top to bottom, bottom pole.
    Mesh m;
    struct Ring {
        float y, r;
    };
    std::vector<Ring> rings;
    for (int i = 1; i <= ringsPerHalf; ++i) {  // upper half, from the pole down to the equator
        const float a = static_cast<float>(i) / static_cast<float>(ringsPerHalf) * std::numbers::pi_v<float> * 0.5f;
        rings.push_back({std::cos(a) + halfCylinder, std::sin(a)});
    }
    // A sphere skips the equator here, since the upper half already added it. A capsule repeats it
    // lower down, and the quads between the two equator rings form the straight wall. With 5 rings
    // per half a sphere has 5 + 4 = 9 rings; a capsule with 3 has 6.
    for (int i = ringsPerHalf - (halfCylinder > 0.f ? 0 : 1); i >= 1; --i) {  // lower half
        const float a = static_cast<float>(i) / static_cast<float>(ringsPerHalf) * std::numbers::pi_v<float> * 0.5f;
        rings.push_back({-std::cos(a) - halfCylinder, std::sin(a)});
    }
    m.vertices.push_back({0.f, 1.f + halfCylinder, 0.f});
    for (const Ring& ring : rings)
        for (int s = 0; s < kSegments; ++s) {
            const float a = static_cast<float>(s) / kSegments * 2.f * std::numbers::pi_v<float>;
            m.vertices.push_back({std::cos(a) * ring.r, ring.y, std::sin(a) * ring.r});
        }
    m.vertices.push_back({0.f, -1.f - halfCylinder, 0.f});
    const int bottom = static_cast<int>(m.vertices.size()) - 1;
    // Ring vertices start at 1, after the top pole. The modulo closes the ring: s = 14 maps back
    // to s = 0, so no seam vertices are duplicated.
    const auto at = [](int ring, int s) { return 1 + ring * kSegments + (s % kSegments); };
    for (int s = 0; s < kSegments; ++s) m.triangles.push_back({0, at(0, s + 1), at(0, s)});
    for (int r = 0; r + 1 < static_cast<int>(rings.size()); ++r)
        for (int s = 0; s < kSegments; ++s) addQuad(m, at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
    const int last = static_cast<int>(rings.size()) - 1;
    for (int s = 0; s < kSegments; ++s) m.triangles.push_back({bottom, at(last, s), at(last, s + 1)});
    return m;
}

const Mesh& unitSphere() {
    // Built once on first use and then shared, unlike capsules, whose proportions differ from one
    // renderer to the next.
    static const Mesh mesh = roundMesh(0.f, 5);
    return mesh;
}

// ---- the camera ----

struct View {
    Vector3 position;
    Quaternion toCamera;  // world to camera space
    Vector3 forward;
    bool orthographic = false;
    // For an orthographic view these are world units; for a perspective view they are the extents
    // at distance 1, which project multiplies by the depth.
    float halfWidth = 1.f, halfHeight = 1.f;
    float nearPlane = 0.3f, farPlane = 1000.f;
    float width = 1.f, height = 1.f;

    Vector3 toCameraSpace(Vector3 world) const { return toCamera * (world - position); }
};

struct ScreenVertex {
    float x, y;   // pixels, y from the top
    float key;    // depth key: larger is nearer
    Vector3 world;
};

// Maps a camera-space point to pixels, keeping its world position for surface colouring. In
// perspective c.z must be above zero, which holds because draw clips at the near plane first.
ScreenVertex project(const View& v, Vector3 c, Vector3 world) {
    const float scale = v.orthographic ? 1.f : c.z;
    ScreenVertex s;
    s.x = (c.x / (scale * v.halfWidth) * 0.5f + 0.5f) * v.width;
    s.y = (0.5f - c.y / (scale * v.halfHeight) * 0.5f) * v.height;
    // Both forms vary linearly across a flat triangle on screen, so the key can be interpolated
    // with plain barycentric weights. Depth 2 gives 0.5 and depth 4 gives 0.25 in perspective.
    s.key = v.orthographic ? v.farPlane - c.z : 1.f / c.z;
    s.world = world;
    return s;
}

// ---- how a renderer's surface is coloured ----

struct Overlay {
    const PaintableTexture* texture = nullptr;  // may be null: no painting yet
    Color colour;
    bool spots = true;  // dirt spots where unpainted; else paint where painted
    Bounds box;
};

std::uint32_t hash3(int x, int y, int z) {
    // The casts to unsigned make negative cell numbers and overflow wrap in a defined way, so a
    // cell hashes to the same value on every draw.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(z) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// Spots about a tenth of the shape's largest side.
bool spotAt(Vector3 w, const Bounds& box) {
    const Vector3 e = box.extents;
    // The lower bound keeps the divisions below valid for a box with no extent.
    const float cell = std::max(0.01f, std::max({e.x, e.y, e.z}) * 0.2f);
    // Cells are counted from the world origin, not from the box. Floor is used because plain
    // truncation would merge the cells on both sides of zero. A hash byte below 100 out of 256
    // marks about 39% of cells as spots.
    return (hash3(static_cast<int>(std::floor(w.x / cell)), static_cast<int>(std::floor(w.y / cell)),
                  static_cast<int>(std::floor(w.z / cell))) &
            255u) < 100u;
}

// Looks the point up by its x and z within the box, ignoring y, so points above one another share
// a texel. No texture counts as unpainted.
float coverageAt(const Overlay& o, Vector3 w) {
    if (!o.texture) return 0.f;
    const Vector3 size = o.box.size();
    const float u = size.x > 0.f ? (w.x - o.box.min().x) / size.x : 0.f;
    const float v = size.z > 0.f ? (w.z - o.box.min().z) / size.z : 0.f;
    // A point on the far edge has u = 1, which would index one past the last column; the clamp
    // brings it back, and also catches rounding just outside the box.
    const int cx = std::clamp(static_cast<int>(u * static_cast<float>(o.texture->width())), 0, o.texture->width() - 1);
    const int cy = std::clamp(static_cast<int>(v * static_cast<float>(o.texture->height())), 0, o.texture->height() - 1);
    return o.texture->coverage(cx, cy);
}

const PaintableTexture* textureForSlot(const Renderer& r, int slot) {
    // The first active match wins when several textures name the same slot. Null means the slot
    // has none.
    for (const PaintableTexture* t : r.gameObject().getComponents<PaintableTexture>())
        if (t->slot() == slot && t->isActiveAndEnabled()) return t;
    return nullptr;
}

// ---- filling triangles ----

struct Target {
    RgbaImage& image;
    // One key per pixel, row by row, with the same dimensions as the image.
    std::vector<float>& depth;
    // Key at the far plane; pixels with a smaller key are dropped.
    float minKey;
};

Rgba32 shadeColour(Color c, float light) {
    return packRgba({c.r * light, c.g * light, c.b * light, 1.f});
}

Rgba32 mix(Rgba32 a, Rgba32 b, float t) {
    const auto ch = [t](std::uint8_t x, std::uint8_t y) {
        // Truncates instead of rounding: going from 0 to 255 at t = 0.85 gives 216. t must stay
        // within 0..1 for the result to fit a byte.
        return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return makeRgba(ch(redOf(a), redOf(b)), ch(greenOf(a), greenOf(b)), ch(blueOf(a), blueOf(b)), 255);
}

// Fills a triangle; `surface` (may be null) colours each pixel from its world point.
template <class Surface>
bool fillTriangle(Target& t, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, Rgba32 flat,
                  const Surface* surface) {
    // Twice the signed area. Its sign carries into inv, so the weights come out positive inside
    // the triangle for either winding. Near-zero areas are rejected before the division.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area) < 1e-8f) return false;
    const int w = t.image.width(), h = t.image.height();
    // The bounding box is cut to the image, so the loops below can index rows and depth without
    // further checks.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    if (x0 > x1 || y0 > y1) return false;
    const float inv = 1.f / area;
    // Barycentric weights as linear functions of the pixel centre.
    const float w0dx = (b.y - c.y) * inv, w0dy = (c.x - b.x) * inv;
    const float w1dx = (c.y - a.y) * inv, w1dy = (a.x - c.x) * inv;
    const auto weight0 = [&](float px, float py) { return ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) * inv; };
    const auto weight1 = [&](float px, float py) { return ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) * inv; };
    bool drew = false;
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f, px0 = static_cast<float>(x0) + 0.5f;
        // Weights are recomputed at the start of each row and only stepped along it, which keeps
        // rounding error from building up down the triangle.
        float l0 = weight0(px0, py), l1 = weight1(px0, py);
        Rgba32* out = t.image.row(y);
        float* depth = t.depth.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = x0; x <= x1; ++x, l0 += w0dx, l1 += w1dx) {
            const float l2 = 1.f - l0 - l1;
            if (l0 < 0.f || l1 < 0.f || l2 < 0.f) continue;
            const float key = l0 * a.key + l1 * b.key + l2 * c.key;
            // Ties keep the pixel already there, so on a shared edge or on coincident faces the
            // first one drawn wins.
            if (key <= depth[x] || key < t.minKey) continue;
            Rgba32 colour = flat;
            // With Surface = void this block is compiled out, leaving the plain flat fill.
            if constexpr (!std::is_same_v<Surface, void>) {
                if (surface) {
                    // Perspective-correct world point: weights scaled by 1 / z.
                    const float k0 = l0 * a.key, k1 = l1 * b.key, k2 = l2 * c.key, sum = k0 + k1 + k2;
                    const Vector3 world = sum > 0.f ? (a.world * k0 + b.world * k1 + c.world * k2) / sum : a.world;
                    // A refused pixel leaves both colour and depth untouched, so whatever lies
                    // behind shows through the hole, including things drawn later.
                    if (!(*surface)(world, colour)) continue;
                }
            }
            depth[x] = key;
            out[x] = colour;
            drew = true;
        }
        (void)w0dy;
        (void)w1dy;
    }
    return drew;
}

}  // namespace

namespace {

// Paints the pixels whose view ray meets the plane y = 0 (spans found per row).
void paintGround(const View& view, const Quaternion& toWorld, RgbaImage& image, Rgba32 ground) {
    const int w = image.width(), h = image.height();
    const float eyeY = view.position.y;
    // An eye lying in the plane sees it edge-on, so nothing is painted. Depth is never written
    // here, which lets every shape drawn afterwards cover the ground.
    if (eyeY == 0.f) return;
    // The world y of a view ray, linear in the pixel: dy(u, v) = a * u + b * v + c.
    const Vector3 right = toWorld * Vector3{1, 0, 0}, up = toWorld * Vector3{0, 1, 0}, ahead = toWorld * Vector3{0, 0, 1};
    // From above the plane only descending rays reach it, from below only rising ones.
    const auto hits = [&](float dy) { return eyeY > 0.f ? dy < 0.f : dy > 0.f; };
    if (view.orthographic) {
        // Parallel rays share one direction, so the ground fills the whole image or none of it.
        if (hits(ahead.y)) image.fill(ground);
        return;
    }
    // u and v run from 0 to 1 across and down the image. The ray is ahead + right * (2u - 1) *
    // halfWidth + up * (1 - 2v) * halfHeight; a, b and c collect the y terms.
    const float a = right.y * 2.f * view.halfWidth, b = -up.y * 2.f * view.halfHeight;
    const float c = ahead.y - right.y * view.halfWidth + up.y * view.halfHeight;
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        const float rowBase = b * v + c;
        const float first = a * (0.5f / static_cast<float>(w)) + rowBase;
        const float last = a * ((static_cast<float>(w) - 0.5f) / static_cast<float>(w)) + rowBase;
        Rgba32* row = image.row(y);
        // The slope is linear along a row and changes sign at most once, so testing the two end
        // pixels settles the whole row.
        if (hits(first) && hits(last)) {
            std::fill(row, row + w, ground);
        } else if (hits(first) != hits(last) && a != 0.f) {
            // With the eye above the plane, w = 100, a = 0.5 and rowBase = -0.125, u0 is 0.25 and
            // x0 is 25: the left end descends, so pixels 0 to 24 become ground.
            const float u0 = -rowBase / a;  // where the ray is level
            const int x0 = std::clamp(static_cast<int>(u0 * static_cast<float>(w)), 0, w);
            if (hits(first))
                std::fill(row, row + x0, ground);
            else
                std::fill(row + x0, row + w, ground);
        }
    }
}

}  // namespace

void SceneRasterizer::draw(const Camera& camera, RgbaImage& image, Color sky, Color ground) {
    trianglesDrawn_ = 0;
    Color opaqueSky = sky;
    opaqueSky.a = 1.f;
    image.fill(packRgba(opaqueSky));
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0) return;
    // Starts below every key that can pass the far-plane test, so the first surface to reach a
    // pixel is accepted.
    depth_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), -1e30f);

    View view;
    const Transform& ct = camera.transform();
    view.position = ct.position();
    view.toCamera = ct.rotation().inverse();
    view.forward = ct.forward();
    view.orthographic = camera.orthographic();
    // In perspective this is the tangent of half the vertical angle: 60 degrees gives about 0.577,
    // and a 16:9 image then has a halfWidth of about 1.026.
    view.halfHeight = view.orthographic
                          ? camera.orthographicSize()
                          : std::tan(camera.fieldOfView() * 0.5f * std::numbers::pi_v<float> / 180.f);
    if (view.halfHeight == 0.f) view.halfHeight = 1e-6f;
    view.halfWidth = view.halfHeight * static_cast<float>(w) / static_cast<float>(h);
    // The positive minimum is what keeps project from dividing by zero after clipping.
    view.nearPlane = std::max(camera.nearClipPlane(), 1e-4f);
    view.farPlane = camera.farClipPlane();
    view.width = static_cast<float>(w);
    view.height = static_cast<float>(h);
    Target target{image, depth_, view.orthographic ? 0.f : 1.f / view.farPlane};
    if (ground.a > 0.f) paintGround(view, ct.rotation(), image, packRgba({ground.r, ground.g, ground.b, 1.f}));

    const Vector3 light = Vector3{-0.35f, 0.85f, -0.4f}.normalized();
    // Declared outside the renderer loop because mesh may point at it until that renderer's
    // triangles are done.
    Mesh scratch;
    std::vector<Vector3> world, cam;
    std::vector<Overlay> overlays;

    for (const Renderer* renderer : SceneManager::findObjectsOfType<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const MaterialPtr base = renderer->sharedMaterial(0);
        const Color baseColour = renderer->color();
        // Alpha only decides whether a renderer is drawn at all; any positive value is drawn
        // opaque.
        if (baseColour.a <= 0.f) continue;

        // Dirt and wounds laid over the base colour.
        overlays.clear();
        bool baseIsDirt = false;
        for (int slot = 0; slot < renderer->materialCount(); ++slot) {
            const MaterialPtr m = renderer->sharedMaterial(slot);
            const PaintableTexture* texture = textureForSlot(*renderer, slot);
            if (slot == 0) {
                if (texture) {
                    // Slot 0 with a texture means the shape itself is dirt. Slot 0 is visited
                    // first, so this overlay is at the front of the list, which the surface
                    // function relies on to recognise it.
                    baseIsDirt = true;
                    overlays.push_back({texture, baseColour, true, renderer->bounds()});
                }
                continue;
            }
            if (!m || m == base) continue;
            // A visible extra material becomes dirt spots, and without a texture its spots count
            // as unpainted everywhere. One with the base colour is skipped, as it would hardly
            // show. A transparent material appears only once its texture has been painted, in a
            // fixed dark red.
            if (m->color().a > 0.f) {
                if (m->color() == baseColour) continue;
                overlays.push_back({texture, m->color(), true, renderer->bounds()});
            } else if (texture && texture->paintedRatio() > 0.f) {
                overlays.push_back({texture, Color{0.55f, 0.06f, 0.06f, 1.f}, false, renderer->bounds()});
            }
        }

        // The shape's triangles in its local space.
        const Mesh* mesh = nullptr;
        Vector3 shapeScale{1, 1, 1};
        switch (renderer->shape()) {
            case RendererShape::Box:
                mesh = &unitBox();
                shapeScale = renderer->size();
                break;
            case RendererShape::Sphere:
                mesh = &unitSphere();
                shapeScale = {renderer->radius(), renderer->radius(), renderer->radius()};
                break;
            case RendererShape::Capsule: {
                const float r = std::max(renderer->radius(), 1e-4f);
                // Straight half-length in radii. Height 2 and radius 0.5 give (1 - 0.5) / 0.5 = 1,
                // so the mesh spans -2 to 2 and scales to -1 to 1. A height below the diameter
                // gives 0, a plain sphere.
                const float half = std::max(0.f, renderer->height() * 0.5f - r) / r;
                scratch = roundMesh(half, 3);
                mesh = &scratch;
                shapeScale = {r, r, r};
                break;
            }
        }
        const Transform& t = renderer->transform();
        const Vector3 position = t.position(), scale = t.lossyScale();
        const Quaternion rotation = t.rotation();
        const Vector3 centre = renderer->center();
        // World position of the shape's centre, used below to tell the outside of a face from the
        // inside.
        const Vector3 middle = position + rotation * Vector3{centre.x * scale.x, centre.y * scale.y, centre.z * scale.z};
        world.resize(mesh->vertices.size());
        cam.resize(mesh->vertices.size());
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            const Vector3 v = mesh->vertices[i];
            const Vector3 local{(centre.x + v.x * shapeScale.x) * scale.x, (centre.y + v.y * shapeScale.y) * scale.y,
                                (centre.z + v.z * shapeScale.z) * scale.z};
            world[i] = position + rotation * local;
            cam[i] = view.toCameraSpace(world[i]);
        }

        float lit = 1.f;
        // Colours one pixel, or returns false to leave it out. Overlays apply in slot order, later
        // ones over earlier ones. It reads lit by reference, so lit must be set for the current
        // triangle before filling.
        const auto surface = [&overlays, &lit, baseIsDirt](Vector3 p, Rgba32& colour) {
            for (const Overlay& o : overlays) {
                const float painted = coverageAt(o, p);
                if (o.spots) {
                    const bool spot = painted < 0.5f && spotAt(p, o.box);
                    if (baseIsDirt && &o == &overlays.front()) {
                        // Base dirt exists only on its spots, and painting a spot to a coverage of
                        // 0.5 or more removes it. The remaining pixels already have the base
                        // colour.
                        if (!spot) return false;
                        continue;
                    }
                    if (spot) colour = mix(colour, shadeColour(o.colour, lit), 0.85f);
                } else if (painted > 0.f) {
                    colour = mix(colour, shadeColour(o.colour, lit), std::min(1.f, painted));
                }
            }
            return true;
        };

        for (const auto& tri : mesh->triangles) {
            const Vector3 w0 = world[tri[0]], w1 = world[tri[1]], w2 = world[tri[2]];
            Vector3 n = Vector3::cross(w1 - w0, w2 - w0);
            const float len = n.magnitude();
            if (len <= 1e-12f) continue;
            n = n / len;
            const Vector3 mid = (w0 + w1 + w2) / 3.f;
            // The shapes are convex around middle, so a normal pointing towards it is flipped.
            // This makes the mesh winding irrelevant, even under a mirroring scale.
            if (Vector3::dot(n, mid - middle) < 0.f) n = n * -1.f;
            // Runs from the eye towards the face, so a visible face gives a negative dot product
            // with its normal.
            const Vector3 toEye = view.orthographic ? view.forward : mid - view.position;
            if (Vector3::dot(n, toEye) >= 0.f) continue;  // faces away
            // Brightness ranges from 0.58 for faces turned from the light to 1 for those facing
            // it; a dot product of 0.5 gives 0.79.
            lit = 0.58f + 0.42f * std::max(0.f, Vector3::dot(n, light));
            const Rgba32 flat = shadeColour(baseColour, lit);

            // Clip against the near plane in camera space.
            std::array<Vector3, 4> cpoly, wpoly;
            int count = 0;
            const int idx[3] = {tri[0], tri[1], tri[2]};
            // Walks the edges, keeping each corner in front and adding a point wherever an edge
            // crosses the plane. One corner behind leaves four points, two leave three, and three
            // leave none.
            for (int e = 0; e < 3; ++e) {
                const int i = idx[e], j = idx[(e + 1) % 3];
                const Vector3 ci = cam[i], cj = cam[j];
                const bool inI = ci.z >= view.nearPlane, inJ = cj.z >= view.nearPlane;
                if (inI) {
                    cpoly[count] = ci;
                    wpoly[count++] = world[i];
                }
                if (inI != inJ && count < 4) {
                    // The ends lie on different sides, so the divisor isn't zero. Near 0.3 with
                    // depths 0.1 and 0.5 gives s = 0.5; using the same s for the world point keeps
                    // both polygons matched.
                    const float s = (view.nearPlane - ci.z) / (cj.z - ci.z);
                    cpoly[count] = ci + (cj - ci) * s;
                    wpoly[count++] = world[i] + (world[j] - world[i]) * s;
                }
            }
            if (count < 3) continue;
            std::array<ScreenVertex, 4> sv;
            for (int k = 0; k < count; ++k) sv[k] = project(view, cpoly[k], wpoly[k]);
            bool drew = false;
            // Splits the convex polygon into a fan from corner 0; four corners give 0-1-2 and
            // 0-2-3.
            for (int k = 1; k + 1 < count; ++k) {
                if (overlays.empty())
                    drew |= fillTriangle<void>(target, sv[0], sv[k], sv[k + 1], flat, nullptr);
                else
                    drew |= fillTriangle(target, sv[0], sv[k], sv[k + 1], flat, &surface);
            }
            // Counts a mesh triangle once even if clipping split it, and only if it wrote a pixel.
            // It stays counted if something nearer covers it later.
            if (drew) ++trianglesDrawn_;
        }
    }
}

}  // namespace engine

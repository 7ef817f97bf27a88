/*
 * Accumulates paint as floats in a row-major grid laid over a renderer's world box seen from
 * above. Spheres and decals each turn their shape into a test on world x and z and hand it to
 * paintCells, which visits the cell middles, adds strength and bumps the change counter. The box
 * is read afresh on each paint, while the cells stay as they were, so paint moves with the
 * renderer. Ratios and counts are computed from the cells on demand.
 */
#include "engine/render/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/scene.h"

namespace engine {

namespace {

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

}  // namespace

// ---- PaintableTexture ----

PaintableTexture::PaintableTexture(int slot, int width, int height) : slot_(slot) { setResolution(width, height); }

// Keeps cells_ at exactly width_ * height_ entries and never empty; the indexing and the division
// in paintedRatio rely on that.
void PaintableTexture::setResolution(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0.f);
}

float PaintableTexture::coverage(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.f;
    return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

float PaintableTexture::paintedRatio() const {
    double sum = 0;
    for (float c : cells_) sum += c;
    return static_cast<float>(sum / static_cast<double>(cells_.size()));
}

// Comparing with 1 works because paintCells caps each sum at exactly 1: at strength 0.25 a cell
// counts from its fourth paint on.
int PaintableTexture::paintedCells() const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](float c) { return c >= 1.f; }));
}

void PaintableTexture::clear() {
    std::fill(cells_.begin(), cells_.end(), 0.f);
    lastDecal_.clear();
    ++changes_;
}

bool PaintableTexture::canPaint() const { return isActiveAndEnabled() && renderer() != nullptr; }

// The half puts the point in the cell's middle: with 64 columns over a box 8 wide, column 0 lies
// 0.0625 from the low edge.
Vector2 PaintableTexture::cellCenter(int x, int y) const {
    const Renderer* r = renderer();
    if (!r) return {};
    const Bounds b = r->bounds();
    const Vector3 lo = b.min(), size = b.size();
    return {lo.x + (static_cast<float>(x) + 0.5f) / static_cast<float>(width_) * size.x,
            lo.z + (static_cast<float>(y) + 0.5f) / static_cast<float>(height_) * size.z};
}

bool PaintableTexture::paintCells(const std::function<bool(float x, float z)>& covers, float strength,
                                  std::optional<Vector2> atLeast, const std::string& decalName) {
    // Must come before the renderer is dereferenced below, since canPaint also checks that there
    // is one.
    if (!canPaint()) return false;
    const float add = clamp01(strength);
    const Bounds b = renderer()->bounds();
    const Vector3 lo = b.min(), size = b.size();
    auto paintCell = [&](int x, int y) {
        float& c = cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
        c = std::min(1.f, c + add);
    };
    // Marks the cells painted in this call, so that the cell under `atLeast` does not get the
    // strength twice.
    std::vector<bool> done(cells_.size(), false);
    for (int y = 0; y < height_; ++y) {
        const float z = lo.z + (static_cast<float>(y) + 0.5f) / static_cast<float>(height_) * size.z;
        for (int x = 0; x < width_; ++x) {
            const float wx = lo.x + (static_cast<float>(x) + 0.5f) / static_cast<float>(width_) * size.x;
            if (!covers(wx, z)) continue;
            paintCell(x, y);
            done[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = true;
        }
    }
    // A shape smaller than a cell can fall between all the middles; this still leaves a mark under
    // its centre. A box flat along x or z is left out, as its size is a divisor here.
    if (atLeast && size.x > 0.f && size.z > 0.f) {
        const int x = static_cast<int>(std::floor((atLeast->x - lo.x) / size.x * static_cast<float>(width_)));
        const int y = static_cast<int>(std::floor((atLeast->y - lo.z) / size.z * static_cast<float>(height_)));
        // A point on the far edge belongs to the last cell.
        const int cx = x == width_ ? width_ - 1 : x, cy = y == height_ ? height_ - 1 : y;
        if (cx >= 0 && cy >= 0 && cx < width_ && cy < height_ &&
            !done[static_cast<std::size_t>(cy) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(cx)])
            paintCell(cx, cy);
    }
    if (!decalName.empty()) lastDecal_ = decalName;
    // Counts as a paint even when no cell was covered.
    ++changes_;
    return true;
}

// ---- PaintSphere ----

int PaintSphere::paint() {
    if (!isActiveAndEnabled()) return 0;
    int painted = 0;
    // Only this loop depends on the sphere being enabled; paintOn can be called directly without
    // that.
    for (PaintableTexture* t : SceneManager::findObjectsOfType<PaintableTexture>())
        if (paintOn(*t)) ++painted;
    return painted;
}

bool PaintSphere::paintOn(PaintableTexture& target) const {
    if (!target.canPaint() || radius_ <= 0.f) return false;
    const Bounds b = target.renderer()->bounds();
    const Vector3 c = transform().position();
    const Vector3 lo = b.min(), hi = b.max();
    // The box's point closest to the centre, which is the centre itself when it lies inside.
    const Vector3 nearest{std::clamp(c.x, lo.x, hi.x), std::clamp(c.y, lo.y, hi.y), std::clamp(c.z, lo.z, hi.z)};
    if ((nearest - c).sqrMagnitude() > radius_ * radius_) return false;
    // The sphere's reach at the box's height range, seen from above.
    const float dy = c.y - nearest.y;
    // Never negative after the distance check. With radius 5 and a centre 3 above the box, it is
    // 25 - 9 = 16, a circle of radius 4.
    const float reach2 = radius_ * radius_ - dy * dy;
    return target.paintCells(
        [&](float x, float z) { return (x - c.x) * (x - c.x) + (z - c.z) * (z - c.z) <= reach2; }, strength_,
        Vector2{c.x, c.z});
}

// ---- DecalPainter ----

bool DecalPainter::paintAt(Vector3 point, Vector3 /*normal*/, PaintableTexture& target, float size, float angle,
                           float pressure, const std::string& decalName) {
    if (!target.canPaint()) return false;
    const float half = std::max(0.f, size) * 0.5f;
    const float radians = angle * std::numbers::pi_v<float> / 180.f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return target.paintCells(
        [&](float x, float z) {
            const float dx = x - point.x, dz = z - point.z;
            // Turns the offset into the decal's own axes, so the square test needs only two
            // comparisons.
            const float u = dx * cs + dz * sn, v = -dx * sn + dz * cs;
            return std::fabs(u) <= half && std::fabs(v) <= half;
        },
        pressure, Vector2{point.x, point.z}, decalName);
}

bool PaintDecal::paintAt(Vector3 point, Vector3 normal, float pressure) {
    PaintableTexture* t = target.get();
    if (!t) return false;
    // Each factor is clamped before multiplying: pressure 2 at opacity 0.5 paints with 0.5, not 1.
    return DecalPainter::paintAt(point, normal, *t, size * scale, angle, clamp01(pressure) * clamp01(opacity), textureName);
}

// ---- PaintChangeCounter ----

float PaintChangeCounter::ratio() const {
    double painted = 0, cells = 0;
    for (const PaintableTexture* t : textures()) {
        const double n = static_cast<double>(t->width()) * t->height();
        // Weighting by cells: a full 64 x 64 texture beside an empty 32 x 32 one gives 4096 / 5120
        // = 0.8, not 0.5.
        painted += t->paintedRatio() * n;
        cells += n;
    }
    return cells > 0 ? static_cast<float>(painted / cells) : 0.f;
}

// ---- MaterialCloner ----

MaterialPtr MaterialCloner::cloneNow() {
    Renderer* r = getComponent<Renderer>();
    if (!r) return nullptr;
    const MaterialPtr source = r->sharedMaterial(slot_);
    if (!source) return nullptr;
    r->setMaterial(slot_, *source);
    ++clones_;
    // Read again from the slot, because `source` still points to the material that was copied.
    return r->sharedMaterial(slot_);
}

}  // namespace engine

namespace engine {

// Counts whole cells, unlike paintedRatio: cells of 0, 0.25, 0.5 and 1 give 0.5 at threshold 0.5,
// while their mean is 0.4375.
float PaintableTexture::shareAtLeast(float threshold) const {
    if (cells_.empty()) return 0.f;
    std::size_t changed = 0;
    for (float c : cells_)
        if (c >= threshold) ++changed;
    return static_cast<float>(changed) / static_cast<float>(cells_.size());
}

}  // namespace engine

/*
 * Keeps a renderer's material slots and answers what it draws, how much room that takes in the
 * world and where a ray meets it. Ray tests move the ray into local space and reduce each shape to
 * a Span of the ray's parameter, built from slabs for boxes and quadratics for round parts. The
 * drawn mesh, the bounds and the ray tests all read the same shape fields, so a change to how one
 * of them treats a size must be made in the others too.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// A stretch of a ray's parameter; empty when enter > exit.
struct Span {
    // The defaults make an empty span, which is also the neutral start for growing a union with
    // min and max.
    float enter = kInf;
    float exit = -kInf;
    bool empty() const { return enter > exit; }
};

Span intersect(Span a, Span b) { return {std::max(a.enter, b.enter), std::min(a.exit, b.exit)}; }

// Where o + t d lies between lo and hi on one axis.
Span slab(float o, float d, float lo, float hi) {
    // A ray parallel to the slab is inside it everywhere or nowhere; dividing by zero here could
    // give NaN when the origin lies on a face.
    if (d == 0.f) return (o >= lo && o <= hi) ? Span{-kInf, kInf} : Span{};
    float t0 = (lo - o) / d, t1 = (hi - o) / d;
    // A negative direction meets hi first, so the two are put in order. With o = -2, d = 1, lo =
    // -0.5 and hi = 0.5 the span is 1.5 to 2.5.
    if (t0 > t1) std::swap(t0, t1);
    return {t0, t1};
}

// Roots of a t^2 + b t + c <= 0 (a > 0).
Span quadratic(float a, float b, float c) {
    // A ray along a capsule's axis has no sideways motion, so a and b are both 0 and c alone tells
    // whether it runs within the radius.
    if (a <= 0.f) return c <= 0.f ? Span{-kInf, kInf} : Span{};
    const float disc = b * b - 4.f * a * c;
    if (disc < 0.f) return {};
    const float root = std::sqrt(disc);
    return {(-b - root) / (2.f * a), (-b + root) / (2.f * a)};
}

// Solves |oc + t d|^2 <= r^2 for t. From 3 units away, straight at a sphere of radius 1 with unit
// d: a = 1, b = -6, c = 8, giving 2 to 4.
Span sphereSpan(Vector3 o, Vector3 d, Vector3 c, float r) {
    const Vector3 oc = o - c;
    return quadratic(Vector3::dot(d, d), 2.f * Vector3::dot(d, oc), Vector3::dot(oc, oc) - r * r);
}

float maxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

Vector3 minOf(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 maxOf(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
Bounds spanning(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }

}  // namespace

void Renderer::setMaterialCount(int count) { slots_.resize(static_cast<std::size_t>(std::max(0, count))); }

MaterialPtr Renderer::sharedMaterial(int slot) const {
    if (slot < 0 || slot >= materialCount()) return nullptr;
    return slots_[static_cast<std::size_t>(slot)].material;
}

std::vector<MaterialPtr> Renderer::sharedMaterials() const {
    std::vector<MaterialPtr> out;
    out.reserve(slots_.size());
    for (const auto& s : slots_) out.push_back(s.material);
    return out;
}

// Clears the own flag, so a later call to material() copies the new reference again. Setting slot
// 3 on a renderer without slots makes four, the first three empty.
void Renderer::setSharedMaterial(int slot, MaterialPtr material) {
    if (slot < 0) return;
    if (slot >= materialCount()) setMaterialCount(slot + 1);
    slots_[static_cast<std::size_t>(slot)] = {std::move(material), false};
}

void Renderer::setSharedMaterials(const std::vector<MaterialPtr>& materials) {
    slots_.clear();
    for (const auto& m : materials) slots_.push_back({m, false});
}

MaterialPtr Renderer::material(int slot) {
    if (slot < 0 || slot >= materialCount()) return nullptr;
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    // Only a filled slot is cloned. The flag keeps later calls returning the same copy, so changes
    // made through it stay, and other renderers sharing the original do not see them.
    if (s.material && !s.own) {
        s.material = s.material->clone();
        s.own = true;
    }
    return s.material;
}

void Renderer::setMaterial(int slot, const Material& material) {
    if (slot < 0) return;
    if (slot >= materialCount()) setMaterialCount(slot + 1);
    slots_[static_cast<std::size_t>(slot)] = {Material::make(material), true};
}

bool Renderer::ownsMaterial(int slot) const {
    return slot >= 0 && slot < materialCount() && slots_[static_cast<std::size_t>(slot)].own;
}

Color Renderer::color() const {
    const MaterialPtr m = sharedMaterial(0);
    return m ? m->color() : Color::white;
}

void Renderer::setSize(Vector3 size) { size_ = {std::max(0.f, size.x), std::max(0.f, size.y), std::max(0.f, size.z)}; }

MeshPtr Renderer::drawnMesh(Vector3* scale) const {
    Vector3 s{1, 1, 1};
    MeshPtr out = mesh_;
    if (!out) {
        switch (shape_) {
            case RendererShape::Box:
                out = unitBoxMesh();
                s = size_;
                break;
            case RendererShape::Sphere:
                out = unitSphereMesh();
                s = {radius_, radius_, radius_};
                break;
            case RendererShape::Capsule: {
                // The floor keeps the division below from being by zero when the radius is 0.
                const float r = std::max(radius_, 1e-4f);
                // The unit capsule has radius 1, so it is asked for by half its straight part
                // measured in radii: height 2 and radius 0.5 give (1 - 0.5) / 0.5 = 1. A height
                // under twice the radius gives 0.
                out = unitCapsuleMesh(std::max(0.f, height_ * 0.5f - r) / r);
                s = {r, r, r};
                break;
            }
        }
    }
    if (scale) *scale = s;
    return out;
}

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    if (mesh_ || shape_ == RendererShape::Box) {
        const Bounds local = mesh_ ? meshBounds_ : Bounds{{0, 0, 0}, size_ * 0.5f};
        const Vector3 h = local.extents, mid = center_ + local.center;
        Vector3 lo = t.transformPoint(mid), hi = lo;
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i pick the signs, so 0 to 7 visits each corner once; 5 is +x,
            // -y, +z.
            const Vector3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
            const Vector3 p = t.transformPoint(mid + corner);
            lo = minOf(lo, p);
            hi = maxOf(hi, p);
        }
        return spanning(lo, hi);
    }
    // The largest axis scale is used in all directions, so an unevenly scaled shape gets a box
    // that is roomy rather than too small.
    const float r = radius_ * maxAbs(t.lossyScale());
    const Vector3 rr{r, r, r};
    if (shape_ == RendererShape::Sphere) return {t.transformPoint(center_), rr};
    const float half = std::max(0.f, height_ * 0.5f - radius_);
    const Vector3 a = t.transformPoint(center_ - Vector3{0, half, 0});
    const Vector3 b = t.transformPoint(center_ + Vector3{0, half, 0});
    return spanning(minOf(a, b) - rr, maxOf(a, b) + rr);
}

std::optional<float> Renderer::rayDistance(const Ray& ray) const {
    const Transform& t = transform();
    // The transform is affine, so the ray parameter is the same in local space.
    const Vector3 o = t.inverseTransformPoint(ray.origin);
    // The direction is left unnormalised on purpose: its length carries the object's scale, which
    // keeps the local parameter equal to the world one.
    const Vector3 d = t.inverseTransformPoint(ray.origin + ray.direction) - o;
    return localRayDistance(o, d);
}

std::optional<float> Renderer::localRayDistance(Vector3 o, Vector3 d) const {
    if (d.sqrMagnitude() == 0.f) return std::nullopt;

    Span span;
    if (mesh_) {
        // A set mesh is tested by its box, not its triangles, so a ray may hit where the mesh has
        // a gap.
        const Bounds& box = meshBounds_;
        const Vector3 lo = center_ + box.min(), hi = center_ + box.max();
        span = intersect(intersect(slab(o.x, d.x, lo.x, hi.x), slab(o.y, d.y, lo.y, hi.y)), slab(o.z, d.z, lo.z, hi.z));
    } else switch (shape_) {
        case RendererShape::Box: {
            const Vector3 lo = center_ - size_ * 0.5f, hi = center_ + size_ * 0.5f;
            span = intersect(intersect(slab(o.x, d.x, lo.x, hi.x), slab(o.y, d.y, lo.y, hi.y)),
                             slab(o.z, d.z, lo.z, hi.z));
            break;
        }
        case RendererShape::Sphere:
            span = sphereSpan(o, d, center_, radius_);
            break;
        case RendererShape::Capsule: {
            const float half = std::max(0.f, height_ * 0.5f - radius_);
            const Vector3 a = center_ - Vector3{0, half, 0}, b = center_ + Vector3{0, half, 0};
            const float ox = o.x - center_.x, oz = o.z - center_.z;
            // An infinite cylinder around y, cut to the straight part between the two cap centres.
            const Span tube = intersect(
                quadratic(d.x * d.x + d.z * d.z, 2.f * (d.x * ox + d.z * oz), ox * ox + oz * oz - radius_ * radius_),
                slab(o.y, d.y, a.y, b.y));
            // The capsule is convex: the union of its pieces along a ray is one stretch.
            for (const Span& piece : {tube, sphereSpan(o, d, a, radius_), sphereSpan(o, d, b, radius_)}) {
                // An empty piece can still hold finite ends, such as enter 5 and exit 2, which
                // would wrongly widen the union.
                if (piece.empty()) continue;
                span.enter = std::min(span.enter, piece.enter);
                span.exit = std::max(span.exit, piece.exit);
            }
            break;
        }
    }
    // A negative exit puts the whole shape behind the origin. A negative enter alone means the
    // origin is inside, and the distance becomes 0.
    if (span.empty() || span.exit < 0.f) return std::nullopt;
    return std::max(span.enter, 0.f);
}

}  // namespace engine

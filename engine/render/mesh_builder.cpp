/*
 * Appends boxes, cylinders, spheres, planes and whole meshes to the one mesh the builder holds.
 * Each method works out its shape around the origin, rotates it, then moves it to its place, so
 * the rotation turns a shape about its own centre. New indices are offset by the vertex count
 * found before the shape's first vertex, which lets shapes be added in any order. Boxes and planes
 * share one face routine, and spheres reuse the unit sphere.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Grid steps across each rounded band of a box.
constexpr int kRoundSteps = 3;

// Picks the part of a size that lies along a face axis. The absolute value is needed because some
// axes point the negative way.
float along(Vector3 v, Vector3 axis) { return std::fabs(Vector3::dot(v, axis)); }

// The sample positions along one axis of a box face, from -half to +half: the two
// ends and, for a rounded box, the steps across each rounded band.
std::vector<float> samples(float half, float round) {
    std::vector<float> out;
    // A sharp face needs only its two ends, which makes it a single quad.
    if (round <= 0.f) return {-half, half};
    for (int i = 0; i <= kRoundSteps; ++i) out.push_back(-half + round * static_cast<float>(i) / kRoundSteps);
    for (int i = 0; i <= kRoundSteps; ++i) {
        const float s = half - round + round * static_cast<float>(i) / kRoundSteps;
        // When the rounding takes up the whole half, both bands meet at 0 and the repeated sample
        // is dropped. Half 0.5 with round 0.1 gives 8 samples, with round 0.5 only 7.
        if (s > out.back() + 1e-6f) out.push_back(s);
    }
    return out;
}

}  // namespace

// Lays a grid over the sharp face, then pulls each point onto the rounded surface. Expects `round`
// to be no larger than the smallest half-size, as `addBox` ensures, and axes that are unit length
// and lie along x, y or z.
void MeshBuilder::addRoundedFace(Vector3 center, Vector3 half, float round, Quaternion rotation, const Vector3 axes[3]) {
    const Vector3 n = axes[0], u = axes[1], v = axes[2];
    const float hn = along(half, n), hu = along(half, u), hv = along(half, v);
    const std::vector<float> su = samples(hu, round), sv = samples(hv, round);
    const Vector3 inner{std::max(half.x - round, 0.f), std::max(half.y - round, 0.f), std::max(half.z - round, 0.f)};
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (float b : sv)
        for (float a : su) {
            const Vector3 p = n * hn + u * a + v * b;
            // The nearest point of the inner box, which is smaller by `round` on every side. The
            // surface lies `round` away from it: with half 0.5 and round 0.1, the corner (0.5,
            // 0.5, 0.5) has its core at 0.4 on each axis and moves in to about 0.458. Points in
            // the flat middle stay where they are.
            const Vector3 core{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                               std::clamp(p.z, -inner.z, inner.z)};
            const Vector3 out = p - core;
            // Without rounding the core equals the point and gives no direction, so the face's own
            // normal is used.
            const Vector3 normal = round > 0.f && out.sqrMagnitude() > 1e-12f ? out.normalized() : n;
            const Vector3 local = round > 0.f ? core + normal * round : p;
            MeshVertex vert;
            vert.position = center + rotation * local;
            vert.normal = rotation * normal;
            // Taken from the flat grid, before rounding. The lower limit avoids dividing by zero
            // on a face without width.
            vert.uv = {(a + hu) / std::max(2.f * hu, 1e-6f), (b + hv) / std::max(2.f * hv, 1e-6f)};
            mesh_.vertices.push_back(vert);
        }
    const auto cols = static_cast<std::uint32_t>(su.size());
    for (std::uint32_t j = 0; j + 1 < sv.size(); ++j)
        for (std::uint32_t i = 0; i + 1 < cols; ++i) {
            // The grid is stored row by row along u, so the vertex above a point is `cols` further
            // on.
            const std::uint32_t a = base + j * cols + i, b = a + 1, c = a + cols + 1, d = a + cols;
            for (std::uint32_t k : {a, b, c, a, c, d}) mesh_.indices.push_back(k);
        }
}

void MeshBuilder::addBox(Vector3 center, Vector3 size, Quaternion rotation, float round) {
    const Vector3 half{std::max(size.x, 0.f) * 0.5f, std::max(size.y, 0.f) * 0.5f, std::max(size.z, 0.f) * 0.5f};
    // Rounding cannot exceed the thinnest half: a size of (1, 1, 0.2) limits 0.3 to 0.1.
    round = std::clamp(round, 0.f, std::min({half.x, half.y, half.z}));
    // Each face: its normal and two axes along it, so that the quads run counter-clockwise seen from outside.
    static const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) addRoundedFace(center, half, round, rotation, f);
}

// Builds the side and the two caps from separate vertices, so the rim stays a sharp edge. A radius
// of 0 at one end makes a cone.
void MeshBuilder::addCylinder(Vector3 center, float radiusBottom, float radiusTop, float height, Quaternion rotation,
                              int segments) {
    segments = std::max(segments, 3);
    radiusBottom = std::max(radiusBottom, 0.f);
    radiusTop = std::max(radiusTop, 0.f);
    const float h = std::max(height, 0.f) * 0.5f;
    // The side's normal leans up as the cylinder narrows toward its top.
    const float slope = height > 0.f ? (radiusBottom - radiusTop) / height : 0.f;
    // Returns the new vertex's index, which the caps use to find their centre.
    const auto put = [&](Vector3 local, Vector3 normal, Vector2 uv) {
        MeshVertex v;
        v.position = center + rotation * local;
        v.normal = rotation * normal.normalized();
        v.uv = uv;
        mesh_.vertices.push_back(v);
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    };
    const auto angle = [&](int s) { return static_cast<float>(s) / static_cast<float>(segments) * 2.f * kPi; };
    const std::uint32_t side = static_cast<std::uint32_t>(mesh_.vertices.size());
    // Stores a bottom and a top vertex per step, so step s starts at `side + 2 * s`. The extra
    // last step repeats the first place with u = 1.
    for (int s = 0; s <= segments; ++s) {
        const float a = angle(s), c = std::cos(a), sn = std::sin(a);
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        put({c * radiusBottom, -h, sn * radiusBottom}, {c, slope, sn}, {u, 0});
        put({c * radiusTop, h, sn * radiusTop}, {c, slope, sn}, {u, 1});
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t b0 = side + static_cast<std::uint32_t>(2 * s), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        for (std::uint32_t k : {b0, t1, b1, b0, t0, t1}) mesh_.indices.push_back(k);
    }
    for (const bool top : {true, false}) {
        const float r = top ? radiusTop : radiusBottom;
        // An end drawn to a point has no cap.
        if (r <= 0.f) continue;
        const Vector3 normal{0, top ? 1.f : -1.f, 0};
        const std::uint32_t middle = put({0, top ? h : -h, 0}, normal, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            const float a = angle(s);
            put({std::cos(a) * r, top ? h : -h, std::sin(a) * r}, normal,
                {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t p0 = middle + 1 + static_cast<std::uint32_t>(s), p1 = p0 + 1;
            // Growing angles turn from x toward z, which is clockwise seen from above, so the top
            // cap swaps the two rim vertices to face up.
            if (top)
                for (std::uint32_t k : {middle, p1, p0}) mesh_.indices.push_back(k);
            else
                for (std::uint32_t k : {middle, p0, p1}) mesh_.indices.push_back(k);
        }
    }
}

void MeshBuilder::addSphere(Vector3 center, Vector3 size, Quaternion rotation) {
    // `size` is the full width per axis. The small minimum keeps the normals' division below from
    // dividing by zero.
    const Vector3 half{std::max(size.x, 1e-6f) * 0.5f, std::max(size.y, 1e-6f) * 0.5f, std::max(size.z, 1e-6f) * 0.5f};
    const MeshPtr unit = unitSphereMesh();
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (MeshVertex v : unit->vertices) {
        const Vector3 p = v.position, n = v.normal;
        v.position = center + rotation * Vector3{p.x * half.x, p.y * half.y, p.z * half.z};
        // Normals are divided by the scale, not multiplied, to stay at right angles to a stretched
        // surface. With half-sizes (2, 1, 1), a normal leaning equally to x and y becomes one
        // leaning twice as much to y.
        v.normal = (rotation * Vector3{n.x / half.x, n.y / half.y, n.z / half.z}).normalized();
        mesh_.vertices.push_back(v);
    }
    for (std::uint32_t i : unit->indices) mesh_.indices.push_back(base + i);
}

// A box face with no thickness: one quad through `center` facing +y before rotation, `size.y`
// running along z. It has no underside.
void MeshBuilder::addPlane(Vector3 center, Vector2 size, Quaternion rotation) {
    static const Vector3 up[3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
    addRoundedFace(center, {std::max(size.x, 0.f) * 0.5f, 0.f, std::max(size.y, 0.f) * 0.5f}, 0.f,
                   rotation, up);
}

void MeshBuilder::addMesh(const Mesh& other, Vector3 offset, Quaternion rotation) {
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    // Each vertex is copied before it is changed, so `other` stays as it was and UVs, joints and
    // weights carry over. A rotation keeps lengths, so normals need no new normalizing.
    for (MeshVertex v : other.vertices) {
        v.position = offset + rotation * v.position;
        v.normal = rotation * v.normal;
        mesh_.vertices.push_back(v);
    }
    for (std::uint32_t i : other.indices) mesh_.indices.push_back(base + i);
}

}  // namespace engine

/*
 * Makes the shapes of animal bodies, either from a body plan's measurements or from a model file's
 * single mesh. Generating one places ellipsoids and tubes in the root's space, gathers them by
 * joint and tint, then moves each group into its joint's space and works out the joints, the feet
 * and the places for hat, glasses and costume. Finished and unfinished shapes sit in one
 * process-wide list of futures under a mutex, keyed by model, resources path and plan. Prepare
 * starts a shape on another thread; Shape waits for it, or makes it on the calling thread when
 * nobody has begun.
 */
#include "game/animals/KelAnimalMeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <future>
#include <mutex>
#include <numbers>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/paths.h"

using engine::Quaternion;
using engine::Vector3;
using Plan = KelAnimalBodyPlan;
using Tint = KelAnimalBodyPlan::Tint;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Radians(float degrees) { return degrees * kPi / 180.f; }

// A surface gives the point for (u, v) in [0, 1]: u runs around, v from one pole (0) to the
// other (1). Its points are made of a column of u (the turn around, the same for every ring)
// and a ring of v (`ring(v).at(column)`), so that a surface's sines and square roots are taken
// once a ring and once a column rather than for each of the five points a vertex takes.
struct Column {
    float cos, sin;

    static Column Of(float u) {
        const float a = u * 2.f * kPi;
        return {std::cos(a), std::sin(a)};
    }
};

// Collects the body's surfaces in the root's space, by joint and tint.
class Builder {
public:
    struct Group {
        std::string joint;
        Tint tint;
        engine::Mesh mesh;
    };

    // Adds a closed surface with `around` x `along` quads. Seen from outside the
    // triangles wind as the engine's own round meshes do, with normals from the surface's slopes.
    template <class Surface>
    void add(const std::string& joint, Tint tint, const Surface& f, int around, int along) {
        engine::Mesh& m = group(joint, tint);
        // Surfaces of one joint and tint share a mesh, so this surface's indices start after the
        // vertices already there.
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        const float du = 1.f / static_cast<float>(around), dv = 1.f / static_cast<float>(along);
        // Each vertex's column, and those a little ahead and behind it, where its slope around is taken.
        std::vector<Column> on, ahead, behind;
        // Runs to `around` inclusive: the seam's column is made twice, at u = 0 and u = 1, so that
        // the texture does not run backwards across the last quad. The trunk's 28 x 18 quads thus
        // take 29 x 19 = 551 vertices and 3024 indices.
        for (int i = 0; i <= around; ++i) {
            const float u = static_cast<float>(i) * du;
            on.push_back(Column::Of(u));
            ahead.push_back(Column::Of(u + 0.01f));
            behind.push_back(Column::Of(u - 0.01f));
        }
        for (int j = 0; j <= along; ++j) {
            const float v = static_cast<float>(j) * dv;
            // Slopes are taken a little off the poles, where the ring has no length.
            const float vs = std::clamp(v, 0.02f, 0.98f);
            const auto ring = f.ring(v), level = f.ring(vs);
            // At v = 0 these are the rings at 0.03 and 0.01. The vertices of a pole share one
            // position but each takes the normal of its own column near the pole, where the cross
            // product is not zero.
            const auto above = f.ring(std::min(1.f, vs + 0.01f)), below = f.ring(std::max(0.f, vs - 0.01f));
            for (int i = 0; i <= around; ++i) {
                const float u = static_cast<float>(i) * du;
                const auto k = static_cast<std::size_t>(i);
                engine::MeshVertex vertex;
                vertex.position = ring.at(on[k]);
                const Vector3 fu = level.at(ahead[k]) - level.at(behind[k]);
                const Vector3 fv = above.at(on[k]) - below.at(on[k]);
                // Divided by hand: small parts have slopes too short for Vector3::normalized.
                const Vector3 n = Vector3::cross(fu, fv);
                const float length = n.magnitude();
                // Where a slope vanishes, as on a part with a zero half-size, the normal is
                // straight up instead of a division by zero.
                vertex.normal = length > 1e-12f ? n / length : Vector3{0, 1, 0};
                vertex.uv = {u, 1.f - v};
                m.vertices.push_back(vertex);
            }
        }
        const auto at = [&](int j, int i) { return base + static_cast<std::uint32_t>(j * (around + 1) + i); };
        for (int j = 0; j < along; ++j)
            for (int i = 0; i < around; ++i) {
                // On the first ring a and b both lie on the pole, so a, b, c has no area and a, c,
                // d closes the end. On the last ring c and d meet, and a, b, c closes it.
                const std::uint32_t a = at(j, i), b = at(j, i + 1), c = at(j + 1, i + 1), d = at(j + 1, i);
                for (std::uint32_t k : {a, b, c, a, c, d}) m.indices.push_back(k);
            }
    }

    std::vector<Group> groups;

private:
    // Finds the group by a linear search, or adds it at the end. The reference holds until the
    // next new group, since growing `groups` may move the meshes; add() is done with it before it
    // returns.
    engine::Mesh& group(const std::string& joint, Tint tint) {
        for (Group& g : groups)
            if (g.joint == joint && g.tint == tint) return g.mesh;
        groups.push_back({joint, tint, {}});
        groups.back().mesh.name = joint;
        return groups.back().mesh;
    }
};

// An ellipsoid of half-sizes `r` around `c`, turned by `q`.
struct Ellipsoid {
    Vector3 c, r;
    Quaternion q;

    Ellipsoid(Vector3 centre, Vector3 radii, Quaternion turn = Quaternion::identity) : c(centre), r(radii), q(turn) {}

    struct Ring {
        Vector3 c;
        Quaternion q;
        float x, y, z;
        Vector3 at(Column a) const { return c + q * Vector3{x * a.cos, y, z * a.sin}; }
    };
    // v = 0 is the top pole and v = 1 the bottom one. Half-sizes (1, 2, 3) give at v = 0.5 the
    // equator: height 0, reaching 1 along x and 3 along z.
    Ring ring(float v) const {
        const float t = v * kPi;
        return {c, q, r.x * std::sin(t), r.y * std::cos(t), r.z * std::sin(t)};
    }
};

// A tube along the curve from `a` over `control` to `b` (a quadratic Bezier), `r0` thick
// at `a` and `r1` at `b` (bulging by `bulge` of the mean in the middle), with round
// ends. Its cross-section is stretched by `flat.x` along `side` and `flat.y` across it.
struct Tube {
    Vector3 a, control, b;
    float r0, r1;
    Vector3 side;
    engine::Vector2 flat;
    float bulge;

    Tube(Vector3 from, Vector3 over, Vector3 to, float thickFrom, float thickTo, Vector3 sideways = {1, 0, 0},
         engine::Vector2 flatness = {1, 1}, float bulging = 0.f)
        : a(from), control(over), b(to), r0(thickFrom), r1(thickTo), side(sideways), flat(flatness), bulge(bulging) {}

    Vector3 point(float s) const { return a * ((1 - s) * (1 - s)) + control * (2 * (1 - s) * s) + b * (s * s); }
    Vector3 tangent(float s) const {
        const Vector3 d = (control - a) * (2 * (1 - s)) + (b - control) * (2 * s);
        // The curve's slope is zero at an end whose control point lies on it, and a vector without
        // length cannot be normalized; straight down stands in for it.
        return d.sqrMagnitude() > 1e-12f ? d.normalized() : Vector3{0, -1, 0};
    }
    float radius(float s) const { return (r0 + (r1 - r0) * s) * (1.f + bulge * std::sin(kPi * s)); }

    // A ring's middle, its two axes across the tube and how far it reaches along each.
    struct Ring {
        Vector3 middle, x, z;
        float alongX, alongZ;
        Vector3 at(Column c) const { return middle + x * (alongX * c.cos) + z * (alongZ * c.sin); }
    };
    // The first and last fifth of v are the half-round ends, the three fifths between them the
    // curve itself. v = 0.1 is halfway up the first cap, with `axial` and `ring` both about 0.71
    // of r0, while v = 0.5 gives s = 0.3 / 0.6 = 0.5, the middle of the curve.
    Ring ring(float v) const {
        constexpr float cap = 0.2f;
        float s = 0.f, axial = 0.f, ring = 0.f;
        if (v < cap) {
            const float t = v / cap * kPi * 0.5f;
            axial = r0 * std::cos(t);
            ring = r0 * std::sin(t);
        } else if (v > 1.f - cap) {
            const float t = (v - (1.f - cap)) / cap * kPi * 0.5f;
            s = 1.f;
            axial = -r1 * std::sin(t);
            ring = r1 * std::cos(t);
        } else {
            s = (v - cap) / (1.f - 2.f * cap);
            // The bulge is zero at both ends of the curve, so this radius meets the caps at r0 and
            // r1 without a step.
            ring = radius(s);
        }
        const Vector3 t = tangent(s);
        // Takes away the part of `side` that runs along the tube, so that the ring stands square
        // to it. A side pointing along the tube leaves nothing to normalize, and the z axis is
        // used in its place.
        Vector3 x = side - t * Vector3::dot(side, t);
        if (x.sqrMagnitude() < 1e-8f) x = Vector3{0, 0, 1} - t * t.z;
        x = x.normalized();
        // Points back along the tube: the positive `axial` of the first cap reaches out beyond
        // `a`, the negative one of the last cap beyond `b`.
        const Vector3 up = -t;
        // x, up and z relate to each other as the ellipsoid's x, y and z do. Swapping the operands
        // would turn the tube's triangles and normals inside out.
        const Vector3 z = Vector3::cross(x, up);
        return {point(s) + up * axial, x, z, ring * flat.x, ring * flat.y};
    }
};

// Evenly spread directions over the upper part of a sphere (up to `reach` of the way down).
std::vector<Vector3> Spread(int count, float reach) {
    std::vector<Vector3> out;
    // The golden angle, about 137.5 degrees, keeps neighbours from lining up, and equal steps in y
    // cover equal areas of a sphere. With 90 directions and a reach of 1.1, y falls from about
    // 0.994 to about -0.094, just below the equator; a reach of 2 would cover the whole sphere.
    const float golden = kPi * (3.f - std::sqrt(5.f));
    for (int i = 0; i < count; ++i) {
        const float y = 1.f - reach * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float r = std::sqrt(std::max(0.f, 1.f - y * y));
        const float a = golden * static_cast<float>(i);
        out.push_back({r * std::cos(a), y, r * std::sin(a)});
    }
    return out;
}

// The height of a point on the upper half of an ellipsoid of half-sizes r, over (x, z) from its middle.
float SurfaceZ(float x, float y, Vector3 r) {
    // Negative outside the ellipsoid's outline, where the result becomes 0. Half-sizes (2, 2, 1)
    // with x = 1 and y = 0 give k = 0.75 and a height of about 0.87.
    const float k = 1.f - (x * x) / (r.x * r.x) - (y * y) / (r.y * r.y);
    return r.z * std::sqrt(std::max(0.f, k));
}

struct World {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
};

// The shapes made in this process (or being made), with what each is made from.
struct MadeShape {
    std::string model;
    std::filesystem::path resources;
    std::optional<Plan> plan;
    // Shared, so that several callers can wait for one shape that is still being made.
    std::shared_future<std::shared_ptr<const KelAnimalBodyShape>> shape;

    // A null plan matches only an entry made without a plan. The resources path is part of the
    // key, so the same model under another path is a different shape.
    bool Of(const std::string& m, const std::filesystem::path& r, const Plan* p) const {
        return model == m && resources == r && plan.has_value() == (p != nullptr) && (!p || *plan == *p);
    }
};

std::mutex& ShapesLock() {
    static std::mutex lock;
    return lock;
}

// Touch the list only while ShapesLock is held. Adding an entry may move the others, so a future
// is copied out before the lock is released, not referred to.
std::vector<MadeShape>& MadeShapes() {
    static std::vector<MadeShape> shapes;
    return shapes;
}

// The model's data/models/<model>.glb when it exists, else an empty path. Only model names of
// letters, digits and '_' are looked up.
std::filesystem::path ModelFile(const std::string& model) {
    // The allowed characters include no separator or dot, so the name stays a plain file name
    // directly inside the models directory.
    if (model.empty() || !std::all_of(model.begin(), model.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        }))
        return {};
    std::filesystem::path file = engine::Paths::resourcesPath() / "models" / (model + ".glb");
    std::error_code ec;
    // With an error code the test does not throw; a file that cannot be examined counts as absent.
    return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
}

}  // namespace

// A linear search; the pointer lives as long as the shape. It is null when the body has no surface
// of that joint and tint, as for everything but the trunk's coat in a shape made by FromMesh.
const KelAnimalBodyShape::Piece* KelAnimalBodyShape::Find(const std::string& joint, Tint tint) const {
    for (const Piece& p : Pieces)
        if (p.Joint == joint && p.Colour == tint) return &p;
    return nullptr;
}

// Works in the root's space until the pieces are moved near the end: y is up from the ground at 0,
// and the head lies towards +z. It touches nothing but the plan and its own locals, which is what
// lets Prepare run it on another thread. Every joint that gets a surface needs its entry in
// `world`, or its pieces would be taken as hanging at the origin.
std::shared_ptr<const KelAnimalBodyShape> KelAnimalMeshGenerator::Generate(const KelAnimalBodyPlan& p) {
    auto shape = std::make_shared<KelAnimalBodyShape>();
    Builder b;
    std::map<std::string, World> world;  // each joint's rest place in the root's space

    const float L = p.Length, W = p.Width, H = p.Height;
    const Quaternion pitch = Quaternion::fromEuler(p.Pitch, 0, 0);
    // The trunk rests on the leg length: with legs of 0.3 and a height of 0.4 its middle is at 0.5
    // and, unpitched, its underside at 0.3.
    const Vector3 centre{0, p.LegLength + H * 0.5f, 0};
    // A point of the trunk's own space in the root's.
    const auto onTrunk = [&](Vector3 local) { return centre + pitch * local; };
    world[KelAnimalBodyShape::Trunk] = {centre, pitch};

    // Trunk.
    const Vector3 trunkRadii{W * 0.5f, H * 0.5f, L * 0.5f};
    b.add(KelAnimalBodyShape::Trunk, Tint::Coat, Ellipsoid(centre, trunkRadii, pitch), 28, 18);

    // Head on its neck.
    const Vector3 neckBase = onTrunk({0, H * 0.22f, L * 0.36f});
    const float neckAngle = Radians(p.NeckAngle);
    // A neck angle of 0 puts the head straight above the neck's base, 90 degrees straight ahead of
    // it.
    const Vector3 hc = neckBase + Vector3{0, std::cos(neckAngle), std::sin(neckAngle)} * p.NeckLength;
    // The joint sits at the neck's base, not in the middle of the head, so turning it swings neck
    // and head together.
    world[KelAnimalBodyShape::Head] = {neckBase, Quaternion::identity};
    const Vector3 headRadii = p.HeadSize * 0.5f;
    const char* head = KelAnimalBodyShape::Head;
    b.add(head, p.HeadColour, Ellipsoid(hc, headRadii), 24, 16);
    if (p.NeckThickness > 0.f) {
        const Vector3 start = neckBase - Vector3{0, 0, p.NeckThickness * 0.5f};
        b.add(head, p.HeadColour,
              Tube(start, (start + hc) * 0.5f, hc - Vector3{0, headRadii.y * 0.3f, 0}, p.NeckThickness * 0.5f,
                   p.NeckThickness * 0.45f),
              16, 12);
    }
    const Vector3 snout = hc + Vector3{0, -p.SnoutDrop, headRadii.z * 0.8f + p.SnoutSize.z * 0.15f};
    b.add(head, p.SnoutColour, Ellipsoid(snout, p.SnoutSize * 0.5f), 18, 12);
    const Vector3 nose = snout + Vector3{0, p.SnoutSize.y * 0.22f, p.SnoutSize.z * 0.47f};
    b.add(head, Tint::Nose, Ellipsoid(nose, Vector3{1.f, 0.7f, 0.6f} * p.NoseSize), 12, 8);
    const float eyeY = p.EyeHeight * p.HeadSize.y;
    for (float side : {-1.f, 1.f}) {
        const float ex = side * p.EyeSpacing * headRadii.x;
        // SurfaceZ finds the front of the head at the eye's place. The eye's middle lies 0.35 of
        // its size beneath that surface and the eye is 0.8 deep, so it stands out by 0.45 of its
        // size.
        const Vector3 eye = hc + Vector3{ex, eyeY, SurfaceZ(ex, eyeY, headRadii) - p.EyeSize * 0.35f};
        b.add(head, Tint::Eye, Ellipsoid(eye, Vector3{1, 1, 0.8f} * p.EyeSize), 12, 8);
        b.add(head, Tint::Shine, Ellipsoid(eye + Vector3{side * 0.3f, 0.35f, 0.75f} * p.EyeSize, Vector3::one * (p.EyeSize * 0.3f)),
              8, 6);
        const Vector3 top = hc + Vector3{side * p.EarSpread * headRadii.x, headRadii.y * 0.75f, -headRadii.z * 0.1f};
        const float tilt = Radians(p.EarTilt);
        // At tilt 0 the ears point straight up; a positive tilt leans each of them outwards, since
        // `side` mirrors the x part.
        const Vector3 outUp{side * std::sin(tilt), std::cos(tilt), 0};
        switch (p.Ears) {
            case Plan::EarKind::None: break;
            case Plan::EarKind::Pointed:
                b.add(head, p.EarColour,
                      Tube(top, top + outUp * (p.EarLength * 0.5f), top + outUp * p.EarLength, p.EarWidth * 0.5f,
                           p.EarWidth * 0.06f, {1, 0, 0}, {1.f, 0.4f}),
                      12, 10);
                break;
            case Plan::EarKind::Round:
                // The turn about z has to be -side * EarTilt for the ellipsoid's long axis to lean
                // along outUp, the line its middle was moved along.
                b.add(head, p.EarColour,
                      Ellipsoid(top + outUp * (p.EarLength * 0.3f), {p.EarWidth * 0.5f, p.EarLength * 0.5f, p.EarWidth * 0.16f},
                                Quaternion::fromEuler(0, 0, -side * p.EarTilt)),
                      16, 10);
                break;
            case Plan::EarKind::Long:
                b.add(head, p.EarColour,
                      Tube(top, top + outUp * (p.EarLength * 0.5f) + Vector3{0, 0, -p.EarLength * 0.05f},
                           top + outUp * p.EarLength + Vector3{0, 0, -p.EarLength * 0.15f}, p.EarWidth * 0.35f,
                           p.EarWidth * 0.3f, {1, 0, 0}, {1.f, 0.35f}, 0.6f),
                      14, 14);
                break;
            case Plan::EarKind::Floppy:
            case Plan::EarKind::Lop: {
                const bool lop = p.Ears == Plan::EarKind::Lop;
                const Vector3 root = hc + Vector3{side * headRadii.x * 0.8f, headRadii.y * 0.55f, -headRadii.z * 0.05f};
                const Vector3 hang{side * (lop ? 0.15f : 0.3f), -1.f, lop ? 0.f : 0.1f};
                // The broad side runs along z here rather than x, so the hanging ear lies flat
                // against the side of the head.
                b.add(head, p.EarColour,
                      Tube(root, root + Vector3{side * p.EarWidth * 0.4f, 0, 0},
                           root + hang.normalized() * p.EarLength, p.EarWidth * 0.35f, p.EarWidth * 0.45f,
                           {0, 0, 1}, {1.f, 0.3f}, 0.3f),
                      14, 12);
                break;
            }
        }
    }
    if (p.Spines) {
        const Vector3 shellCentre = onTrunk({0, H * 0.1f, -L * 0.02f});
        const Vector3 shell{trunkRadii.x * 1.1f, trunkRadii.y * 1.05f, trunkRadii.z * 1.05f};
        // Slightly larger than the trunk in every direction, so the accent colour covers the coat
        // where the two overlap. It is moved up and back, away from the belly and the head.
        b.add(KelAnimalBodyShape::Trunk, Tint::Accent, Ellipsoid(shellCentre, shell, pitch), 24, 16);
        const float quill = std::min(W, H) * 0.22f;
        for (Vector3 d : Spread(90, 1.1f)) {
            // The quills lean back, away from the head.
            if (d.z > 0.75f) continue;
            // The factor 0.97 sinks each quill's root into the shell, leaving no gap beneath its
            // round end.
            const Vector3 at = shellCentre + pitch * Vector3::scale(d, shell) * 0.97f;
            // A quill at the very top, d = (0, 1, 0), becomes (0, 1, -0.6) before the pitch and so
            // leans back by about 31 degrees.
            const Vector3 out = (pitch * Vector3{d.x, d.y, d.z - 0.6f}).normalized();
            // Each quill costs 49 vertices at 6 x 6 quads, up to 4410 for all 90 directions, so a
            // finer grid here grows the mesh quickly.
            b.add(KelAnimalBodyShape::Trunk, Tint::Accent,
                  Tube(at, at + out * (quill * 0.5f), at + out * quill, quill * 0.18f, quill * 0.02f), 6, 6);
        }
    }

    // Legs.
    const float paw = p.LegThickness * 0.5f * p.PawSize;
    // Even legs lie at -x and odd ones at +x; legs 0 and 1 are the hind legs, 2 and 3 the front
    // ones. KelAnimalBodyShape::Legs is indexed in this order and Feet is filled in it, so the
    // three must change together.
    for (int leg = 0; leg < 4; ++leg) {
        const float side = leg % 2 == 0 ? -1.f : 1.f;
        const bool front = leg >= 2;
        const char* name = KelAnimalBodyShape::Legs[leg];
        Vector3 joint;
        Vector3 foot;
        switch (p.Posture) {
            case Plan::Stance::Walker: {
                joint = onTrunk({side * W * 0.27f, -H * 0.12f, (front ? 1.f : -1.f) * L * 0.3f});
                // The paw's middle is 0.8 `paw` up and its half-height 0.75 `paw`, which ends the
                // sole just above the ground instead of below it.
                foot = {joint.x, paw * 0.8f, joint.z + paw * 0.3f};
                b.add(name, p.LegColour,
                      Tube(joint, (joint + foot) * 0.5f, foot + Vector3{0, paw * 0.5f, 0}, p.LegThickness * 0.62f,
                           p.LegThickness * 0.45f),
                      14, 12);
                b.add(name, p.LegColour, Ellipsoid(foot + Vector3{0, 0, paw * 0.3f}, Vector3{paw, paw * 0.75f, paw * 1.3f}),
                      12, 8);
                break;
            }
            case Plan::Stance::Crawler: {
                joint = onTrunk({side * W * 0.38f, -H * 0.1f, (front ? 1.f : -1.f) * L * 0.3f});
                // The feet stand outside the trunk. With a width of 0.4 and legs of 0.2 the reach
                // is 0.38, and the curve's control point, 0.323 out at the joint's height, makes
                // the leg go sideways before it bends down.
                const float reach = W * 0.5f + p.LegLength * 0.9f;
                foot = {side * reach, paw * 0.6f, joint.z + (front ? 1.f : -0.5f) * paw};
                b.add(name, p.LegColour,
                      Tube(joint, {side * reach * 0.85f, joint.y, joint.z}, foot + Vector3{0, paw * 0.4f, 0},
                           p.LegThickness * 0.6f, p.LegThickness * 0.45f),
                      14, 12);
                b.add(name, p.LegColour, Ellipsoid(foot + Vector3{0, 0, paw * 0.5f}, Vector3{paw * 1.2f, paw * 0.6f, paw * 1.4f}),
                      12, 8);
                break;
            }
            case Plan::Stance::Hopper: {
                if (front) {
                    // Short arms hanging in front of the chest.
                    joint = onTrunk({side * W * 0.33f, H * 0.15f, L * 0.28f});
                    // ArmShare is the part of the shoulder's height that the arm hangs down: 0.5
                    // puts the hand halfway between shoulder and ground.
                    const float reach = joint.y * p.ArmShare;
                    foot = joint + Vector3{0, -reach, reach * 0.35f};
                    b.add(name, p.LegColour,
                          Tube(joint, joint + Vector3{0, -reach * 0.5f, reach * 0.05f}, foot, p.LegThickness * 0.5f,
                               p.LegThickness * 0.35f),
                          12, 10);
                    b.add(name, p.LegColour, Ellipsoid(foot, Vector3::one * (p.LegThickness * 0.4f)), 10, 8);
                } else {
                    // A big thigh, the shin back down to the heel and a long foot on the ground.
                    joint = onTrunk({side * W * 0.36f, -H * 0.3f, -L * 0.05f});
                    const Vector3 thigh = joint + Vector3{0, -p.LegLength * 0.15f, p.LegLength * 0.15f};
                    b.add(name, p.LegColour,
                          Ellipsoid(thigh, {W * 0.2f, p.LegLength * 0.45f, p.LegLength * 0.35f},
                                    Quaternion::fromEuler(-30, 0, 0)),
                          18, 12);
                    const Vector3 knee = thigh + Vector3{0, -p.LegLength * 0.2f, p.LegLength * 0.3f};
                    const Vector3 heel{joint.x, paw, joint.z - p.LegLength * 0.3f};
                    b.add(name, p.LegColour, Tube(knee, (knee + heel) * 0.5f, heel, p.LegThickness * 0.5f, p.LegThickness * 0.4f),
                          12, 10);
                    // The foot reaches forward again from the heel, which lies behind the hip. The
                    // ellipsoid's half-length is 0.6 of the distance between them, so it extends a
                    // little past both points.
                    foot = {joint.x, paw * 0.6f, heel.z + p.LegLength * 0.45f};
                    b.add(name, p.LegColour,
                          Ellipsoid((heel + foot) * 0.5f + Vector3{0, 0, 0},
                                    {paw * 1.1f, paw * 0.7f, Vector3::distance(heel, foot) * 0.6f}),
                          12, 8);
                }
                break;
            }
        }
        world[name] = {joint, Quaternion::identity};
        // Measured from the joint to the ground beneath the foot, not to the foot's own height. A
        // joint 0.3 up gives y = -0.3, also for a hopper's arms, whose hands hang in the air.
        shape->Feet.push_back(Vector3{foot.x, 0.f, foot.z} - joint);
    }

    // Tail.
    const Vector3 tailRoot = onTrunk({0, H * 0.12f, -L * 0.46f});
    // Set for a plan without a tail too, so the Tail joint exists in each generated shape even
    // when no piece hangs on it.
    world[KelAnimalBodyShape::Tail] = {tailRoot, Quaternion::identity};
    const char* tail = KelAnimalBodyShape::Tail;
    const float lift = Radians(p.TailLift);
    // A lift of 0 runs the tail straight back, 90 degrees straight up; a negative one lets it
    // drop.
    const Vector3 tailEnd = tailRoot + Vector3{0, std::sin(lift), -std::cos(lift)} * p.TailLength;
    const float tr = p.TailThickness;
    switch (p.Tail) {
        case Plan::TailKind::None: break;
        case Plan::TailKind::Thin:
        case Plan::TailKind::Bushy:
        case Plan::TailKind::Tuft: {
            // The control point lies straight behind the root, so the tail leaves the body level
            // and curves towards its lifted end afterwards.
            const Vector3 control = tailRoot + Vector3{0, 0, -p.TailLength * 0.55f};
            const bool bushy = p.Tail == Plan::TailKind::Bushy;
            b.add(tail, p.TailColour, Tube(tailRoot, control, tailEnd, tr, tr * (bushy ? 0.9f : 0.7f), {1, 0, 0}, {1, 1}, bushy ? 0.6f : 0.f),
                  12, 16);
            if (p.Tail == Plan::TailKind::Tuft) b.add(tail, Tint::Accent, Ellipsoid(tailEnd, Vector3{1, 1.4f, 1} * (tr * 2.f)), 12, 8);
            break;
        }
        case Plan::TailKind::Pom:
            b.add(tail, p.TailColour, Ellipsoid(tailRoot + Vector3{0, tr * 0.2f, -tr * 0.5f}, Vector3::one * tr), 14, 10);
            break;
        case Plan::TailKind::Thick: {
            Vector3 end = tailEnd;
            // Keeps a long or drooping tail above the ground: with a thickness of 0.1 the tip
            // stays at least 0.035 up and the control point at least 0.06.
            end.y = std::max(end.y, tr * 0.35f);
            const Vector3 control{0, std::max(tr * 0.6f, (tailRoot.y + end.y) * 0.5f), (tailRoot.z + end.z) * 0.5f};
            b.add(tail, p.TailColour, Tube(tailRoot, control, end, tr, tr * 0.18f, {1, 0, 0}, {1.f, 0.8f}), 14, 18);
            if (p.Ridge)
                for (int i = 1; i < 8; ++i) {
                    const float s = static_cast<float>(i) / 8.f;
                    // The same curve as Tube::point with the tail's own three points, so the studs
                    // follow the tail. The loop leaves out s = 0 and s = 1, the root and the tip.
                    const Vector3 at = tailRoot * ((1 - s) * (1 - s)) + control * (2 * (1 - s) * s) + end * (s * s);
                    // Follows the tube's taper: 0.82 is what is lost between tr and 0.18 tr, and
                    // 0.8 is the flattening given to the tube above. At s = 0.5 this is 0.472 tr.
                    // A change to the tail's tube needs the same change here.
                    const float r = tr * (1.f - 0.82f * s) * 0.8f;
                    const Vector3 top = at + Vector3{0, r, 0};
                    b.add(tail, Tint::Accent, Tube(top, top + Vector3{0, r * 0.3f, 0}, top + Vector3{0, r * 0.6f, 0}, r * 0.25f, r * 0.03f),
                          6, 5);
                }
            break;
        }
    }
    if (p.Ridge)
        for (int i = 0; i < 9; ++i) {
            const float z = (static_cast<float>(i) / 8.f - 0.5f) * L * 0.85f;
            // SurfaceZ is given the trunk's half-length and half-height in the places of y and z,
            // so it returns the height of the back over z. At z = 0 that is the full half-height;
            // at the first and last stud, 0.425 L out, about 0.53 of it.
            const Vector3 at = onTrunk({0, SurfaceZ(0, z, {1, trunkRadii.z, trunkRadii.y}) * 0.97f, z});
            const float r = H * 0.09f;
            for (float side : {-1.f, 1.f}) {
                const Vector3 base = at + Vector3{side * W * 0.12f, -H * 0.02f, 0};
                b.add(KelAnimalBodyShape::Trunk, Tint::Accent,
                      Tube(base, base + Vector3{0, r * 0.5f, 0}, base + Vector3{0, r, 0}, r * 0.5f, r * 0.06f), 6, 5);
            }
        }

    // Extras, each in its part's space.
    for (const Plan::Extra& e : p.Extras) {
        // A head extra is placed from the head's middle, not from the neck's base where the joint
        // is. Any part name other than Head and Tail puts the extra on the trunk, where it also
        // takes the trunk's pitch.
        if (e.Part == "Head") b.add(head, e.Colour, Ellipsoid(hc + e.Center, e.Radii), 20, 14);
        else if (e.Part == "Tail") b.add(tail, e.Colour, Ellipsoid(tailRoot + e.Center, e.Radii), 16, 10);
        else b.add(KelAnimalBodyShape::Trunk, e.Colour, Ellipsoid(onTrunk(e.Center), e.Radii, pitch), 24, 14);
    }

    // Joints in their parents' space; the head, tail and legs hang on the trunk.
    const World& trunk = world[KelAnimalBodyShape::Trunk];
    // Undoes the trunk's place and pitch. The other joints rest unturned in the root's space, so
    // their local rotation has to cancel the pitch, or the head and legs would tip with the trunk.
    const Quaternion trunkInverse = trunk.rotation.inverse();
    // The trunk goes in before the joints that name it as their parent; its own parent name is
    // empty.
    shape->Joints.push_back({KelAnimalBodyShape::Trunk, "", trunk.position, trunk.rotation});
    for (const char* name : {KelAnimalBodyShape::Head, KelAnimalBodyShape::Tail, KelAnimalBodyShape::Legs[0],
                             KelAnimalBodyShape::Legs[1], KelAnimalBodyShape::Legs[2], KelAnimalBodyShape::Legs[3]}) {
        const World& w = world[name];
        shape->Joints.push_back(
            {name, KelAnimalBodyShape::Trunk, trunkInverse * (w.position - trunk.position), trunkInverse * w.rotation});
    }

    // The pieces move into their joints' space; the standing box takes every vertex.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    // Puts the trunk's coat into Pieces first whatever the order the surfaces were added in; being
    // stable, the sort leaves the other groups in their order.
    std::stable_sort(b.groups.begin(), b.groups.end(), [](const Builder::Group& x, const Builder::Group& y) {
        const bool xt = x.joint == KelAnimalBodyShape::Trunk && x.tint == Tint::Coat;
        const bool yt = y.joint == KelAnimalBodyShape::Trunk && y.tint == Tint::Coat;
        return xt && !yt;
    });
    for (Builder::Group& g : b.groups) {
        const World& w = world[g.joint];
        const Quaternion inverse = w.rotation.inverse();
        for (engine::MeshVertex& v : g.mesh.vertices) {
            // The box is measured in the root's space, so both corners must be taken before the
            // position is rewritten just below.
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
            v.position = inverse * (v.position - w.position);
            // Normals are directions: they take the joint's turn but not its place.
            v.normal = inverse * v.normal;
        }
        g.mesh.name = p.Model + "." + g.joint;
        // The mesh is moved out of its group, so its name and vertices must be final here. It is
        // const from now on, and every body using the shape can share it.
        shape->Pieces.push_back({g.joint, g.tint, std::make_shared<const engine::Mesh>(std::move(g.mesh))});
    }
    // A middle and half-sizes: corners (-0.2, 0, -0.4) and (0.2, 0.8, 0.6) give (0, 0.4, 0.1) and
    // (0.2, 0.4, 0.5).
    shape->Standing = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};

    // Hat and glasses are stored relative to the head's joint. That joint rests unturned, so
    // subtracting its place is enough.
    const Vector3 headAt = world[head].position;
    // A hat sits on the crown of the head; eyes on top of the head (a crocodile's) leave it the place behind them.
    float hatZ = -headRadii.z * 0.1f;
    if (p.EyeHeight >= 0.3f) {
        // Repeats the eye's place from the loop that makes the eyes; the two must be changed
        // together.
        const float ex = p.EyeSpacing * headRadii.x, eyeZ = SurfaceZ(ex, eyeY, headRadii) - p.EyeSize * 0.35f;
        // The hat only ever moves back from its usual place, and no further than 0.8 of the head's
        // half-depth, where the head still has some height.
        hatZ = std::max(-headRadii.z * 0.8f, std::min(hatZ, eyeZ - p.EyeSize - 0.44f * p.HeadSize.x));
    }
    // The head's height at hatZ, taken at 0.9 so that the hat sits down on it. At the usual place
    // this is about 0.9 of the half-height, at the furthest one back 0.54.
    float hatY = headRadii.y * 0.9f * std::sqrt(std::max(0.f, 1.f - (hatZ * hatZ) / (headRadii.z * headRadii.z)));
    // On top of what grows over the head (a lion's mane, an alpaca's topknot), not inside it.
    for (const Plan::Extra& e : p.Extras) {
        if (e.Part != "Head") continue;
        const float dx = e.Center.x / e.Radii.x, dz = (hatZ - e.Center.z) / e.Radii.z, k = 1.f - dx * dx - dz * dz;
        // k is above 0 only when the hat's place lies within the extra's outline seen from above.
        // The hat then rises to just under the extra's top there, and the highest such extra wins.
        if (k > 0.f) hatY = std::max(hatY, e.Center.y + e.Radii.y * 0.95f * std::sqrt(k));
    }
    shape->Hat = hc + Vector3{0, hatY, hatZ} - headAt;
    shape->Glasses = hc + Vector3{0, eyeY, SurfaceZ(0, eyeY, headRadii) + p.EyeSize * 0.3f} - headAt;
    shape->Costume = Vector3{0, H * 0.15f, 0};
    return shape;
}

// The whole mesh hangs on a single Trunk joint at the origin; there are no head, tail or leg
// joints and Feet stays empty. The mesh must not be null.
std::shared_ptr<const KelAnimalBodyShape> KelAnimalMeshGenerator::FromMesh(engine::MeshPtr mesh) {
    auto shape = std::make_shared<KelAnimalBodyShape>();
    // Taken before the mesh is moved into its piece, after which the pointer is empty.
    const engine::Bounds box = mesh->bounds();
    shape->Joints.push_back({KelAnimalBodyShape::Trunk, "", Vector3::zero});
    shape->Pieces.push_back({KelAnimalBodyShape::Trunk, Tint::Coat, std::move(mesh)});
    shape->Standing = box;
    const Vector3 lo = box.min(), hi = box.max();
    // No head is known here, so its place is estimated from the box of a mesh facing +z: the hat
    // goes on top, 85 percent of the way from back to front, and the glasses on the front face at
    // 85 percent of the height.
    shape->Hat = {box.center.x, hi.y, lo.z + (hi.z - lo.z) * 0.85f};
    shape->Glasses = {box.center.x, lo.y + (hi.y - lo.y) * 0.85f, hi.z};
    shape->Costume = box.center;
    return shape;
}

// Null both when there is no file, which is silent, and when the file cannot be loaded, which is
// logged. Shape falls back to the plan in either case.
engine::MeshPtr KelAnimalMeshGenerator::LoadModelFile(const std::string& model) {
    const std::filesystem::path file = ModelFile(model);
    if (file.empty()) return nullptr;
    std::string error;
    engine::MeshPtr mesh = engine::loadGlbMesh(file, &error);
    if (!mesh) engine::Log::error("The model file " + file.filename().string() + " is not used: " + error);
    return mesh;
}

// The first caller for a key enters a future and makes the shape; later callers find the entry and
// wait on it. A usable model file wins over the plan. With neither, the result is null, and that
// null, like an exception, is kept and given to each later caller until ClearShapes.
std::shared_ptr<const KelAnimalBodyShape> KelAnimalMeshGenerator::Shape(const std::string& model,
                                                                       const KelAnimalBodyPlan* plan) {
    const std::filesystem::path resources = engine::Paths::resourcesPath();
    std::promise<std::shared_ptr<const KelAnimalBodyShape>> making;
    std::shared_future<std::shared_ptr<const KelAnimalBodyShape>> made;
    {
        // Search and entry happen under one lock; otherwise two threads could both miss the shape
        // and both make it.
        const std::lock_guard<std::mutex> hold(ShapesLock());
        for (const MadeShape& m : MadeShapes())
            if (m.Of(model, resources, plan)) made = m.shape;
        if (!made.valid())
            MadeShapes().push_back(
                {model, resources, plan ? std::optional<Plan>(*plan) : std::nullopt, making.get_future().share()});
    }
    // Waits without the lock, so shapes of other models can be looked up meanwhile. An invalid
    // `made` means that this call added the entry and now has to fulfil its promise.
    if (made.valid()) return made.get();
    // Made outside the lock: a body of another model may want its shape meanwhile.
    try {
        std::shared_ptr<const KelAnimalBodyShape> shape;
        if (engine::MeshPtr file = LoadModelFile(model)) shape = FromMesh(std::move(file));
        else if (plan) shape = Generate(*plan);
        making.set_value(shape);
        return shape;
    } catch (...) {
        // Hands the failure to the callers waiting on the entry; they would otherwise get a broken
        // promise error that hides the cause.
        making.set_exception(std::current_exception());
        throw;
    }
}

void KelAnimalMeshGenerator::Prepare(const std::string& model, const KelAnimalBodyPlan& plan) {
    // A model file is read by Shape itself, on the caller's thread, where its errors are logged.
    if (!ModelFile(model).empty()) return;
    const std::filesystem::path resources = engine::Paths::resourcesPath();
    const std::lock_guard<std::mutex> hold(ShapesLock());
    // The plan is compared by value, so Shape picks up the prepared entry when it is called with
    // an equal plan, not necessarily the same object.
    for (const MadeShape& m : MadeShapes())
        if (m.Of(model, resources, &plan)) return;
    // The lambda copies the plan because the caller's reference may be gone before the work ends.
    // The launch policy makes it start on its own thread instead of waiting for the first get().
    // Starting it under the lock cannot block the work, as Generate never takes the lock.
    MadeShapes().push_back(
        {model, resources, plan, std::async(std::launch::async, [plan] { return Generate(plan); }).share()});
}

// Shapes already handed out live on through their shared pointers. A Shape call in the middle of
// its work still fulfils its own promise, but later calls no longer find that entry and make the
// shape anew.
void KelAnimalMeshGenerator::ClearShapes() {
    // Taken out of the list first: a shape still being made is waited for when its last future goes.
    std::vector<MadeShape> shapes;
    {
        const std::lock_guard<std::mutex> hold(ShapesLock());
        shapes.swap(MadeShapes());
    }
}

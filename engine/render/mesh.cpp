/*
 * Makes the unit box, sphere and capsule meshes in code and turns the first mesh of a .glb file
 * into the same vertex and index lists. The unit shapes are built on first request and then
 * shared, the capsules through a map guarded by a mutex. The loader passes each attribute and
 * index list through one accessor reader that checks ranges and converts to float, then appends
 * every triangle primitive to a single mesh. Triangles made here run counter-clockwise seen from
 * outside.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <numbers>

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NOEXCEPTION
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>

namespace engine {

Bounds Mesh::bounds() const {
    // `front()` below needs at least one vertex.
    if (vertices.empty()) return {};
    Vector3 lo = vertices.front().position, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    // The middle of the box and half its size: x running from 1 to 5 gives 3 and 2.
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Slices around a round mesh. A ring holds one vertex more (25), because its first and last share
// a place but need u = 0 and u = 1.
constexpr int kSegments = 24;

// Gives each face four corners of its own, 24 vertices and 36 indices in all: a corner shared
// between faces could hold only one normal and one UV.
Mesh makeBox() {
    Mesh m;
    m.name = "box";
    // Each face: its normal and two axes along it, so that (u, v) run counter-clockwise seen from outside.
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        for (int c = 0; c < 4; ++c) {
            // Corners 0 to 3 go round the face as (0, 0), (1, 0), (1, 1), (0, 1), the order the
            // two triangles 0-1-2 and 0-2-3 rely on.
            const float su = (c == 1 || c == 2) ? 1.f : 0.f, sv = c >= 2 ? 1.f : 0.f;
            MeshVertex v;
            v.position = f[0] * 0.5f + f[1] * (su - 0.5f) + f[2] * (sv - 0.5f);
            v.normal = f[0];
            v.uv = {su, sv};
            m.vertices.push_back(v);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
    }
    return m;
}

// Rings from the top pole down; the upper half sits `halfCylinder` above the lower one.
Mesh makeRound(float halfCylinder, int ringsPerHalf) {
    Mesh m;
    m.name = halfCylinder > 0.f ? "capsule" : "sphere";
    // Height, radius and the normal's y part. `ny` is kept apart from `y` because the straight
    // part of a capsule shifts the height but must not tilt the normal.
    struct Ring {
        float y, r, ny;
    };
    std::vector<Ring> rings;
    // The angle goes from 0 at the pole to a quarter turn at the equator, so the radius grows from
    // 0 to 1.
    for (int i = 0; i <= ringsPerHalf; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(ringsPerHalf) * kPi * 0.5f;
        rings.push_back({std::cos(a) + halfCylinder, std::sin(a), std::cos(a)});
    }
    // The lower half runs back from equator to pole. A capsule keeps both equators, and the quads
    // between them form its straight side: 8 rings per half give 18 rings, against 17 without a
    // straight part.
    for (int i = ringsPerHalf; i >= 0; --i) {
        if (i == ringsPerHalf && halfCylinder <= 0.f) continue;  // one equator for a sphere
        const float a = static_cast<float>(i) / static_cast<float>(ringsPerHalf) * kPi * 0.5f;
        rings.push_back({-std::cos(a) - halfCylinder, std::sin(a), -std::cos(a)});
    }
    const float total = 2.f + 2.f * halfCylinder;
    for (const Ring& ring : rings)
        for (int s = 0; s <= kSegments; ++s) {
            const float a = static_cast<float>(s) / kSegments * 2.f * kPi;
            MeshVertex v;
            v.position = {std::cos(a) * ring.r, ring.y, std::sin(a) * ring.r};
            v.normal = Vector3{std::cos(a) * ring.r, ring.ny, std::sin(a) * ring.r}.normalized();
            // v is 0 at the bottom pole and 1 at the top. With `halfCylinder` 1 the total is 4, so
            // the upper equator at y = 1 gets (1 + 1 + 1) / 4 = 0.75.
            v.uv = {static_cast<float>(s) / kSegments, (ring.y + 1.f + halfCylinder) / total};
            m.vertices.push_back(v);
        }
    // Vertices lie ring after ring, 25 to a ring, so ring 2, slice 3 is vertex 53.
    const auto at = [](std::size_t ring, int s) { return static_cast<std::uint32_t>(ring * (kSegments + 1) + static_cast<std::size_t>(s)); };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < kSegments; ++s) {
            // a and b are on the upper ring, d and c below them. At a pole, one triangle of each
            // quad has no area, since that ring's vertices coincide.
            const std::uint32_t a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            for (std::uint32_t i : {a, b, c, a, c, d}) m.indices.push_back(i);
        }
    return m;
}

// A float accessor's values, `count` components each; false when it is not one.
bool readFloats(const tinygltf::Model& model, int accessorIndex, int components, std::vector<float>& out,
                std::size_t& count) {
    // The chain accessor, view, buffer is checked link by link, as the indices come from the file.
    // An absent attribute arrives here as -1 and simply yields false.
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) return false;
    const tinygltf::Accessor& acc = model.accessors[static_cast<std::size_t>(accessorIndex)];
    if (acc.bufferView < 0 || acc.bufferView >= static_cast<int>(model.bufferViews.size())) return false;
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(acc.type)) != components) return false;
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(acc.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return false;
    const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(acc.componentType));
    if (size <= 0) return false;
    const std::size_t elem = static_cast<std::size_t>(size * components);
    // A stride of 0 means tightly packed elements; otherwise attributes may be interleaved and the
    // step is larger than one element.
    const std::size_t stride = view.byteStride ? view.byteStride : elem;
    const std::size_t start = view.byteOffset + acc.byteOffset;
    // The last element needs only its own bytes, not a full stride: 10 elements of 12 bytes at
    // stride 32 end 32 * 9 + 12 = 300 bytes after the start. That end must lie within both the
    // buffer and the view.
    if (acc.count > 0 && (start + stride * (acc.count - 1) + elem > data.size() || start + stride * (acc.count - 1) + elem > view.byteOffset + view.byteLength))
        return false;
    count = acc.count;
    out.resize(acc.count * static_cast<std::size_t>(components));
    for (std::size_t i = 0; i < acc.count; ++i)
        for (int c = 0; c < components; ++c) {
            // Values are copied out with `memcpy` because the address need not be aligned for
            // their type.
            const unsigned char* p = data.data() + start + stride * i + static_cast<std::size_t>(c * size);
            float v = 0.f;
            switch (acc.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, p, 4); break;
                // Normalized integers map to 0..1, so a byte of 255 becomes 1; others, such as
                // joint numbers and indices, keep their value.
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = static_cast<float>(*p); if (acc.normalized) v /= 255.f; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t s;
                    std::memcpy(&s, p, 2);
                    v = static_cast<float>(s);
                    if (acc.normalized) v /= 65535.f;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    std::uint32_t s;
                    std::memcpy(&s, p, 4);
                    v = static_cast<float>(s);
                    break;
                }
                default: return false;
            }
            out[i * static_cast<std::size_t>(components) + static_cast<std::size_t>(c)] = v;
        }
    return true;
}

}  // namespace

// The static is initialized once, even when several threads make the first call, and every caller
// gets the same mesh.
MeshPtr unitBoxMesh() {
    static const MeshPtr mesh = std::make_shared<const Mesh>(makeBox());
    return mesh;
}

MeshPtr unitSphereMesh() {
    static const MeshPtr mesh = std::make_shared<const Mesh>(makeRound(0.f, 12));
    return mesh;
}

// Builds the mesh from the rounded length, not the requested one, so the result does not depend on
// who asked first: 0.254 and 0.25 both give key 25 and a half-length of 0.25. Negative lengths
// count as 0. Meshes stay in the map once made.
MeshPtr unitCapsuleMesh(float halfCylinder) {
    static std::mutex lock;
    static std::map<int, MeshPtr> byLength;
    // Lengths in hundredths of the radius share one mesh.
    const int key = std::clamp(static_cast<int>(std::lround(std::max(0.f, halfCylinder) * 100.f)), 0, 100000);
    // Held through the lookup and the building, so two threads cannot change the map at once or
    // build the same length twice.
    std::lock_guard<std::mutex> hold(lock);
    MeshPtr& mesh = byLength[key];
    if (!mesh) mesh = std::make_shared<const Mesh>(makeRound(static_cast<float>(key) / 100.f, 8));
    return mesh;
}

// Positions stay in the mesh's own space, as node transforms are not applied. Any failure returns
// null and drops what was built so far.
MeshPtr loadGlbMesh(const std::filesystem::path& file, std::string* error) {
    const auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return MeshPtr{};
    };
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string err, warn;
    if (!loader.LoadBinaryFromFile(&model, &err, &warn, file.string()))
        return fail(file.string() + ": not a readable glTF binary file" + (err.empty() ? "" : " (" + err + ")"));
    if (model.meshes.empty()) return fail(file.string() + ": holds no mesh");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = model.meshes.front().name.empty() ? file.stem().string() : model.meshes.front().name;
    for (const tinygltf::Primitive& prim : model.meshes.front().primitives) {
        // An unset mode (-1) counts as triangles, glTF's default. Points, lines, strips and fans
        // are passed over without an error.
        if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) continue;
        const auto attr = [&prim](const char* name) {
            const auto it = prim.attributes.find(name);
            return it == prim.attributes.end() ? -1 : it->second;
        };
        std::vector<float> pos, nrm, uv, joints, weights;
        std::size_t n = 0, count = 0;
        if (!readFloats(model, attr("POSITION"), 3, pos, n) || n == 0) return fail(file.string() + ": a primitive has no positions");
        // An optional attribute whose count differs from the positions' is treated as missing, so
        // the loop below can index every list by vertex.
        const bool hasNormals = readFloats(model, attr("NORMAL"), 3, nrm, count) && count == n;
        const bool hasUv = readFloats(model, attr("TEXCOORD_0"), 2, uv, count) && count == n;
        // Joints and weights are used only as a pair; with either one missing the vertices keep
        // zero weights.
        const bool hasSkin = readFloats(model, attr("JOINTS_0"), 4, joints, count) && count == n &&
                             readFloats(model, attr("WEIGHTS_0"), 4, weights, count) && count == n;
        // Each primitive numbers its vertices from 0, so its indices are moved past those already
        // stored: after 100 vertices, index 5 becomes 105.
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (std::size_t i = 0; i < n; ++i) {
            MeshVertex v;
            v.position = {pos[3 * i], pos[3 * i + 1], pos[3 * i + 2]};
            if (hasNormals) v.normal = Vector3{nrm[3 * i], nrm[3 * i + 1], nrm[3 * i + 2]}.normalized();
            // glTF puts (0, 0) at the image's top-left.
            if (hasUv) v.uv = {uv[2 * i], 1.f - uv[2 * i + 1]};
            if (hasSkin)
                for (int k = 0; k < 4; ++k) {
                    v.joints[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(joints[4 * i + static_cast<std::size_t>(k)]);
                    v.weights[static_cast<std::size_t>(k)] = weights[4 * i + static_cast<std::size_t>(k)];
                }
            mesh->vertices.push_back(v);
        }
        mesh->skinned = mesh->skinned || hasSkin;
        std::vector<float> idx;
        if (prim.indices >= 0) {
            if (!readFloats(model, prim.indices, 1, idx, count)) return fail(file.string() + ": unreadable indices");
        } else {
            // Without indices, each three vertices in a row form a triangle.
            idx.resize(n);
            for (std::size_t i = 0; i < n; ++i) idx[i] = static_cast<float>(i);
        }
        // Leftover indices that do not fill a triangle are ignored: 8 indices give two triangles.
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            std::uint32_t tri[3];
            for (int k = 0; k < 3; ++k) {
                const auto j = static_cast<std::size_t>(idx[i + static_cast<std::size_t>(k)]);
                // Compared with this primitive's own count before `base` is added; otherwise the
                // normals below could read past the vertices.
                if (j >= n) return fail(file.string() + ": an index points past the vertices");
                tri[k] = base + static_cast<std::uint32_t>(j);
            }
            if (!hasNormals) {
                // Flat normals from the triangle (shared corners keep the last one's).
                const Vector3 a = mesh->vertices[tri[0]].position, b = mesh->vertices[tri[1]].position,
                              c = mesh->vertices[tri[2]].position;
                // For counter-clockwise corners the cross product points outward: (0, 0, 0), (1,
                // 0, 0), (0, 1, 0) gives +z.
                const Vector3 nn = Vector3::cross(b - a, c - a).normalized();
                for (std::uint32_t t : tri) mesh->vertices[t].normal = nn;
            }
            mesh->indices.insert(mesh->indices.end(), tri, tri + 3);
        }
    }
    // Reached with no indices when every primitive was passed over or had fewer than three
    // indices.
    if (mesh->indices.empty()) return fail(file.string() + ": holds no triangles");
    return mesh;
}

}  // namespace engine

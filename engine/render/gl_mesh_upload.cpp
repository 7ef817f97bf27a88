#include "engine/render/gl_mesh_upload.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine::gl {

bool closedSurface(const Mesh& mesh) {
    if (mesh.indices.size() < 3 || mesh.indices.size() % 3 != 0) return false;
    // Corners at the same place (to a millionth of the mesh's size) are one corner: the solids of a
    // mesh give each face its own vertices. Corners that fall on either side of a step of the grid count
    // as two and make the mesh open, which only costs the skipping.
    const Bounds box = mesh.bounds();
    const Vector3 size = box.size();
    const float step = std::max({size.x, size.y, size.z, 1e-6f}) * 1e-6f;
    const Vector3 lo = box.min();
    struct Key {
        std::int64_t x, y, z;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return static_cast<std::size_t>((k.x * 73856093) ^ (k.y * 19349663) ^ (k.z * 83492791));
        }
    };
    std::unordered_map<Key, std::uint32_t, KeyHash> places;
    std::vector<std::uint32_t> corner(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 p = mesh.vertices[i].position - lo;
        const Key k{std::llround(p.x / step), std::llround(p.y / step), std::llround(p.z / step)};
        corner[i] = places.try_emplace(k, static_cast<std::uint32_t>(places.size())).first->second;
    }
    // Each edge's runs: +1 from the lower corner to the higher, -1 the other way.
    std::unordered_map<std::uint64_t, int> runs;
    bool any = false;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        std::uint32_t c[3];
        for (int j = 0; j < 3; ++j) {
            const std::uint32_t index = mesh.indices[t + static_cast<std::size_t>(j)];
            if (index >= corner.size()) return false;
            c[j] = corner[index];
        }
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) continue;
        any = true;
        for (int j = 0; j < 3; ++j) {
            const std::uint32_t a = c[j], b = c[(j + 1) % 3];
            const std::uint64_t key = (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            runs[key] += a < b ? 1 : -1;
        }
    }
    if (!any) return false;
    for (const auto& [edge, count] : runs)
        if (count != 0) return false;
    return true;
}

GpuMesh uploadMesh(const Mesh& mesh) {
    GpuMesh g;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_SHORT, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, joints)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offsetof(MeshVertex, weights)));
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    g.closed = closedSurface(mesh);
    return g;
}

void releaseMesh(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
}

}  // namespace engine::gl

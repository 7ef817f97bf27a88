/*
 * Copies a mesh into GL buffers, records its vertex layout in a vertex array, and frees these
 * objects again. uploadMesh makes the record the other two functions work on; uploadLevels later
 * refills only its index buffer, so coarser levels must index the vertices already uploaded. The
 * GL context that owns the objects has to be current throughout.
 */
#include "engine/render/gl_mesh_upload.h"

#include <cstddef>
#include <vector>

namespace engine::gl {

GpuMesh uploadMesh(const Mesh& mesh) {
    GpuMesh g;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    // Bound before the rest, because the index buffer binding and the attribute set-up below are
    // stored in it.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    g.levels[0] = {0, static_cast<GLsizei>(mesh.indices.size())};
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
    return g;
}

void uploadLevels(GpuMesh& g, const Mesh& mesh, const std::vector<MeshLevel>& levels) {
    // The mesh's own indices, then each coarser level's.
    std::vector<std::uint32_t> indices = mesh.indices;
    g.levelCount = 1;
    for (const MeshLevel& level : levels) {
        if (g.levelCount == kMaxMeshLevels) break;
        // Counted in indices, not bytes, and taken before the insert below: after 300 own indices,
        // levels of 150 and 60 become {300, 150} and {450, 60}.
        g.levels[static_cast<std::size_t>(g.levelCount)] = {static_cast<GLsizei>(indices.size()),
                                                            static_cast<GLsizei>(level.indices.size())};
        g.errors[static_cast<std::size_t>(g.levelCount - 1)] = level.error;
        ++g.levelCount;
        indices.insert(indices.end(), level.indices.begin(), level.indices.end());
    }
    // The index buffer is the mesh's vertex array's own: it is bound with it.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void releaseMesh(GpuMesh& m) {
    // The record keeps its old names, so it must not be drawn or released again afterwards.
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
}

}  // namespace engine::gl

#pragma once
// Meshes and pictures on the GPU: a mesh's vertex and index buffers with the
// vertex layout the scene shaders read, and the records that tie each upload to
// the object it came from, so that it is let go when that object goes.
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_lod.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// The most levels of detail a mesh is uploaded with, the mesh itself (level 0) included.
inline constexpr int kMaxMeshLevels = 5;

/// A mesh uploaded once: its vertex array and buffers, and its levels of detail (level 0 is the mesh's own
/// indices, first in the index buffer).
struct GpuMesh {
    std::weak_ptr<const Mesh> owner;  ///< the mesh it came from (expired: let it go)
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint64_t serial = 0;  ///< which upload it is (never the same for two uploads of a renderer)
    /// A level's indices in the index buffer: the first one and how many.
    struct Level {
        GLsizei first = 0, count = 0;
    };
    std::array<Level, kMaxMeshLevels> levels{};
    /// The errors of levels 1 to `levelCount - 1` (see simplifiedLevels), in the mesh's units.
    std::array<float, kMaxMeshLevels - 1> errors{};
    int levelCount = 1;  ///< the mesh itself and its coarser levels
    /// The levels asked for and not yet added (see MeshLevelMaker; 0: none), and the frame they are added in.
    std::uint64_t levelTicket = 0, levelsDue = 0;
};

/// A picture uploaded once as a texture.
struct GpuTexture {
    std::weak_ptr<const Texture2D> owner;  ///< the picture it came from (expired: let it go)
    GLuint id = 0;
};

/// Uploads `mesh`: positions, normals and UVs at attributes 0 to 2, joints and weights at 3 and 4.
GpuMesh uploadMesh(const Mesh& mesh);
/// Adds `levels` (made from `mesh`, at most kMaxMeshLevels - 1 of them) after the mesh's own indices.
void uploadLevels(GpuMesh& gpu, const Mesh& mesh, const std::vector<MeshLevel>& levels);
/// Lets go of an uploaded mesh's buffers.
void releaseMesh(GpuMesh& mesh);

}  // namespace engine::gl

#pragma once
// Meshes and pictures on the GPU: a mesh's vertex and index buffers with the
// vertex layout the scene shaders read, and the records that tie each upload to
// the object it came from, so that it is let go when that object goes.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// A mesh uploaded once: its vertex array, buffers and index count.
struct GpuMesh {
    std::weak_ptr<const Mesh> owner;  ///< the mesh it came from (expired: let it go)
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    std::uint64_t serial = 0;  ///< which upload it is (never the same for two uploads of a renderer)
};

/// A picture uploaded once as a texture.
struct GpuTexture {
    std::weak_ptr<const Texture2D> owner;  ///< the picture it came from (expired: let it go)
    GLuint id = 0;
};

/// Uploads `mesh`: positions, normals and UVs at attributes 0 to 2, joints and weights at 3 and 4.
GpuMesh uploadMesh(const Mesh& mesh);
/// Lets go of an uploaded mesh's buffers.
void releaseMesh(GpuMesh& mesh);

}  // namespace engine::gl

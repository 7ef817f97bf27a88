#pragma once
// Triangle meshes: indexed vertices with normals, texture coordinates and
// optional skinning weights, made in code (the renderers' box, sphere and
// capsule) or read from glTF 2.0 binary files.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics.h"  // Bounds

namespace engine {

/// One corner of a triangle.
struct MeshVertex {
    Vector3 position;                      ///< in the mesh's space
    Vector3 normal{0, 1, 0};               ///< unit length, pointing out
    Vector2 uv;                            ///< texture coordinates, (0, 0) at the texture's lower-left
    std::array<std::uint16_t, 4> joints{}; ///< skin joints that move the vertex (with `weights`)
    std::array<float, 4> weights{};        ///< their shares; all 0 for a mesh without a skin
};

/// An indexed triangle mesh. Uploaded to the GPU once when first drawn and kept
/// while the mesh lives.
struct Mesh {
    std::string name;                   ///< for the log
    std::vector<MeshVertex> vertices;   ///< every vertex
    std::vector<std::uint32_t> indices; ///< three a triangle, counter-clockwise seen from outside
    bool skinned = false;               ///< true when the vertices carry skinning weights

    /// Number of triangles.
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// The box around every vertex (empty at the origin for no vertices).
    Bounds bounds() const;
};

/// A shared, unchanging mesh.
using MeshPtr = std::shared_ptr<const Mesh>;

/// A box of size 1 around the origin, each face with its own normal and UVs.
MeshPtr unitBoxMesh();
/// A sphere of radius 1 around the origin.
MeshPtr unitSphereMesh();
/// A capsule along y of radius 1, `halfCylinder` the half-length of its straight part
/// (so it is 2 + 2 * halfCylinder end to end). Kept per length.
MeshPtr unitCapsuleMesh(float halfCylinder);

/// Reads the first mesh of a glTF 2.0 binary file (.glb): every triangle
/// primitive's positions, normals (made flat-shaded when missing), first UV set
/// and first joints and weights; nullptr with `error` set when the file cannot be
/// read or holds no triangle mesh.
MeshPtr loadGlbMesh(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine

#pragma once
// Builds one triangle mesh out of simple solids (boxes with rounded edges,
// cylinders and cones, ellipsoids, flat planes), each placed and turned in the
// mesh's space. Models made of many parts in one material become one mesh,
// drawn in one call.
#include <string>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

/// Collects solids into one mesh. Every solid's triangles run counter-clockwise
/// seen from outside and its normals point out.
class MeshBuilder {
public:
    /// An empty builder; `name` names the mesh for the log.
    explicit MeshBuilder(std::string name = "mesh") { mesh_.name = std::move(name); }

    /// A box of `size` (full extents, negative taken as 0) around `center`, turned by
    /// `rotation`; its edges and corners rounded with radius `round` (0: sharp; at
    /// most half the smallest extent).
    void addBox(Vector3 center, Vector3 size, Quaternion rotation = {}, float round = 0.f);
    /// A capped cylinder along its local y, `height` end to end around `center`, of
    /// `radiusBottom` at its lower end and `radiusTop` at its upper end (a cone when
    /// one is 0), with `segments` sides (at least 3).
    void addCylinder(Vector3 center, float radiusBottom, float radiusTop, float height, Quaternion rotation = {},
                     int segments = 16);
    /// An ellipsoid filling a box of `size` around `center`.
    void addSphere(Vector3 center, Vector3 size, Quaternion rotation = {});
    /// A flat rectangle of `size` (x by z) around `center`, facing its local +y; seen only from above.
    void addPlane(Vector3 center, Vector2 size, Quaternion rotation = {});
    /// Every triangle of `other`, moved by `offset` after turning by `rotation`.
    void addMesh(const Mesh& other, Vector3 offset = {}, Quaternion rotation = {});

    /// True while nothing was added.
    bool empty() const { return mesh_.indices.empty(); }
    /// The mesh so far (the builder can go on adding afterwards).
    MeshPtr build() const { return std::make_shared<const Mesh>(mesh_); }

private:
    // One face of a box of half extents `half`: a grid of quads, bent over the rounded edges.
    // `axes` holds the face's normal and its two axes along it.
    void addRoundedFace(Vector3 center, Vector3 half, float round, Quaternion rotation, const Vector3 axes[3]);

    Mesh mesh_;
};

}  // namespace engine

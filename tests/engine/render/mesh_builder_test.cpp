/*
 * Checks the solids and planes of MeshBuilder by measuring the finished meshes, with no stored
 * vertex lists to compare against. A table of convex solids is built row by row, and each mesh is
 * tested for its extents, its normals and the winding of its triangles. The other tests cover
 * rounded edges, the side a plane faces, and several parts gathered in one builder.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// One row of the table: add puts the solid into an empty builder, and the other fields are what
// the mesh is measured against. The half extents are half the full sizes, so a box of {2, 1, 4}
// has {1, 0.5, 2}. The inner point need not be the middle: the cone spans y 0 to 2 and uses y 0.5.
struct Solid {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    Vector3 center;  // a point inside it
    Vector3 half;    // half extents of its box
};

// Sizes, places and turns of every kind of solid; each is convex, so from a point inside it every
// normal and every triangle faces away.
const Solid kSolids[] = {
    {"box", [](MeshBuilder& b) { b.addBox({1, 2, 3}, {2, 1, 4}); }, {1, 2, 3}, {1, 0.5f, 2}},
    {"rounded box", [](MeshBuilder& b) { b.addBox({0, 0.5f, 0}, {3, 1, 3}, {}, 0.2f); }, {0, 0.5f, 0}, {1.5f, 0.5f, 1.5f}},
    {"turned rounded box",
     [](MeshBuilder& b) { b.addBox({0, 0, 0}, {2, 2, 2}, Quaternion::fromEuler(0, 90, 0), 0.4f); }, {0, 0, 0}, {1, 1, 1}},
    {"box rounded beyond its half", [](MeshBuilder& b) { b.addBox({0, 0, 0}, {1, 1, 1}, {}, 5.f); }, {0, 0, 0},
     {0.5f, 0.5f, 0.5f}},
    {"cylinder", [](MeshBuilder& b) { b.addCylinder({0, 1, 0}, 0.5f, 0.5f, 2.f); }, {0, 1, 0}, {0.5f, 1, 0.5f}},
    {"cone", [](MeshBuilder& b) { b.addCylinder({0, 1, 0}, 1.f, 0.f, 2.f); }, {0, 0.5f, 0}, {1, 1, 1}},
    {"lying cylinder", [](MeshBuilder& b) { b.addCylinder({0, 0, 0}, 0.25f, 0.25f, 4.f, Quaternion::fromEuler(0, 0, 90)); },
     {0, 0, 0}, {2, 0.25f, 0.25f}},
    {"ellipsoid", [](MeshBuilder& b) { b.addSphere({0, 0, 0}, {2, 1, 4}); }, {0, 0, 0}, {1, 0.5f, 2}},
};

TEST(MeshBuilder, SolidsFillTheirBoxesAndFaceOutward) {
    for (const Solid& solid : kSolids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder builder(solid.name);
        solid.add(builder);
        const MeshPtr mesh = builder.build();
        ASSERT_GT(mesh->triangleCount(), 0);
        const Bounds box = mesh->bounds();
        // The tolerance leaves room for round shapes, whose flat facets can fall a little short of
        // the true radius.
        for (int a = 0; a < 3; ++a) {
            const float want = a == 0 ? solid.half.x : a == 1 ? solid.half.y : solid.half.z;
            const float got = a == 0 ? box.extents.x : a == 1 ? box.extents.y : box.extents.z;
            EXPECT_NEAR(got, want, 0.02f) << "axis " << a;
        }
        for (const MeshVertex& v : mesh->vertices) {
            EXPECT_NEAR(v.normal.magnitude(), 1.f, 1e-3f);
            EXPECT_GT(Vector3::dot(v.normal, v.position - solid.center), 0.f);
        }
        for (int t = 0; t < mesh->triangleCount(); ++t) {
            const Vector3 a = mesh->vertices[mesh->indices[3 * t]].position;
            const Vector3 b = mesh->vertices[mesh->indices[3 * t + 1]].position;
            const Vector3 c = mesh->vertices[mesh->indices[3 * t + 2]].position;
            // The direction of this product comes from the index order alone, so it tests the
            // winding separately from the stored normals: swapping two indices would flip it. Its
            // length is twice the triangle's area, so the limit below skips areas under 5e-7,
            // where the direction means little.
            const Vector3 n = Vector3::cross(b - a, c - a);
            if (n.sqrMagnitude() < 1e-12f) continue;  // a cone's tip or a sliver on a rounded corner
            EXPECT_GE(Vector3::dot(n, (a + b + c) / 3.f - solid.center), 0.f) << "triangle " << t;
        }
    }
}

TEST(MeshBuilder, RoundedEdgesStayInsideTheSharpBox) {
    MeshBuilder sharp, round;
    sharp.addBox({}, {2, 2, 2});
    round.addBox({}, {2, 2, 2}, {}, 0.5f);
    // The corner of the rounded box is cut off: no vertex reaches the sharp corner's distance.
    float farthest = 0.f;
    const MeshPtr rounded = round.build();
    for (const MeshVertex& v : rounded->vertices) farthest = std::max(farthest, v.position.magnitude());
    // A sharp corner is sqrt(3), about 1.73, from the middle, which puts the limit near 1.63. With
    // radius 0.5 a true rounded corner reaches 0.5 * sqrt(3) + 0.5, about 1.37, and so also passes
    // the lower bound of 1, the distance to the middle of a face.
    EXPECT_LT(farthest, std::sqrt(3.f) - 0.1f);
    EXPECT_GT(farthest, 1.f);
    EXPECT_EQ(sharp.build()->triangleCount(), 12);
}

TEST(MeshBuilder, PlaneFacesUpAndPartsAddTogether) {
    MeshBuilder builder;
    EXPECT_TRUE(builder.empty());
    builder.addPlane({0, 1, 0}, {4, 2});
    const MeshPtr plane = builder.build();
    ASSERT_EQ(plane->triangleCount(), 2);
    const Vector3 a = plane->vertices[plane->indices[0]].position, b = plane->vertices[plane->indices[1]].position,
                  c = plane->vertices[plane->indices[2]].position;
    // The product points up just when the corners are ordered to face +y.
    EXPECT_GT(Vector3::cross(b - a, c - a).y, 0.f);
    EXPECT_NEAR(plane->bounds().extents.x, 2.f, 1e-5f);
    EXPECT_NEAR(plane->bounds().extents.z, 1.f, 1e-5f);

    MeshBuilder both;
    // The shifted plane spans x 8 to 12 and the box ends at 0.5, so the largest x is 12. The
    // triangles add up as 2 + 12.
    both.addMesh(*plane, {10, 0, 0});
    both.addBox({}, {1, 1, 1});
    const MeshPtr mesh = both.build();
    EXPECT_EQ(mesh->triangleCount(), 14);
    EXPECT_NEAR(mesh->bounds().max().x, 12.f, 1e-5f);
}

}  // namespace

/*
 * Checks that a GLB file becomes a mesh, that damaged files are refused, and that a renderer draws
 * its shapes at their set size. The loading tests write a file into a temporary folder and read it
 * back with loadGlbMesh, which returns null and fills in the error text on failure. The renderer
 * test takes a mesh and a scale from drawnMesh; the two multiplied give the drawn size.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/render/renderer.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/glb_file.h"
#include "tests/engine/temp_folder.h"

using namespace engine;
using enginetest::kTriangleJson;
using enginetest::triangleData;
using enginetest::writeGlb;

namespace {

TEST(MeshTest, AGlbFileGivesItsTrianglesUvsAndSkin) {
    enginetest::TempFolder dir;
    const auto file = dir.path() / "tri.glb";
    writeGlb(file, kTriangleJson, triangleData());
    std::string error;
    const MeshPtr mesh = loadGlbMesh(file, &error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_EQ(mesh->name, "Tri");
    ASSERT_EQ(mesh->vertices.size(), 3u);
    EXPECT_EQ(mesh->indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_FLOAT_EQ(mesh->vertices[2].position.y, 2.f);
    // No normals in the file: the triangle's own, unit length.
    EXPECT_NEAR(std::fabs(mesh->vertices[0].normal.z), 1.f, 1e-5f);
    // glTF's v runs down the image; ours up.
    EXPECT_FLOAT_EQ(mesh->vertices[0].uv.y, 0.f);
    EXPECT_FLOAT_EQ(mesh->vertices[2].uv.y, 1.f);
    EXPECT_TRUE(mesh->skinned);
    EXPECT_EQ(mesh->vertices[0].joints[1], 1);
    EXPECT_FLOAT_EQ(mesh->vertices[0].weights[0], 0.75f);
    const Bounds b = mesh->bounds();
    EXPECT_FLOAT_EQ(b.max().y, 2.f);
}

TEST(MeshTest, BrokenFilesAreRefusedWithAReason) {
    enginetest::TempFolder dir;
    struct Case {
        const char* what;
        std::string json;
        std::vector<std::uint8_t> bin;
    } cases[] = {
        {"not glTF", "", {}},
        {"no mesh", R"({"asset":{"version":"2.0"}})", {}},
        {"an index past the vertices", [] {
             // The JSON stays intact in this case; the damage is in the binary data.
             std::string j = kTriangleJson;
             return j;
         }(), [] {
             auto bin = triangleData();
             // Three vertices allow the indices 0 to 2, so 9 has to be caught before it is used to
             // look up a vertex.
             bin[136] = 9;  // the third index
             return bin;
         }()},
        {"an accessor past its data", [] {
             std::string j = kTriangleJson;
             // This changes the first matching accessor to claim 9 elements where the data holds
             // 3. The 23 is the length of the text being replaced and has to follow any change to
             // it; if the text were not found, replace would throw.
             j.replace(j.find("\"count\":3,\"type\":\"VEC3\""), 23, "\"count\":9,\"type\":\"VEC3\"");
             return j;
         }(), triangleData()},
    };
    for (const Case& c : cases) {
        const auto file = dir.path() / "bad.glb";
        // Empty JSON marks the case that gets plain text in place of a GLB container.
        if (c.json.empty()) {
            std::ofstream(file) << "plain text";
        } else {
            writeGlb(file, c.json, c.bin);
        }
        std::string error;
        EXPECT_EQ(loadGlbMesh(file, &error), nullptr) << c.what;
        // The reason has to name the file as well as being present.
        EXPECT_NE(error.find("bad.glb"), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_EQ(loadGlbMesh(dir.path() / "missing.glb", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// The shapes drawn as meshes keep their sizes: the unit meshes scaled by the renderer.
class MeshRendererTest : public enginetest::EngineTest {};

TEST_F(MeshRendererTest, ShapesBecomeMeshesOfTheirSize) {
    GameObject* o = GameObject::create("Shape");
    auto* r = o->addComponent<Renderer>(RendererShape::Capsule);
    r->setRadius(0.5f);
    r->setHeight(3.f);
    Vector3 scale;
    MeshPtr mesh = r->drawnMesh(&scale);
    ASSERT_NE(mesh, nullptr);
    const Bounds b = mesh->bounds();
    // The bounds are those of the unscaled mesh, so each size is multiplied by the scale. The
    // height of 3 includes the rounded ends, and a radius of 0.5 makes the width 1.
    EXPECT_NEAR(b.size().y * scale.y, 3.f, 1e-4f);
    EXPECT_NEAR(b.size().x * scale.x, 1.f, 1e-3f);
    r->setShape(RendererShape::Box);
    r->setSize({2, 3, 4});
    mesh = r->drawnMesh(&scale);
    EXPECT_NEAR(mesh->bounds().size().z * scale.z, 4.f, 1e-5f);
    // A model's own mesh is drawn as it is and bounds the renderer.
    auto own = std::make_shared<Mesh>(*unitBoxMesh());
    // The box becomes 6 units wide. The size {2, 3, 4} set earlier no longer plays a part: the
    // scale is 1 and the renderer's bounds follow the mesh.
    for (auto& v : own->vertices) v.position = v.position * 6.f;
    r->setMesh(own);
    EXPECT_EQ(r->drawnMesh(&scale), own);
    EXPECT_FLOAT_EQ(scale.x, 1.f);
    EXPECT_NEAR(r->bounds().size().x, 6.f, 1e-4f);
    // Both rays run along z. The box reaches x = 3, so the ray through the middle hits it and the
    // one at x = 4 passes by.
    EXPECT_TRUE(r->rayDistance({{0, 0, -10}, {0, 0, 1}}).has_value());
    EXPECT_FALSE(r->rayDistance({{4, 0, -10}, {0, 0, 1}}).has_value());
}

}  // namespace

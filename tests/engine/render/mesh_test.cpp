#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/render/renderer.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/temp_folder.h"

using namespace engine;

namespace {

// Writes a glTF 2.0 binary file: one mesh of one triangle primitive with the
// given JSON attributes over the binary chunk `bin`.
void writeGlb(const std::filesystem::path& file, const std::string& json, const std::vector<std::uint8_t>& bin) {
    std::string j = json;
    while (j.size() % 4) j += ' ';
    std::vector<std::uint8_t> b = bin;
    while (b.size() % 4) b.push_back(0);
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    u32(0x46546C67u);  // "glTF"
    u32(2);
    u32(static_cast<std::uint32_t>(12 + 8 + j.size() + 8 + b.size()));
    u32(static_cast<std::uint32_t>(j.size()));
    u32(0x4E4F534Au);  // "JSON"
    out.write(j.data(), static_cast<std::streamsize>(j.size()));
    u32(static_cast<std::uint32_t>(b.size()));
    u32(0x004E4942u);  // "BIN\0"
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

template <class T>
void append(std::vector<std::uint8_t>& bin, std::initializer_list<T> values) {
    for (T v : values) {
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        bin.insert(bin.end(), bytes, bytes + sizeof(T));
    }
}

// A triangle with UVs and a skin (positions 36 bytes, UVs 24, joints 24, weights 48, indices 6).
std::vector<std::uint8_t> triangleData() {
    std::vector<std::uint8_t> bin;
    append<float>(bin, {0, 0, 0, 1, 0, 0, 0, 2, 0});
    append<float>(bin, {0, 1, 1, 1, 0, 0});
    append<std::uint16_t>(bin, {0, 1, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    append<float>(bin, {0.75f, 0.25f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    append<std::uint16_t>(bin, {0, 1, 2});
    return bin;
}

const char* kTriangleJson = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":140}],
 "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":24},
  {"buffer":0,"byteOffset":60,"byteLength":24},{"buffer":0,"byteOffset":84,"byteLength":48},
  {"buffer":0,"byteOffset":132,"byteLength":6}],
 "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,2,0]},
  {"bufferView":1,"componentType":5126,"count":3,"type":"VEC2"},
  {"bufferView":2,"componentType":5123,"count":3,"type":"VEC4"},
  {"bufferView":3,"componentType":5126,"count":3,"type":"VEC4"},
  {"bufferView":4,"componentType":5123,"count":3,"type":"SCALAR"}],
 "meshes":[{"name":"Tri","primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1,"JOINTS_0":2,"WEIGHTS_0":3},"indices":4}]}]})";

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
             std::string j = kTriangleJson;
             return j;
         }(), [] {
             auto bin = triangleData();
             bin[136] = 9;  // the third index
             return bin;
         }()},
        {"an accessor past its data", [] {
             std::string j = kTriangleJson;
             j.replace(j.find("\"count\":3,\"type\":\"VEC3\""), 23, "\"count\":9,\"type\":\"VEC3\"");
             return j;
         }(), triangleData()},
    };
    for (const Case& c : cases) {
        const auto file = dir.path() / "bad.glb";
        if (c.json.empty()) {
            std::ofstream(file) << "plain text";
        } else {
            writeGlb(file, c.json, c.bin);
        }
        std::string error;
        EXPECT_EQ(loadGlbMesh(file, &error), nullptr) << c.what;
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
    EXPECT_NEAR(b.size().y * scale.y, 3.f, 1e-4f);
    EXPECT_NEAR(b.size().x * scale.x, 1.f, 1e-3f);
    r->setShape(RendererShape::Box);
    r->setSize({2, 3, 4});
    mesh = r->drawnMesh(&scale);
    EXPECT_NEAR(mesh->bounds().size().z * scale.z, 4.f, 1e-5f);
    // A model's own mesh is drawn as it is and bounds the renderer.
    auto own = std::make_shared<Mesh>(*unitBoxMesh());
    for (auto& v : own->vertices) v.position = v.position * 6.f;
    r->setMesh(own);
    EXPECT_EQ(r->drawnMesh(&scale), own);
    EXPECT_FLOAT_EQ(scale.x, 1.f);
    EXPECT_NEAR(r->bounds().size().x, 6.f, 1e-4f);
    EXPECT_TRUE(r->rayDistance({{0, 0, -10}, {0, 0, 1}}).has_value());
    EXPECT_FALSE(r->rayDistance({{4, 0, -10}, {0, 0, 1}}).has_value());
}

}  // namespace

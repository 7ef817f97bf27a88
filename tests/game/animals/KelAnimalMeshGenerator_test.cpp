// The generated bodies: every model of the catalogue has a plan, and its meshes are
// closed, lit from outside and stand on the ground with their joints where the
// animator turns them.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/resources.h"
#include "../GameFixture.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/animals/KelAnimalBodyPlan.h"
#include "game/animals/KelAnimalBodyTemplate.h"
#include "game/animals/KelAnimalMeshGenerator.h"

using engine::Vector3;

namespace {

// Lists the animals of the species resource in its order. A resource that can't be loaded gives an
// empty list, while text that doesn't parse or an entry without a name throws. gtest also asks for
// this list when it registers the parameterized suite, so the resources must be reachable before
// the first test body runs.
std::vector<std::string> CatalogueModels() {
    std::vector<std::string> out;
    const auto text = engine::Resources::loadText("species");
    if (!text) return out;
    const nlohmann::json doc = nlohmann::json::parse(*text);
    for (const auto& a : doc.at("animals")) out.push_back(a.at("name").get<std::string>());
    return out;
}

TEST(KelAnimalBodyPlanTest, EveryModelOfTheCatalogueHasAPlan) {
    const auto models = CatalogueModels();
    // The count stops the test on an empty list, over which the loop below would pass without
    // checking a model. It has to change with the number of animals in the catalogue.
    ASSERT_EQ(models.size(), 16u);
    for (const std::string& model : models) EXPECT_TRUE(KelAnimalBodyPlan::Catalogue().count(model)) << model;
}

TEST(KelAnimalBodyPlanTest, APlanThatDoesNotReadIsLeftOutAndTheOthersStay) {
    // Each of the three rejected plans has one fault: an unknown ear kind, a body length of 0, an
    // extra with an unknown part. A bad entry must cost that plan alone, so Good is the single key
    // left.
    const auto plans = KelAnimalBodyPlan::LoadAll(R"({"plans": {
        "Good": {"stance": "Hopper", "ears": {"kind": "Lop"}, "coat": {"pattern": "Stripes"}},
        "UnknownEars": {"ears": {"kind": "Horns"}},
        "NoLength": {"body": {"length": 0}},
        "BadPart": {"extras": [{"part": "Wing"}]}}})");
    ASSERT_EQ(plans.size(), 1u);
    const KelAnimalBodyPlan& good = plans.at("Good");
    EXPECT_EQ(good.Posture, KelAnimalBodyPlan::Stance::Hopper);
    EXPECT_EQ(good.Ears, KelAnimalBodyPlan::EarKind::Lop);
    EXPECT_EQ(good.Pattern, 2);
    EXPECT_EQ(good.ShoeLegs(), 2);
    // Text that isn't JSON at all gives an empty map and must not throw out of LoadAll.
    EXPECT_TRUE(KelAnimalBodyPlan::LoadAll("[not json").empty());
}

class GeneratedShape : public ::testing::TestWithParam<std::string> {};

// Every triangle of every piece faces the way its corners' normals point (so the
// renderer's back-face culling keeps the outside and the light falls on it).
TEST_P(GeneratedShape, TrianglesFaceOutwardWithTheirNormals) {
    const auto shape = KelAnimalMeshGenerator::Generate(KelAnimalBodyPlan::Catalogue().at(GetParam()));
    for (const auto& piece : shape->Pieces) {
        const engine::Mesh& m = *piece.Mesh;
        int against = 0, counted = 0;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const auto& a = m.vertices[m.indices[i]];
            const auto& b = m.vertices[m.indices[i + 1]];
            const auto& c = m.vertices[m.indices[i + 2]];
            // The cross product of two edges gives the side the winding order faces, and its
            // length is twice the triangle's area. Edges (1,0,0) and (0,1,0) give (0,0,1), which
            // agrees with normals along +z; swapping b and c would give (0,0,-1).
            const Vector3 g = Vector3::cross(b.position - a.position, c.position - a.position);
            // A sliver has no dependable direction, so it is left out. The bound is on the squared
            // length: edges of 0.0001 at a right angle give a cross product of length 1e-8,
            // squared 1e-16, and are skipped.
            if (g.sqrMagnitude() < 1e-14f) continue;
            ++counted;
            if (Vector3::dot(g, a.normal + b.normal + c.normal) <= 0.f) ++against;
        }
        // Without this a piece made of nothing but slivers would pass, as none of its triangles
        // would be compared.
        EXPECT_GT(counted, 0) << piece.Joint;
        EXPECT_EQ(against, 0) << GetParam() << " " << piece.Joint << " has " << against << " of " << counted
                              << " triangles facing against their normals";
    }
}

TEST_P(GeneratedShape, StandsOnTheGroundWithItsHeadInFrontAndEveryJoint) {
    const auto shape = KelAnimalMeshGenerator::Generate(KelAnimalBodyPlan::Catalogue().at(GetParam()));
    const engine::Bounds box = shape->Standing;
    EXPECT_NEAR(box.min().y, 0.f, 0.03f) << "the feet are not on the ground";
    EXPECT_GT(box.size().y, 0.1f);
    std::set<std::string> joints;
    for (const auto& j : shape->Joints) joints.insert(j.Name);
    for (const char* name : {KelAnimalBodyShape::Trunk, KelAnimalBodyShape::Head, KelAnimalBodyShape::Tail,
                             KelAnimalBodyShape::Legs[0], KelAnimalBodyShape::Legs[3]})
        EXPECT_TRUE(joints.count(name)) << name;
    // The order of the pieces matters: the coat-coloured trunk comes first, and the cache test
    // below takes the front piece for the trunk.
    EXPECT_EQ(shape->Pieces.front().Joint, KelAnimalBodyShape::Trunk);
    EXPECT_EQ(shape->Pieces.front().Colour, KelAnimalBodyPlan::Tint::Coat);
    EXPECT_EQ(shape->Feet.size(), 4u);
    // The head's joint sits in front of the trunk's middle.
    EXPECT_GT(shape->Joints[1].Position.z, 0.f);
    EXPECT_TRUE(shape->Find(KelAnimalBodyShape::Head, KelAnimalBodyPlan::Tint::Eye)) << "no eyes";
}

// Every vertex of every piece of both shapes is the same.
void ExpectSameMeshes(const KelAnimalBodyShape& a, const KelAnimalBodyShape& b) {
    // A failed assert leaves this helper, not the test that called it. The sizes have to be
    // checked before the loops, which index b by the sizes of a.
    ASSERT_EQ(a.Pieces.size(), b.Pieces.size());
    for (std::size_t i = 0; i < a.Pieces.size(); ++i) {
        const engine::Mesh &x = *a.Pieces[i].Mesh, &y = *b.Pieces[i].Mesh;
        EXPECT_EQ(a.Pieces[i].Joint, b.Pieces[i].Joint);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.indices, y.indices) << x.name;
        ASSERT_EQ(x.vertices.size(), y.vertices.size()) << x.name;
        for (std::size_t v = 0; v < x.vertices.size(); ++v) {
            EXPECT_EQ(x.vertices[v].position, y.vertices[v].position) << x.name << " vertex " << v;
            EXPECT_EQ(x.vertices[v].normal, y.vertices[v].normal) << x.name << " vertex " << v;
        }
    }
}

// The shapes are made once per process and shared by every body of every game.
class ShapeCacheTest : public ::testing::Test {
protected:
    // The cache outlives a single test, so it is emptied on both sides: a shape left by an earlier
    // test could otherwise answer the first request here.
    void SetUp() override { KelAnimalMeshGenerator::ClearShapes(); }
    void TearDown() override { KelAnimalMeshGenerator::ClearShapes(); }
    const KelAnimalBodyPlan beagle = KelAnimalBodyPlan::Catalogue().at("DogBeagle");
};

TEST_F(ShapeCacheTest, TheSameModelAndPlanGiveTheSameShapeAndAnyOtherValueANewOne) {
    struct Case {
        const char* what;
        const char* model;
        std::function<void(KelAnimalBodyPlan&)> change;
        bool same;
    };
    // Each row but the first changes one thing and leaves the rest equal. The twin has the
    // beagle's very plan under another name, so the name counts as well as the values.
    const Case cases[] = {
        {"the same model and plan", "DogBeagle", [](KelAnimalBodyPlan&) {}, true},
        {"another model's name", "DogBeagleTwin", [](KelAnimalBodyPlan&) {}, false},
        {"longer ears", "DogBeagle", [](KelAnimalBodyPlan& p) { p.EarLength += 0.01f; }, false},
        {"another stance", "DogBeagle", [](KelAnimalBodyPlan& p) { p.Posture = KelAnimalBodyPlan::Stance::Crawler; }, false},
        {"one more extra", "DogBeagle", [](KelAnimalBodyPlan& p) { p.Extras.push_back({}); }, false},
        {"another eye colour", "DogBeagle", [](KelAnimalBodyPlan& p) { p.EyeColor.r += 0.1f; }, false},
    };
    // Held for the whole loop, so no later shape can be given its address and compare equal by
    // chance.
    const auto first = KelAnimalMeshGenerator::Shape("DogBeagle", &beagle);
    ASSERT_NE(first, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The change is made on a copy at another address than beagle, and the first row must
        // still get the first shape: plans are matched by their values, not by pointer.
        KelAnimalBodyPlan plan = beagle;
        c.change(plan);
        const auto shape = KelAnimalMeshGenerator::Shape(c.model, &plan);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape == first, c.same);
        // Asked again, it is the one made the first time.
        EXPECT_EQ(KelAnimalMeshGenerator::Shape(c.model, &plan), shape);
    }
    EXPECT_EQ(KelAnimalMeshGenerator::Shape("NoSuchModel", nullptr), nullptr) << "neither a file nor a plan";
}

TEST_F(ShapeCacheTest, APreparedShapeIsTheOneShapeGivesAndMadeAsGenerateMakesIt) {
    const auto& plans = KelAnimalBodyPlan::Catalogue();
    // All models are prepared before the first is asked for, so several may still be in the making
    // when Shape is called and has to hand over the finished one.
    for (const auto& [model, plan] : plans) KelAnimalMeshGenerator::Prepare(model, plan);
    // A model prepared again keeps the shape being made.
    KelAnimalMeshGenerator::Prepare("DogBeagle", beagle);
    for (const auto& [model, plan] : plans) {
        SCOPED_TRACE(model);
        const auto shape = KelAnimalMeshGenerator::Shape(model, &plan);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(KelAnimalMeshGenerator::Shape(model, &plan), shape);
        ExpectSameMeshes(*shape, *KelAnimalMeshGenerator::Generate(plan));
    }
}

TEST_F(ShapeCacheTest, ClearedShapesAreMadeAgainAndTheBodiesMadeBeforeKeepTheirs) {
    const auto before = KelAnimalMeshGenerator::Shape("DogBeagle", &beagle);
    const auto* trunk = before->Pieces.front().Mesh.get();
    KelAnimalMeshGenerator::ClearShapes();
    const auto after = KelAnimalMeshGenerator::Shape("DogBeagle", &beagle);
    // The old shape is still held here, so the new one can't reuse its address, and unequal
    // pointers prove it was made again.
    EXPECT_NE(after, before);
    EXPECT_EQ(before->Pieces.front().Mesh.get(), trunk);
    ExpectSameMeshes(*before, *after);
}

// Two games load their catalogues each: their bodies of one model share the meshes, and
// nothing else: a coat put on one body is not on the other.
TEST_F(ShapeCacheTest, BodiesOfTwoGamesShareTheMeshesButNotTheirCoats) {
    gametest::resetGameState();
    KelAnimalBodyTemplate first, second;
    // Each template gets its own copy of the plan, as two loaded catalogues would, so the shared
    // mesh can't come from a shared plan pointer.
    first.Plan = std::make_shared<const KelAnimalBodyPlan>(beagle);
    second.Plan = std::make_shared<const KelAnimalBodyPlan>(beagle);
    engine::GameObject* a = first.Create(nullptr, "DogBeagle");
    engine::GameObject* b = second.Create(nullptr, "DogBeagle");
    auto* ra = a->find("Mesh")->getComponent<engine::Renderer>();
    auto* rb = b->find("Mesh")->getComponent<engine::Renderer>();
    EXPECT_EQ(ra->mesh(), rb->mesh());
    const auto coat = engine::Material::make(engine::Material("Coat", {1, 0, 0, 1}));
    ra->setSharedMaterial(0, coat);
    EXPECT_NE(rb->sharedMaterial(), coat);
    engine::GameObject::destroyImmediate(a);
    engine::GameObject::destroyImmediate(b);
    gametest::resetGameState();
}

// The model's name becomes the end of the test's name, as in
// Catalogue/GeneratedShape.TrianglesFaceOutwardWithTheirNormals/DogBeagle. gtest accepts letters,
// digits and underscores there and no name twice, which the catalogue's names must respect.
INSTANTIATE_TEST_SUITE_P(Catalogue, GeneratedShape, ::testing::ValuesIn(CatalogueModels()),
                         [](const auto& info) { return info.param; });

}  // namespace

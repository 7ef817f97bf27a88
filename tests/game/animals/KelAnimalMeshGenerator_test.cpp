// The generated bodies: every model of the catalogue has a plan, and its meshes are
// closed, lit from outside and stand on the ground with their joints where the
// animator turns them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/resources.h"
#include "game/animals/KelAnimalBodyPlan.h"
#include "game/animals/KelAnimalMeshGenerator.h"

using engine::Vector3;

namespace {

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
    ASSERT_EQ(models.size(), 16u);
    for (const std::string& model : models) EXPECT_TRUE(KelAnimalBodyPlan::Catalogue().count(model)) << model;
}

TEST(KelAnimalBodyPlanTest, APlanThatDoesNotReadIsLeftOutAndTheOthersStay) {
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
            const Vector3 g = Vector3::cross(b.position - a.position, c.position - a.position);
            if (g.sqrMagnitude() < 1e-14f) continue;
            ++counted;
            if (Vector3::dot(g, a.normal + b.normal + c.normal) <= 0.f) ++against;
        }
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
    EXPECT_EQ(shape->Pieces.front().Joint, KelAnimalBodyShape::Trunk);
    EXPECT_EQ(shape->Pieces.front().Colour, KelAnimalBodyPlan::Tint::Coat);
    EXPECT_EQ(shape->Feet.size(), 4u);
    // The head's joint sits in front of the trunk's middle.
    EXPECT_GT(shape->Joints[1].Position.z, 0.f);
    EXPECT_TRUE(shape->Find(KelAnimalBodyShape::Head, KelAnimalBodyPlan::Tint::Eye)) << "no eyes";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, GeneratedShape, ::testing::ValuesIn(CatalogueModels()),
                         [](const auto& info) { return info.param; });

}  // namespace

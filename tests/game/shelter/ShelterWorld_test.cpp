// The shelter's world: models generated from their descriptions or read from a model file, and the
// yard of the real main scene painted with the shared paint materials, with roofs that hide under the camera.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../GameFixture.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/core/KelCameraController.h"
#include "game/shelter/KelBuilding.h"
#include "game/shelter/KelBuildingController.h"
#include "game/shelter/KelCage.h"
#include "game/shelter/KelCageManager.h"
#include "game/core/WorldModelLibrary.h"
#include "tests/engine/glb_file.h"
#include "tests/engine/temp_folder.h"

namespace {

using engine::GameObject;
using nlohmann::json;

// A crate of two boxes in wood and a rounded lid in paint, a row of three crates turned a quarter,
// a model inside itself and one that uses a model nobody described.
const char* kDescription = R"({
  "materials": {"Wood": {"color": [0.7, 0.5, 0.3]}, "Stripes": {"color": [1, 1, 1], "pattern": 2}},
  "models": {
    "Crate": {"parts": [
      {"shape": "box", "size": [1, 1, 1], "at": [0, 0.5, 0], "material": "Wood"},
      {"shape": "box", "size": [1.2, 0.1, 1.2], "at": [0, 1.05, 0], "round": 0.03, "material": "Paint"}]},
    "Row": {"parts": [{"model": "Crate", "at": [0, 0, 0], "rotate": [0, 90, 0], "repeat": {"count": 3, "step": [2, 0, 0]}}]},
    "Loop": {"parts": [{"model": "Loop"}, {"shape": "sphere", "size": [1, 1, 1], "material": "Wood"}]},
    "Broken": {"parts": [{"model": "Nowhere"}, {"shape": "cone", "material": "Wood"}]},
    "../Escape": {"parts": [{"shape": "box", "size": [1, 1, 1], "material": "Wood"}]},
    "Statue": {"glbMaterial": "Stripes", "parts": [{"shape": "box", "size": [4, 4, 4], "material": "Wood"}]}
  }})";

// Works without a scene: the resources path points at a temporary folder of the test's own, so the
// model files found there are the ones the test wrote.
class WorldModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetGameState();
        engine::Paths::setResourcesPath(resources.path());
    }
    void TearDown() override {
        // The path is taken back here because TearDown runs before the fixture's members are
        // destroyed, and with them the temporary folder.
        engine::Paths::setResourcesPath({});
        gametest::resetGameState();
    }
    enginetest::TempFolder resources;
};

TEST_F(WorldModelTest, PartsOfOneMaterialBecomeOneMeshPlacedTurnedAndRepeated) {
    WorldModelLibrary models(json::parse(kDescription));
    const auto& crate = models.MeshesOf("Crate");
    ASSERT_EQ(crate.size(), 2u);
    EXPECT_EQ(crate[0].first, "Wood");
    EXPECT_EQ(crate[1].first, "Paint");
    // The lid is 0.1 high and centred at 1.05, so its top is at 1.05 + 0.05 = 1.1; the rounding
    // must not shrink that.
    EXPECT_NEAR(crate[1].second->bounds().max().y, 1.1f, 1e-4f);

    const auto& row = models.MeshesOf("Row");
    ASSERT_EQ(row.size(), 2u);
    const engine::Bounds wood = row[0].second->bounds();
    // The crates stand at x 0, 2 and 4 and each wooden box reaches 0.5 to either side, which gives
    // -0.5 to 4.5. The quarter turn leaves a square box's extent as it was.
    EXPECT_NEAR(wood.min().x, -0.5f, 1e-4f);
    EXPECT_NEAR(wood.max().x, 4.5f, 1e-4f);
    // Merging keeps every triangle of the three copies. The crate reference is read here after Row
    // was generated, so references handed out earlier have to survive later generation.
    EXPECT_EQ(row[0].second->triangleCount(), 3 * crate[0].second->triangleCount());
    EXPECT_EQ(&models.MeshesOf("Row"), &row) << "a model is generated once and shared";

    // Built into the scene: one renderer a material, in the library's own material or a set one.
    const auto paint = engine::Material::make(engine::Material("ShelterPaint", {1, 0, 0, 1}));
    // The description uses Paint without defining it, so the material is supplied by name before
    // the model is built.
    models.SetMaterial("Paint", paint);
    GameObject* object = models.Build("Crate", nullptr, "MyCrate");
    ASSERT_NE(object, nullptr);
    const auto renderers = object->getComponentsInChildren<engine::Renderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0]->sharedMaterial()->name(), "Wood");
    EXPECT_EQ(renderers[1]->sharedMaterial(), paint);
    const auto toolColour = engine::Material::make(engine::Material("Tool", {0, 0, 1, 1}));
    GameObject* other = GameObject::create("Other");
    // The map replaces a material by name for this call, so the wooden mesh takes the tool's
    // colour in place of the library's Wood.
    ASSERT_TRUE(models.AddTo("Crate", other, {{"Wood", toolColour}}));
    EXPECT_EQ(other->getComponentsInChildren<engine::Renderer>(true)[0]->sharedMaterial(), toolColour);
}

TEST_F(WorldModelTest, FaultyDescriptionsSayWhatIsWrongAndDrawWhatTheyCan) {
    WorldModelLibrary models(json::parse(kDescription));
    // The capture starts before the first faulty call, since the checks below look for messages
    // logged while it exists.
    engine::LogCapture log;
    EXPECT_EQ(models.Build("Unknown", nullptr), nullptr);
    EXPECT_TRUE(log.contains("Unknown world model Unknown", engine::LogLevel::Error));
    // The count is of materials, not of spheres: spheres drawn at several depths of the nesting
    // would still be merged into one wooden mesh.
    EXPECT_EQ(models.MeshesOf("Loop").size(), 1u) << "the sphere is drawn; the loop stops";
    EXPECT_TRUE(log.contains("nests models too deep", engine::LogLevel::Error));
    // Both parts of this model fail, so the result is an empty list rather than an exception or a
    // null.
    EXPECT_TRUE(models.MeshesOf("Broken").empty());
    EXPECT_TRUE(log.contains("unknown model Nowhere", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("unknown shape cone", engine::LogLevel::Error));
    // An undescribed material still comes back as an object bearing the requested name, so a
    // caller can draw with it after the error is logged.
    EXPECT_EQ(models.Material("Nothing")->name(), "Nothing");
    EXPECT_TRUE(log.contains("unknown material Nothing", engine::LogLevel::Error));

    const WorldModelLibrary missing = WorldModelLibrary::Load("no-such-models");
    // Loading data that does not exist gives a library without models instead of throwing.
    EXPECT_FALSE(missing.Has("Crate"));
    EXPECT_TRUE(log.contains("Missing data no-such-models", engine::LogLevel::Error));
}

TEST_F(WorldModelTest, AModelFileTakesTheGeneratedModelsPlaceButOnlyByAPlainName) {
    std::filesystem::create_directories(resources.path() / "models");
    // The file holds a single triangle while the described box has twelve, so the triangle count
    // tells which of the two was used.
    enginetest::writeGlb(resources.path() / "models" / "Statue.glb", enginetest::kTriangleJson, enginetest::triangleData());
    // A name reaching out of the models folder is never read as a file.
    enginetest::writeGlb(resources.path() / "Escape.glb", enginetest::kTriangleJson, enginetest::triangleData());
    {
        // The enclosing braces close the stream, so the text is on disk before the library looks
        // for the file.
        std::ofstream broken(resources.path() / "models" / "Crate.glb", std::ios::binary);
        broken << "not a model";
    }
    WorldModelLibrary models(json::parse(kDescription));
    engine::LogCapture log;

    const auto& statue = models.MeshesOf("Statue");
    ASSERT_EQ(statue.size(), 1u);
    EXPECT_EQ(statue[0].first, "Stripes") << "drawn in its glbMaterial";
    EXPECT_EQ(statue[0].second->triangleCount(), 1);

    const auto& escape = models.MeshesOf("../Escape");
    ASSERT_EQ(escape.size(), 1u);
    // Six faces of two triangles each make 12, the described box. Joined to the models folder, the
    // name would lead to the one-triangle Escape.glb written above.
    EXPECT_EQ(escape[0].second->triangleCount(), 12);

    EXPECT_EQ(models.MeshesOf("Crate").size(), 2u) << "an unreadable file leaves the generated crate";
    EXPECT_TRUE(log.contains("Crate.glb cannot be used", engine::LogLevel::Warning));
}

// The libraries Load gives share their meshes for the whole process; their materials stay each one's own.
TEST_F(WorldModelTest, LoadedLibrariesShareTheMeshesUntilClearedOrTheTextChanges) {
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // when write returns; a second call replaces the first text.
    const auto write = [this](const std::string& text) { std::ofstream(resources.path() / "worldmodels.json") << text; };
    write(kDescription);
    // The shared meshes last for the whole process, so anything left by another test is dropped
    // before counting on them.
    WorldModelLibrary::ClearShared();
    WorldModelLibrary first = WorldModelLibrary::Load(), second = WorldModelLibrary::Load();
    // Keeping this pointer through the clear means the mesh stays alive and its address cannot be
    // reused, so the inequality further down proves a different mesh.
    const engine::MeshPtr crate = first.MeshesOf("Crate").at(0).second;
    EXPECT_EQ(second.MeshesOf("Crate").at(0).second, crate);
    const auto paint = engine::Material::make(engine::Material("ShelterPaint", {1, 0, 0, 1}));
    first.SetMaterial("Paint", paint);
    EXPECT_NE(second.Material("Paint"), paint) << "a game's paint is not the next game's";

    WorldModelLibrary::ClearShared();
    WorldModelLibrary third = WorldModelLibrary::Load();
    EXPECT_NE(third.MeshesOf("Crate").at(0).second, crate) << "made again after the clear";
    EXPECT_EQ(first.MeshesOf("Crate").at(0).second, crate) << "a library made before keeps its meshes";

    json bigger = json::parse(kDescription);
    // Widens the wooden box from 1 to 2. Nothing is cleared between writing the new text and
    // loading it, so the changed text alone must cause new meshes.
    bigger["models"]["Crate"]["parts"][0]["size"] = json::array({2, 1, 1});
    write(bigger.dump());
    WorldModelLibrary changed = WorldModelLibrary::Load();
    EXPECT_NEAR(changed.MeshesOf("Crate").at(0).second->bounds().size().x, 2.f, 1e-4f) << "the new text is read";
    // Leaves no shared meshes behind for the tests that follow in the same process.
    WorldModelLibrary::ClearShared();
}

class ShelterWorldTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startMainScene();
        frames(2);
    }
};

TEST_F(ShelterWorldTest, WallsRoofsMetalAndInteriorsWearTheSharedPaint) {
    KelBuildingController& b = *gm().buildingController;
    // Despite its name this counts the renderers wearing the given paint and ignores the others.
    // It compares pointers, so a separate material with equal colours does not count.
    const auto usesOnly = [](GameObject* root, const engine::MaterialPtr& paint) {
        int n = 0;
        for (auto* r : root->getComponentsInChildren<engine::Renderer>(true))
            if (r->sharedMaterial() == paint) ++n;
        return n;
    };
    GameObject* building = b.BuildingDogCages;
    ASSERT_NE(building, nullptr);
    EXPECT_GT(usesOnly(building, b.BuildingMaterial), 0);
    EXPECT_GT(usesOnly(building, b.RoofsMaterial), 0);
    EXPECT_GT(usesOnly(building, b.MetalMaterial), 0);
    EXPECT_GT(usesOnly(building, b.InteriorsMaterial), 0);
    for (KelCage* cage : engine::SceneManager::findObjectsOfType<KelCage>(true)) {
        SCOPED_TRACE(cage->ID);
        EXPECT_GT(usesOnly(&cage->gameObject(), b.MetalMaterial), 0) << "bars and door";
        EXPECT_GT(usesOnly(&cage->gameObject(), b.InteriorsMaterial), 0) << "floor and walls";
        // An unbuilt place still shows its foundation.
        EXPECT_NE(cage->gameObject().parent()->find("Foundation" + std::to_string(cage->ID)), nullptr);
    }
}

TEST_F(ShelterWorldTest, TheRoofsGoWhileTheViewsMiddleIsOverTheBuildingAndComeBack) {
    GameObject* rig = gm().cameraController->shelterCameraRig;
    GameObject* building = gm().buildingController->BuildingDogCages;
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(building, nullptr);
    GameObject* roof = building->find("BuildingShell/Roof");
    ASSERT_NE(roof, nullptr);
    // Camera movement is switched off so that the rig stays where the test puts it.
    gm().cameraController->AllowShelterCameraMovement(false);

    rig->transform().setPosition({60, 0, 60});
    frames(5);
    EXPECT_TRUE(roof->activeSelf()) << "far from the building its roof shows";
    // The offset from the building's own position brings the middle of the view over its floor;
    // the position alone is not taken as the middle.
    rig->transform().setPosition(building->transform().position() + engine::Vector3{3.5f, 0, -3});
    frames(5);
    EXPECT_FALSE(roof->activeSelf()) << "looking into the building hides its roof";
    rig->transform().setPosition({60, 0, 60});
    frames(5);
    // Going back to the first place shows that hiding is undone and not a one-way switch.
    EXPECT_TRUE(roof->activeSelf());
}

}  // namespace

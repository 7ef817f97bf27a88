#include "engine/render/mesh_lod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace engine;

namespace {

// The centre of the triangle of `indices` from `t` on, in `mesh`.
Vector3 centreOf(const Mesh& mesh, const std::vector<std::uint32_t>& indices, std::size_t t) {
    return (mesh.vertices[indices[t]].position + mesh.vertices[indices[t + 1]].position + mesh.vertices[indices[t + 2]].position) *
           (1.f / 3.f);
}

// Every level of a sphere has fewer triangles than the one before, indexes only the mesh's vertices,
// and lies within its stated error of the mesh's surface: the middle of no coarse triangle sinks deeper
// under the sphere than the mesh's own triangles do, by more than the error says (the triangles of a
// sphere are chords: they lie inside it, deepest at their middles).
TEST(MeshLodTest, ASpheresLevelsShrinkAndStayWithinTheirError) {
    const MeshPtr sphere = unitSphereMesh();
    const std::vector<MeshLevel> levels = simplifiedLevels(*sphere);
    ASSERT_GE(levels.size(), 2u);
    float depth = 1.f;
    for (std::size_t t = 0; t < sphere->indices.size(); t += 3)
        depth = std::min(depth, centreOf(*sphere, sphere->indices, t).magnitude());
    std::size_t before = sphere->indices.size();
    float lastError = 0.f;
    for (const MeshLevel& level : levels) {
        SCOPED_TRACE(level.indices.size());
        ASSERT_EQ(level.indices.size() % 3, 0u);
        EXPECT_LT(level.indices.size(), before);
        EXPECT_GT(level.error, lastError);
        for (std::uint32_t i : level.indices) ASSERT_LT(i, sphere->vertices.size());
        float deepest = 1.f;
        for (std::size_t t = 0; t < level.indices.size(); t += 3)
            deepest = std::min(deepest, centreOf(*sphere, level.indices, t).magnitude());
        EXPECT_GE(deepest, depth - level.error - 1e-4f);
        before = level.indices.size();
        lastError = level.error;
    }
}

TEST(MeshLodTest, ASmallMeshHasNoLevels) {
    EXPECT_TRUE(simplifiedLevels(*unitBoxMesh()).empty());
    Mesh empty;
    EXPECT_TRUE(simplifiedLevels(empty).empty());
}

TEST(MeshLodTest, TheCoarsestLevelWhoseErrorShowsUnderAPixelIsDrawn) {
    const float errors[3] = {0.01f, 0.04f, 0.2f};
    const struct {
        float scale, unitsPerPixel;
        int level;
    } cases[] = {
        {1.f, 0.001f, 0},   // near: a pixel is a millimetre, even the finest level would show
        {1.f, 0.01f, 1},    // 0.01 is a 1 cm pixel
        {1.f, 0.05f, 2},
        {1.f, 10.f, 3},     // far away: the coarsest
        {4.f, 0.05f, 1},    // the same mesh four times as large shows its errors four times as large
        {1.f, 0.f, 0},      // no size known: the mesh itself
        {0.f, 0.1f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.unitsPerPixel);
        EXPECT_EQ(levelToDraw(errors, 3, c.scale, c.unitsPerPixel), c.level);
    }
    EXPECT_EQ(levelToDraw(errors, 0, 1.f, 10.f), 0);
}

}  // namespace

namespace {

// The thread gives each mesh the levels simplifiedLevels makes of it, in any order they are taken; a
// dropped ticket gives nothing, and a maker that goes with work left stops at once.
TEST(MeshLevelMakerTest, TakesGiveEachMeshItsOwnLevelsAndDroppedTicketsNothing) {
    const MeshPtr sphere = unitSphereMesh(), capsule = unitCapsuleMesh(1.f), box = unitBoxMesh();
    MeshLevelMaker maker;
    const std::uint64_t a = maker.request(sphere), b = maker.request(capsule), c = maker.request(box),
                        d = maker.request(sphere);
    EXPECT_NE(a, 0u);
    maker.drop(d);
    const auto sameAs = [](const std::vector<MeshLevel>& got, const std::vector<MeshLevel>& want) {
        if (got.size() != want.size()) return false;
        for (std::size_t i = 0; i < got.size(); ++i)
            if (got[i].indices != want[i].indices || got[i].error != want[i].error) return false;
        return true;
    };
    EXPECT_TRUE(sameAs(maker.take(b), simplifiedLevels(*capsule)));
    EXPECT_TRUE(sameAs(maker.take(a), simplifiedLevels(*sphere)));
    EXPECT_TRUE(maker.take(c).empty());  // too few triangles
    EXPECT_TRUE(maker.take(d).empty());  // dropped
    EXPECT_TRUE(maker.take(a).empty());  // taken already
    EXPECT_EQ(maker.pending(), 0u);

    auto busy = std::make_unique<MeshLevelMaker>();
    for (int i = 0; i < 50; ++i) busy->request(sphere);
    busy.reset();  // joins without making the rest
}

}  // namespace

/*
 * Checks painting on a grid of cells that lies over a body and follows its renderer. Spheres,
 * decals and cell functions add coverage between 0 and 1 to the cells, and the tests read it back
 * as a share of the grid, a count of painted cells or the value of one cell. Change counters step
 * as the paint changes, and switched-off components paint nothing. The last test uses the same
 * body to check how MaterialCloner copies a renderer's slot.
 */
#include "engine/render/paint.h"

#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

// A 2 x 1 x 2 body at the origin with a paintable slot 2 and a paint sphere.
class PaintTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        body = GameObject::create("Body");
        renderer = body->addComponent<Renderer>();
        renderer->setSize({2, 1, 2});
        // The 32 x 32 cells cover a 2 x 2 face, so one cell is 0.0625 units wide. The cell numbers
        // used in the tests below rest on this.
        texture = body->addComponent<PaintableTexture>(2, 32, 32);
        sphere = GameObject::create("Sponge")->addComponent<PaintSphere>();
    }
    // Gives 1 when the body's texture was painted and 0 on a miss or when painting is switched
    // off. The settings stay on the sphere, so a later sphere->paint() repeats the same stroke.
    int paintAt(Vector3 position, float radius, float strength = 1.f) {
        sphere->transform().setPosition(position);
        sphere->setRadius(radius);
        sphere->setStrength(strength);
        return sphere->paint();
    }
    GameObject* body = nullptr;
    Renderer* renderer = nullptr;
    PaintableTexture* texture = nullptr;
    PaintSphere* sphere = nullptr;
};

// The expected ratios are covered area over the face's 4 square units; a quarter disc of radius 1
// gives pi / 4 / 4, about 0.196. With its centre inside the body's height, a sphere paints its
// full width, so radius 0.5 at the origin gives a disc of 0.5. From y 1.5 the top at 0.5 lies 1
// below, and sqrt(1.118² - 1) leaves a disc of about 0.5 as well.
TEST_F(PaintTest, SphereCoverageGivesThePaintedShare) {
    struct Case {
        const char* what;
        Vector3 position;
        float radius;
        float ratio;
        float tolerance;
    } cases[] = {
        {"covers everything", {0, 0, 0}, 5.f, 1.f, 0.f},
        {"left half (huge sphere ending at x = 0)", {-100, 0, 0}, 100.f, 0.5f, 0.02f},
        {"quarter disc at a corner", {-1, 0, -1}, 1.f, 3.14159f / 16.f, 0.02f},
        {"disc of radius 0.5 in the middle", {0, 0, 0}, 0.5f, 3.14159f * 0.25f / 4.f, 0.02f},
        {"above the body, reaching down by 0.5 only", {0, 1.5f, 0}, 1.118f, 3.14159f * 0.25f / 4.f, 0.02f},
        {"misses entirely", {0, 0, 10}, 1.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        // Coverage adds up from stroke to stroke, so each case needs an empty grid.
        texture->clear();
        paintAt(c.position, c.radius);
        EXPECT_NEAR(texture->paintedRatio(), c.ratio, c.tolerance) << c.what;
    }
}

TEST_F(PaintTest, LeftHalfIsTheLowColumns) {
    // The sphere's surface passes through x = 0 and has curved back by just 0.005 at z = 1, far
    // less than a cell, so it works as a straight edge.
    paintAt({-100, 0, 0}, 100.f);
    for (int y = 0; y < texture->height(); ++y) {
        EXPECT_EQ(texture->coverage(0, y), 1.f);
        EXPECT_EQ(texture->coverage(texture->width() - 1, y), 0.f);
    }
}

TEST_F(PaintTest, ClearForgetsPaintAndEveryChangeCounts) {
    const auto start = texture->changeCounter();
    paintAt({0, 0, 0}, 5.f);
    EXPECT_EQ(texture->paintedRatio(), 1.f);
    EXPECT_EQ(texture->paintedCells(), 32 * 32);
    // One stroke is one change, though it filled 1024 cells.
    EXPECT_EQ(texture->changeCounter(), start + 1);
    texture->clear();
    EXPECT_EQ(texture->paintedRatio(), 0.f);
    EXPECT_EQ(texture->changeCounter(), start + 2);
    texture->markChanged();
    EXPECT_EQ(texture->changeCounter(), start + 3);
    EXPECT_EQ(paintAt({0, 0, 10}, 1.f), 0) << "a miss paints nothing";
    EXPECT_EQ(texture->changeCounter(), start + 3);
}

TEST_F(PaintTest, StrengthAddsUpToFull) {
    paintAt({0, 0, 0}, 5.f, 0.4f);
    EXPECT_NEAR(texture->paintedRatio(), 0.4f, 1e-5f);
    // A cell at 0.4 adds to the ratio but does not yet count as painted.
    EXPECT_EQ(texture->paintedCells(), 0);
    // Two more strokes at the same strength would add up to 1.2 without the cap.
    sphere->paint();
    sphere->paint();
    EXPECT_EQ(texture->paintedRatio(), 1.f) << "capped at fully painted";
}

TEST_F(PaintTest, ShareAtLeastCountsTheCellsPaintedUpToTheThreshold) {
    // Left half at 0.7, a quarter of the right half at 1, the rest untouched.
    texture->paintCells([](float x, float) { return x < 0.f; }, 0.7f);
    // Positions are measured from the middle of the grid, so the two functions pick separate
    // cells. Half the grid at 0.7 and a quarter at 1 give 0.75 for a threshold of 0.5 and 0.25 for
    // 0.9; a threshold of 0 takes in the untouched cells too.
    texture->paintCells([](float x, float z) { return x > 0.f && z < 0.f; }, 1.f);
    EXPECT_NEAR(texture->shareAtLeast(0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(texture->shareAtLeast(0.9f), 0.25f, 1e-6f);
    EXPECT_NEAR(texture->shareAtLeast(0.f), 1.f, 1e-6f);
    texture->clear();
    EXPECT_EQ(texture->shareAtLeast(0.5f), 0.f);
}

TEST_F(PaintTest, SwitchedOffPaintingDoesNothingButClearStillWorks) {
    texture->setEnabled(false);
    EXPECT_EQ(paintAt({0, 0, 0}, 5.f), 0);
    EXPECT_EQ(texture->paintedRatio(), 0.f);
    texture->setEnabled(true);
    sphere->setEnabled(false);
    EXPECT_EQ(sphere->paint(), 0) << "a switched-off sphere";
    sphere->setEnabled(true);
    EXPECT_EQ(sphere->paint(), 1);
    // The stroke just before filled the grid, so the zero that follows comes from clear() working
    // on a switched-off texture.
    texture->setEnabled(false);
    texture->clear();
    EXPECT_EQ(texture->paintedRatio(), 0.f);
}

TEST_F(PaintTest, TheGridFollowsTheRendererInTheWorld) {
    // The near side of the body is now at x = 9, out of reach of a sphere of radius 5 at the
    // origin.
    body->transform().setPosition({10, 0, 0});
    EXPECT_EQ(paintAt({0, 0, 0}, 5.f), 0) << "the body moved away";
    EXPECT_EQ(paintAt({10, 0, 0}, 5.f), 1);
    EXPECT_EQ(texture->paintedRatio(), 1.f);
}

TEST_F(PaintTest, DecalPaintsARotatedSquareAtThePoint) {
    // A 1 x 1 decal in the middle of the 2 x 2 grid covers a quarter, whatever its turn.
    for (float angle : {0.f, 45.f, 90.f, 170.f}) {
        texture->clear();
        // After the texture come the size, the angle in degrees, the pressure and an optional
        // name.
        ASSERT_TRUE(DecalPainter::paintAt({0, 0.5f, 0}, {0, 1, 0}, *texture, 1.f, angle, 1.f, "Wound"));
        EXPECT_NEAR(texture->paintedRatio(), 0.25f, 0.02f) << angle;
        EXPECT_EQ(texture->lastDecalName(), "Wound");
    }
    // Turned by 45 degrees its corners reach along the axes, not the diagonals.
    EXPECT_EQ(texture->coverage(16, 16 + 10), 0.f) << "170 degrees is nearly square to the axes";
    texture->clear();
    // A unit square turned by 45 degrees reaches 0.707 along the axes, past the cell at 0.66.
    // Across the diagonal it still ends at 0.5, short of the cell that lies 0.47 out each way and
    // so 0.66 from the middle.
    DecalPainter::paintAt({0, 0.5f, 0}, {0, 1, 0}, *texture, 1.f, 45.f, 1.f);
    EXPECT_EQ(texture->coverage(16, 16 + 10), 1.f) << "on the axis, 0.66 units from the middle";
    EXPECT_EQ(texture->coverage(16 + 7, 16 + 7), 0.f) << "on the diagonal, 0.47 units out each way";
    EXPECT_EQ(texture->lastDecalName(), "") << "cleared";

    texture->clear();
    // The point falls in column (0.9 + 1) / 0.0625 = 30.4 and row (-0.9 + 1) / 0.0625 = 1.6, which
    // is cell (30, 1). The decal is far smaller than a cell.
    DecalPainter::paintAt({0.9f, 0.5f, -0.9f}, {0, 1, 0}, *texture, 0.001f, 0.f, 0.5f);
    EXPECT_EQ(texture->coverage(30, 1), 0.5f) << "a tiny decal still marks the cell under it, with its pressure";
    EXPECT_NEAR(texture->paintedRatio(), 0.5f / (32 * 32), 1e-6f);

    texture->setEnabled(false);
    EXPECT_FALSE(DecalPainter::paintAt({0, 0, 0}, {0, 1, 0}, *texture, 1.f, 0.f, 1.f));
}

TEST_F(PaintTest, PaintDecalUsesItsSettingsAndTarget) {
    auto* decal = GameObject::create("WoundSlot")->addComponent<PaintDecal>();
    decal->textureName = "Bandage";
    decal->scale = 2.f;
    EXPECT_FALSE(decal->paintAt({0, 0, 0}, {0, -1, 0})) << "no target yet";
    decal->target = texture;
    // A scale of 2 covers the whole 2 x 2 face, and the decal's textureName is what the texture
    // remembers.
    ASSERT_TRUE(decal->paintAt({0, 0, 0}, {0, -1, 0}));
    EXPECT_EQ(texture->paintedRatio(), 1.f);
    EXPECT_EQ(texture->lastDecalName(), "Bandage");
}

TEST_F(PaintTest, ChangeCounterAddsUpItsObjectsTextures) {
    auto* counter = body->addComponent<PaintChangeCounter>();
    EXPECT_EQ(counter->ratio(), 0.f);
    auto* other = body->addComponent<PaintableTexture>(1, 32, 32);
    // One stroke reaches both textures of the body, whichever slot each belongs to.
    paintAt({-100, 0, 0}, 100.f);
    EXPECT_NEAR(counter->ratio(), 0.5f, 0.01f) << "both textures half painted";
    other->clear();
    // The ratio is the mean over the textures: (0.5 + 0) / 2.
    EXPECT_NEAR(counter->ratio(), 0.25f, 0.01f);
    // The revision counts calls of this method; the stroke and the clear before it left it at 0.
    counter->markChanged();
    EXPECT_EQ(counter->revision(), 1u);
    EXPECT_EQ(counter->textures().size(), 2u);
}

TEST_F(PaintTest, MaterialClonerCopiesTheSlotEachTimeItIsSwitchedOn) {
    auto asset = std::make_shared<Material>("DirtLevel1", Color::gray);
    renderer->setSharedMaterial(1, asset);
    auto* cloner = body->addComponent<MaterialCloner>(1);
    EXPECT_EQ(cloner->cloneCount(), 1) << "copied when first enabled";
    MaterialPtr first = renderer->sharedMaterial(1);
    EXPECT_NE(first, asset);
    EXPECT_TRUE(renderer->ownsMaterial(1));
    first->setColor(Color::red);
    EXPECT_EQ(asset->color(), Color::gray) << "the asset is untouched";

    // Putting another shared material in the slot makes no copy while the cloner is on. It takes a
    // switch from off to on, which then copies whatever the slot holds at that moment.
    auto level2 = std::make_shared<Material>("DirtLevel2", Color::blue);
    renderer->setSharedMaterial(1, level2);
    cloner->setEnabled(false);
    EXPECT_EQ(renderer->sharedMaterial(1), level2) << "switching off copies nothing";
    cloner->setEnabled(true);
    EXPECT_EQ(cloner->cloneCount(), 2);
    ASSERT_NE(renderer->sharedMaterial(1), level2);
    EXPECT_EQ(renderer->sharedMaterial(1)->name(), "DirtLevel2");
    EXPECT_EQ(renderer->sharedMaterial(1)->color(), Color::blue);

    // Without a renderer on its object there is nothing to copy: the count stays 0 and cloneNow()
    // gives null.
    auto* lone = GameObject::create("NoRenderer")->addComponent<MaterialCloner>();
    EXPECT_EQ(lone->cloneCount(), 0);
    EXPECT_EQ(lone->cloneNow(), nullptr);
}

}  // namespace

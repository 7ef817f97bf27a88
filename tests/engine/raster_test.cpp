/*
 * Small scenes of coloured shapes are drawn through a camera into a 64 by 48 picture, and single
 * pixels or counts of matching pixels are then checked. The rasterizer finds the shapes in the
 * scene by itself: a draw is given the camera, the picture and the background colours, never the
 * shapes. Picture and rasterizer are reused by every draw of a test, so a later draw must replace
 * all that an earlier one left. The last test needs no scene and settles the row order of the
 * picture.
 */
#include "engine/raster.h"

#include <gtest/gtest.h>

#include "engine/paint.h"
#include "engine/renderer.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

constexpr int kW = 64;
constexpr int kH = 48;
const Color kSky{0.2f, 0.4f, 0.8f, 1.f};

// Lighting changes how bright a shape comes out, so colours are matched by range. The limit of 30
// on the other two channels keeps out white and the mostly blue sky.
bool reddish(Rgba32 p) { return redOf(p) > 80 && greenOf(p) < 30 && blueOf(p) < 30; }
bool greenish(Rgba32 p) { return greenOf(p) > 80 && redOf(p) < 30 && blueOf(p) < 30; }

class RasterTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = GameObject::create("Camera")->addComponent<Camera>();
        image.resize(kW, kH);
    }
    Renderer* shape(const std::string& name, Vector3 position, Color color, RendererShape kind = RendererShape::Box,
                    Vector3 size = {1, 1, 1}) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(position);
        auto* r = o->addComponent<Renderer>(kind);
        r->setSize(size);
        // One size serves all kinds: {1, 2, 1} also gives a radius of 0.5 and a height of 2.
        r->setRadius(size.x * 0.5f);
        r->setHeight(size.y);
        r->setMaterial(0, Material(name, color));
        return r;
    }
    void draw() { raster.draw(*camera, image, kSky); }
    Rgba32 centre() const { return image.at(kW / 2, kH / 2); }
    int count(bool (*pred)(Rgba32)) const {
        int n = 0;
        for (Rgba32 p : image.pixels()) n += pred(p);
        return n;
    }

    Camera* camera = nullptr;
    RgbaImage image;
    SceneRasterizer raster;
};

TEST_F(RasterTest, EachShapeIsDrawnLitInItsColourWhereItIsAndSkyElsewhere) {
    for (RendererShape kind : {RendererShape::Box, RendererShape::Sphere, RendererShape::Capsule}) {
        SCOPED_TRACE(static_cast<int>(kind));
        GameObject* o = &shape("Red", {0, 0, 5}, Color::red, kind, {1, 2, 1})->gameObject();
        draw();
        EXPECT_TRUE(reddish(centre()));
        EXPECT_EQ(image.at(0, 0), packRgba(kSky));
        EXPECT_GT(raster.trianglesDrawn(), 0);
        // Without this the next kind would share its place with the old red shape, which could
        // pass the checks for it.
        GameObject::destroyImmediate(o);
    }
}

TEST_F(RasterTest, TheNearerShapeHidesTheFartherWhateverTheDrawingOrder) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst);
        GameObject* a = nullptr;
        GameObject* b = nullptr;
        if (nearFirst) {
            a = &shape("Near", {0, 0, 4}, Color::red)->gameObject();
            // The far box's front face spans 3 / 7.5 = 0.4 to each side per unit of depth, the
            // near one's 0.5 / 3.5 = 0.14, so a green rim stays visible around the red.
            b = &shape("Far", {0, 0, 8}, Color::green, RendererShape::Box, {6, 6, 1})->gameObject();
        } else {
            b = &shape("Far", {0, 0, 8}, Color::green, RendererShape::Box, {6, 6, 1})->gameObject();
            a = &shape("Near", {0, 0, 4}, Color::red)->gameObject();
        }
        draw();
        EXPECT_TRUE(reddish(centre()));
        EXPECT_GT(count(greenish), 0);  // the far box shows around the near one
        GameObject::destroyImmediate(a);
        GameObject::destroyImmediate(b);
    }
}

TEST_F(RasterTest, ShapesOutsideTheClipRangeOrDisabledAreNotDrawn) {
    shape("Behind", {0, 0, -5}, Color::red);
    shape("TooFar", {0, 0, 2000}, Color::red);
    shape("Hidden", {0, 0, 5}, Color::red)->setEnabled(false);
    // Enabled and within range, this one must leave the centre as sky because its colour is fully
    // transparent.
    shape("Clear", {0, 0, 6}, Color::clear);
    draw();
    EXPECT_EQ(count(reddish), 0);
    EXPECT_EQ(centre(), packRgba(kSky));
}

TEST_F(RasterTest, AFloorReachingBehindTheCameraIsClippedAtTheNearPlane) {
    camera->transform().setPosition({0, 1, 0});
    // The floor runs from z = -100 to 100 with the camera above its middle, so its large faces
    // have corners both ahead of and behind the eye.
    shape("Floor", {0, 0, 0}, Color::green, RendererShape::Box, {200, 0.1f, 200});
    draw();
    // The lower half shows the floor, the upper half the sky.
    EXPECT_TRUE(greenish(image.at(kW / 2, kH - 2)));
    EXPECT_EQ(image.at(kW / 2, 1), packRgba(kSky));
}

TEST_F(RasterTest, TheGroundPlaneLiesBehindShapesBelowTheHorizon) {
    const Color ground{0.f, 0.5f, 0.f, 1.f};
    shape("Red", {0, 0.5f, 5}, Color::red);
    for (float height : {1.f, -1.f}) {  // from above and from below
        SCOPED_TRACE(height);
        camera->transform().setPosition({0, height, 0});
        raster.draw(*camera, image, kSky, ground);
        // Row 0 is the top of the picture. From above, the ground fills the bottom row; from
        // below, the top one.
        const int groundRow = height > 0 ? kH - 1 : 0, skyRow = height > 0 ? 0 : kH - 1;
        EXPECT_EQ(image.at(2, groundRow), packRgba(ground));
        EXPECT_EQ(image.at(2, skyRow), packRgba(kSky));
    }
    camera->transform().setPosition({0, 1, 0});
    raster.draw(*camera, image, kSky, ground);
    // The box reaches from y = 0 to 1 and the eye is at 1, so three rows below the middle both box
    // and ground lie on the line of sight.
    EXPECT_TRUE(reddish(image.at(kW / 2, kH / 2 + 3)));  // the shape over the ground
    raster.draw(*camera, image, kSky);                   // no ground asked for
    EXPECT_EQ(image.at(2, kH - 1), packRgba(kSky));
}

TEST_F(RasterTest, DirtShowsAsSpotsUntilWipedAndPaintedWoundsShowRed) {
    // A coat with a dirt slot and a wound slot, as animals have.
    Renderer* body = shape("Body", {0, 0, 3}, Color::white, RendererShape::Box, {2, 2, 0.2f});
    body->setMaterialCount(3);
    body->setSharedMaterial(1, std::make_shared<Material>("Dirt", Color::green));
    // The wound's own material is transparent, so the red seen later comes from the painting.
    body->setSharedMaterial(2, std::make_shared<Material>("Wound", Color::clear));
    auto* dirt = body->gameObject().addComponent<PaintableTexture>(1, 8, 8);
    auto* wound = body->gameObject().addComponent<PaintableTexture>(2, 8, 8);
    draw();
    const int spots = count(greenish);
    EXPECT_GT(spots, 20);
    EXPECT_EQ(count(reddish), 0);

    // Painting works in opposite directions here: it takes the dirt away but brings the wound out.
    dirt->paintCells([](float, float) { return true; }, 1.f);  // washed everywhere
    wound->paintCells([](float, float) { return true; }, 1.f);
    draw();
    EXPECT_EQ(count(greenish), 0);
    EXPECT_TRUE(reddish(centre()));
}

TEST_F(RasterTest, ALayerWithItsOwnTextureShowsOnlyWhereUnpainted) {
    // A cage's dirt: a thin layer over a floor, cleaned by painting.
    shape("Floor", {0, -0.5f, 3}, Color::red, RendererShape::Box, {3, 0.1f, 3});
    // The floor's top is at -0.5 + 0.05 = -0.45, just where the layer's underside lies; the
    // layer's top is 0.02 higher and hides the floor wherever it is drawn.
    Renderer* layer = shape("Dirt", {0, -0.44f, 3}, Color::green, RendererShape::Box, {3, 0.02f, 3});
    auto* texture = layer->gameObject().addComponent<PaintableTexture>(0, 4, 4);
    camera->transform().setPosition({0, 3, 3});
    camera->transform().setEulerAngles({90, 0, 0});
    draw();
    EXPECT_GT(count(greenish), 0);
    EXPECT_GT(count(reddish), 0);  // the floor shows between the spots
    texture->paintCells([](float, float) { return true; }, 1.f);
    draw();
    EXPECT_EQ(count(greenish), 0);
}

TEST(RgbaImageTest, ScreenRowsCountFromTheBottomAndTheTextureKeepsThePicture) {
    RgbaImage img(3, 2);
    img.set(0, 0, makeRgba(255, 0, 0));  // top-left
    img.set(2, 1, makeRgba(0, 0, 255));  // bottom-right
    // Screen rows run upwards: with a height of 2, picture row 0 is screen row 1.
    EXPECT_EQ(img.atScreen(0, 1), makeRgba(255, 0, 0));
    EXPECT_EQ(img.atScreen(2, 0), makeRgba(0, 0, 255));
    // Reading outside the picture gives 0.
    EXPECT_EQ(img.at(5, 5), 0u);
    const Texture2D t = img.toTexture();
    EXPECT_EQ(t.getPixel32(0, 1), (Rgb8{255, 0, 0}));
    EXPECT_EQ(t.getPixel32(2, 0), (Rgb8{0, 0, 255}));
}

}  // namespace

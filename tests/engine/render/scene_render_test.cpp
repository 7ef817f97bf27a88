#include "engine/render/gl_gpu.h"
#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/core/screen.h"
#include "engine/render/paint.h"
#include "engine/render/renderer.h"
#include "tests/engine/render/view_fixture.h"

using namespace engine;

namespace {

constexpr int kW = 64;
constexpr int kH = 48;
const Color kSky{0.2f, 0.4f, 0.8f, 1.f};

bool reddish(Rgba32 p) { return redOf(p) > 80 && greenOf(p) < 30 && blueOf(p) < 30; }
bool greenish(Rgba32 p) { return greenOf(p) > 80 && redOf(p) < 30 && blueOf(p) < 30; }

// The 3D view drawn into a small off-screen target and read back.
class SceneRenderTest : public enginetest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        if (!renderer.available()) GTEST_SKIP() << "no OpenGL: " << renderer.unavailableReason();
        image.resize(kW, kH);
        savedGround = renderer.ground;
        savedLevels = renderer.meshLevels();
    }
    void TearDown() override {
        renderer.ground = savedGround;
        renderer.setMeshLevels(savedLevels);
        ViewTest::TearDown();
    }
    // Draws the camera's view, with the ground plane in `ground` unless it is transparent.
    void draw(Color ground = Color::clear) {
        renderer.ground = ground;
        const Texture2D t = renderer.renderView(*camera, kW, kH, kSky, ground.a > 0.f);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Rgb8 p = t.getPixel32(x, kH - 1 - y);
                image.set(x, y, makeRgba(p.r, p.g, p.b));
            }
    }
    static bool isSky(Rgba32 p) {
        const Rgba32 sky = packRgba(kSky);
        return std::abs(redOf(p) - redOf(sky)) <= 2 && std::abs(greenOf(p) - greenOf(sky)) <= 2 &&
               std::abs(blueOf(p) - blueOf(sky)) <= 2;
    }
    static int brightness(Rgba32 p) { return redOf(p) + greenOf(p) + blueOf(p); }
    Rgba32 centre() const { return image.at(kW / 2, kH / 2); }
    int count(bool (*pred)(Rgba32)) const {
        int n = 0;
        for (Rgba32 p : image.pixels()) n += pred(p);
        return n;
    }

    RgbaImage image;
    GlRenderer& renderer = GlRenderer::shared();
    Color savedGround;
    bool savedLevels = true;
};

TEST_F(SceneRenderTest, EachShapeIsDrawnLitInItsColourWhereItIsAndSkyElsewhere) {
    for (RendererShape kind : {RendererShape::Box, RendererShape::Sphere, RendererShape::Capsule}) {
        SCOPED_TRACE(static_cast<int>(kind));
        GameObject* o = &shape("Red", {0, 0, 5}, Color::red, kind, {1, 2, 1})->gameObject();
        draw();
        EXPECT_TRUE(reddish(centre()));
        EXPECT_TRUE(isSky(image.at(0, 0)));
        EXPECT_EQ(renderer.meshesDrawn(), 1);
        GameObject::destroyImmediate(o);
    }
}

TEST_F(SceneRenderTest, TheNearerShapeHidesTheFartherWhateverTheDrawingOrder) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst);
        GameObject* a = nullptr;
        GameObject* b = nullptr;
        if (nearFirst) {
            a = &shape("Near", {0, 0, 4}, Color::red)->gameObject();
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

TEST_F(SceneRenderTest, ShapesOutsideTheClipRangeOrDisabledAreNotDrawn) {
    shape("Behind", {0, 0, -5}, Color::red);
    shape("TooFar", {0, 0, 2000}, Color::red);
    shape("Hidden", {0, 0, 5}, Color::red)->setEnabled(false);
    shape("Clear", {0, 0, 6}, Color::clear);
    draw();
    EXPECT_EQ(count(reddish), 0);
    EXPECT_TRUE(isSky(centre()));
}

TEST_F(SceneRenderTest, AFloorReachingBehindTheCameraIsClippedAtTheNearPlane) {
    camera->transform().setPosition({0, 1, 0});
    shape("Floor", {0, 0, 0}, Color::green, RendererShape::Box, {200, 0.1f, 200});
    draw();
    // The lower half shows the floor, the upper half the sky.
    EXPECT_TRUE(greenish(image.at(kW / 2, kH - 2)));
    EXPECT_TRUE(isSky(image.at(kW / 2, 1)));
}

TEST_F(SceneRenderTest, TheGroundPlaneLiesBehindShapesBelowTheHorizon) {
    const Color ground{0.f, 0.8f, 0.f, 1.f};
    shape("Red", {0, 0.5f, 5}, Color::red);
    for (float height : {1.f, -1.f}) {  // from above and from below
        SCOPED_TRACE(height);
        camera->transform().setPosition({0, height, 0});
        draw(ground);
        const int groundRow = height > 0 ? kH - 1 : 0, skyRow = height > 0 ? 0 : kH - 1;
        EXPECT_TRUE(greenish(image.at(2, groundRow)));  // lit, in the ground's colour
        EXPECT_TRUE(isSky(image.at(2, skyRow)));
    }
    camera->transform().setPosition({0, 1, 0});
    draw(ground);
    EXPECT_TRUE(reddish(image.at(kW / 2, kH / 2 + 3)));  // the shape over the ground
    draw();                                              // no ground asked for
    EXPECT_TRUE(isSky(image.at(2, kH - 1)));
}

TEST_F(SceneRenderTest, DirtShowsAsSpotsUntilWipedAndPaintedWoundsShowRed) {
    // A coat with a dirt slot and a wound slot, as animals have.
    Renderer* body = shape("Body", {0, 0, 3}, Color::white, RendererShape::Box, {2, 2, 0.2f});
    body->setMaterialCount(3);
    body->setSharedMaterial(1, std::make_shared<Material>("Dirt", Color::green));
    body->setSharedMaterial(2, std::make_shared<Material>("Wound", Color::clear));
    auto* dirt = body->gameObject().addComponent<PaintableTexture>(1, 8, 8);
    auto* wound = body->gameObject().addComponent<PaintableTexture>(2, 8, 8);
    draw();
    // Spots of dirt: green over the white coat.
    const int spots = count([](Rgba32 p) { return greenOf(p) > redOf(p) + 60 && greenOf(p) > blueOf(p) + 60; });
    EXPECT_GT(spots, 20);
    EXPECT_EQ(count(reddish), 0);

    dirt->paintCells([](float, float) { return true; }, 1.f);  // washed everywhere
    wound->paintCells([](float, float) { return true; }, 1.f);
    draw();
    EXPECT_EQ(count(greenish), 0);
    EXPECT_TRUE(reddish(centre()));

    // A bandage over the wound: the painted slot shows the colour it names instead.
    body->sharedMaterial(2)->setColor(kPaintColorProperty, Color::blue);
    draw();
    EXPECT_FALSE(reddish(centre()));
    EXPECT_GT(blueOf(centre()), redOf(centre()) + 60);
}

TEST_F(SceneRenderTest, ALayerWithItsOwnTextureShowsOnlyWhereUnpainted) {
    // A cage's dirt: a thin layer over a floor, cleaned by painting.
    shape("Floor", {0, -0.5f, 3}, Color::red, RendererShape::Box, {3, 0.1f, 3});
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

// Light and shade: the sun lights a ball from above, so its top is brighter than
// its bottom, and its shadow darkens the ground beneath it.
TEST_F(SceneRenderTest, TheSunShadesABallAndItsShadowDarkensTheGroundUnderIt) {
    camera->setTargetSize(kW, kH);  // screen points of the view's own size
    camera->transform().setPosition({0, 3, -6});
    camera->transform().setEulerAngles({25, 0, 0});
    Renderer* ball = shape("Ball", {0, 1, 0}, Color::white, RendererShape::Sphere, {1.4f, 1.4f, 1.4f});
    const Color ground{0.6f, 0.6f, 0.6f, 1.f};
    draw(ground);
    const Vector3 top = camera->worldToScreenPoint({0, 1.6f, -0.2f});
    const Vector3 bottom = camera->worldToScreenPoint({0, 0.45f, -0.3f});
    const auto pixel = [this](Vector3 p) { return image.atScreen(static_cast<int>(p.x), static_cast<int>(p.y)); };
    EXPECT_GT(brightness(pixel(top)), brightness(pixel(bottom)) + 40);

    // Seen from above: the sun stands up and towards -x, -z, so the shadow falls
    // on the ground towards +x, +z, clear of the ball.
    ball->transform().setPosition({0, 2, 0});
    camera->transform().setPosition({0, 9, 0});
    camera->transform().setEulerAngles({90, 0, 0});
    draw(ground);
    const Vector3 shadowed = camera->worldToScreenPoint({0.82f, 0.f, 0.94f});
    const Vector3 open = camera->worldToScreenPoint({-1.5f, 0.f, -1.5f});
    const int inShadow = brightness(pixel(shadowed)), inSun = brightness(pixel(open));
    EXPECT_LT(inShadow, inSun - 60);
    ball->setEnabled(false);
    draw(ground);
    EXPECT_NEAR(brightness(pixel(shadowed)), inSun, 6) << "no ball, no shadow";
}

// 4x multisampling: a slanted edge between a dark box and the sky passes through
// pixels that mix the two.
TEST_F(SceneRenderTest, MultisampledEdgesBlendTheColoursOnEitherSide) {
    Renderer* box = shape("Box", {0, 0, 6}, Color::black, RendererShape::Box, {3, 3, 0.1f});
    box->transform().setEulerAngles({0, 0, 17});
    draw();
    int between = 0;
    for (Rgba32 p : image.pixels()) {
        const int b = blueOf(p);
        between += b > 20 && b < blueOf(packRgba(kSky)) - 20;
    }
    EXPECT_GT(between, 10);
}

// A texture on the material shows across the mesh by its UVs, the first row at the bottom.
TEST_F(SceneRenderTest, AMaterialsTextureIsDrawnByTheMeshsCoordinates) {
    auto texture = std::make_shared<Texture2D>(8, 8, Color::green);
    for (int y = 4; y < 8; ++y)
        for (int x = 0; x < 8; ++x) texture->setPixel(x, y, Color::red);  // the upper half
    Renderer* box = shape("Box", {0, 0, 3}, Color::white, RendererShape::Box, {2, 2, 0.1f});
    box->material(0)->setTexture(texture);
    draw();
    EXPECT_TRUE(reddish(image.at(kW / 2, kH / 2 - 5)));
    EXPECT_TRUE(greenish(image.at(kW / 2, kH / 2 + 5)));
}

// A coat's pattern layer lays its colour over part of the surface.
TEST_F(SceneRenderTest, APatternLayerMarksPartOfTheCoat) {
    Renderer* body = shape("Body", {0, 0, 3}, Color::white, RendererShape::Box, {2, 2, 0.1f});
    draw();
    const int plain = count([](Rgba32 p) { return brightness(p) < 200; });
    for (float kind : {1.f, 2.f, 3.f}) {
        SCOPED_TRACE(kind);
        body->material(0)->setFloat(kPatternProperty, kind);
        body->material(0)->setColor(kPatternColorProperty, Color::black);
        body->material(0)->setFloat(kPatternScaleProperty, 0.5f);
        draw();
        const int marked = count([](Rgba32 p) { return brightness(p) < 200; });
        EXPECT_GT(marked, plain + 30);
        EXPECT_TRUE(count([](Rgba32 p) { return brightness(p) > 400; }) > 30) << "and not everywhere";
    }
}


TEST(RgbaImageTest, ScreenRowsCountFromTheBottomAndTheTextureKeepsThePicture) {
    RgbaImage img(3, 2);
    img.set(0, 0, makeRgba(255, 0, 0));  // top-left
    img.set(2, 1, makeRgba(0, 0, 255));  // bottom-right
    EXPECT_EQ(img.atScreen(0, 1), makeRgba(255, 0, 0));
    EXPECT_EQ(img.atScreen(2, 0), makeRgba(0, 0, 255));
    EXPECT_EQ(img.at(5, 5), 0u);
    const Texture2D t = img.toTexture();
    EXPECT_EQ(t.getPixel32(0, 1), (Rgb8{255, 0, 0}));
    EXPECT_EQ(t.getPixel32(2, 0), (Rgb8{0, 0, 255}));
}

}  // namespace

// Only what the camera sees is drawn, but a mesh out of sight still casts its shadow where it falls into
// sight; one whose shadow stays out of sight changes nothing. Seen from above over a floor, with a ball
// behind the camera (above it) or far beside the view.
TEST_F(SceneRenderTest, AMeshOutOfSightIsNotDrawnButItsShadowIsWhereItFallsInSight) {
    camera->setTargetSize(kW, kH);
    camera->transform().setPosition({0, 9, 0});
    camera->transform().setEulerAngles({90, 0, 0});
    shape("Floor", {0, -0.05f, 0}, Color{0.7f, 0.7f, 0.7f, 1.f}, RendererShape::Box, {12, 0.1f, 12});
    struct Case {
        const char* name;
        Vector3 ball;
        bool shadowInSight;
        Vector3 shadow;  // where its shadow falls on the floor (the sun stands up and towards -x, -z)
    };
    const Case cases[] = {
        {"above the camera", {0, 9.5f, 0}, true, {3.9f, 0.f, 4.5f}},
        {"far beside the view", {-30, 1, 0}, false, {}},
    };
    draw();
    const RgbaImage without = image;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Renderer* ball = shape("Ball", c.ball, Color::white, RendererShape::Sphere, {1.4f, 1.4f, 1.4f});
        draw();
        EXPECT_EQ(renderer.meshesDrawn(), 1) << "only the floor is in sight";
        if (c.shadowInSight) {
            EXPECT_EQ(renderer.shadowCastersDrawn(), 2);
            const Vector3 p = camera->worldToScreenPoint(c.shadow);
            const Vector3 open = camera->worldToScreenPoint({-3, 0, -3});
            const int shaded = brightness(image.atScreen(static_cast<int>(p.x), static_cast<int>(p.y)));
            EXPECT_LT(shaded, brightness(image.atScreen(static_cast<int>(open.x), static_cast<int>(open.y))) - 40);
        } else {
            EXPECT_EQ(renderer.shadowCastersDrawn(), 1);
            EXPECT_TRUE(image.pixels() == without.pixels()) << "a shadow out of sight changes no pixel";
        }
        GameObject::destroyImmediate(&ball->gameObject());
    }
}

// A ball far away is drawn with a coarser level of its triangles once the levels are made (some frames
// after its first), a near one whole; the picture stays the same but for a few pixels at the far ball's
// rim.
TEST_F(SceneRenderTest, FarMeshesAreDrawnWithFewerTrianglesAndLookTheSame) {
    constexpr int w = 256, h = 192;
    Screen::setSize(w, h);
    renderer.ground = Color{0.5f, 0.6f, 0.4f, 1.f};
    camera->transform().setPosition({0, 1.5f, 0});
    shape("Near", {-1, 1.2f, 4}, Color::white, RendererShape::Sphere, {1.4f, 1.4f, 1.4f});
    shape("Far", {6, 1.2f, 40}, Color{0.9f, 0.4f, 0.3f, 1.f}, RendererShape::Sphere, {1.4f, 1.4f, 1.4f});
    renderer.setMeshLevels(false);
    const RgbaImage whole = renderer.render();
    const std::uint64_t wholeTriangles = renderer.trianglesDrawn();
    renderer.setMeshLevels(true);
    for (std::uint64_t i = 0; i <= gl::kLevelFrames; ++i) renderer.render();
    const RgbaImage& levels = renderer.render();
    EXPECT_LT(renderer.trianglesDrawn(), wholeTriangles);
    int differ = 0;
    for (std::size_t i = 0; i < whole.pixels().size(); ++i)
        differ += std::abs(brightness(whole.pixels()[i]) - brightness(levels.pixels()[i])) > 24;
    EXPECT_LT(differ, w * h / 200) << "pixels that changed";
    Screen::reset();
}

// Frames keep the shadows of what has stood still and draw only what moves into the shadow map again:
// after each change, and once things have settled, a frame is the one a renderer that draws every
// shadow afresh makes, and a settled frame sends fewer triangles.
TEST_F(SceneRenderTest, FramesThatKeepTheShadowsOfWhatStandsStillShowWhatAFreshRendererShows) {
    Screen::setSize(kW, kH);
    renderer.render();  // a frame without meshes: what earlier frames drew is forgotten
    camera->transform().setPosition({0, 9, 0});
    camera->transform().setEulerAngles({90, 0, 0});
    const Color ground{0.6f, 0.6f, 0.6f, 1.f};
    renderer.ground = ground;
    shape("Floor", {0, -0.05f, 0}, Color{0.7f, 0.7f, 0.7f, 1.f}, RendererShape::Box, {8, 0.1f, 8});
    Renderer* still = shape("Still", {-1.5f, 1.5f, -1}, Color::white, RendererShape::Sphere, {1.2f, 1.2f, 1.2f});
    Renderer* moving = shape("Moving", {1.5f, 1.5f, 1}, Color::white, RendererShape::Capsule, {0.8f, 2.f, 0.8f});
    GlRenderer fresh;  // it draws a frame a step, too few to keep any shadow
    ASSERT_TRUE(fresh.available());
    // Both draw every mesh whole: the one that draws more frames would get the meshes' levels first.
    renderer.setMeshLevels(false);
    fresh.setMeshLevels(false);
    fresh.ground = ground;
    fresh.sky = renderer.sky;
    fresh.setFrameSamples(renderer.frameSamples());

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"as set up", [] {}},
        {"one moved", [&] { moving->transform().setPosition({0.5f, 1.5f, 2}); }},
        {"one turned", [&] { moving->transform().setEulerAngles({0, 0, 60}); }},
        {"a still one switched off", [&] { still->setEnabled(false); }},
        {"a still one back", [&] { still->setEnabled(true); }},
        {"the camera moved", [&] { camera->transform().setPosition({1, 8, 0.5f}); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const RgbaImage first = renderer.render();
        EXPECT_TRUE(first.pixels() == fresh.render().pixels()) << "the frame after the change";
        for (int i = 0; i < 40; ++i) renderer.render();
        EXPECT_TRUE(renderer.frame().pixels() == first.pixels()) << "the settled frame";
        EXPECT_LT(renderer.trianglesDrawn(), fresh.trianglesDrawn()) << "a settled frame sends no kept shadow";
        EXPECT_EQ(renderer.shadowCastersDrawn(), fresh.shadowCastersDrawn());
    }
    Screen::reset();
}

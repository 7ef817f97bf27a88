#include "engine/render/gl_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/gl_ui_atlas.h"

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui_test_fixture.h"

using namespace engine;

namespace {

// A 192 x 108 screen: one canvas unit is a tenth of a pixel.
class GlRendererTest : public enginetest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!renderer.available()) GTEST_SKIP() << "no OpenGL: " << renderer.unavailableReason();
        Screen::setSize(192, 108);
        savedSky = renderer.sky;
        savedGround = renderer.ground;
        renderer.sky = {0, 0, 0, 1};
        renderer.ground = Color::clear;
        ASSERT_TRUE(renderer.loadSprites(R"({"default": {"shape": "rect", "fill": "#FFFFFF"},
            "sprites": {"Round": {"shape": "circle", "fill": "#FFFFFF"}}})"));
        canvas = makeCanvas("Canvas");
    }
    // The frame's pixel at screen point (x, y), lower-left origin.
    Rgba32 at(int x, int y) { return renderer.frame().atScreen(x, y); }
    const RgbaImage& render() { return renderer.render(); }
    // Screen pixels inside the canvas rectangle r (canvas units) that are not black.
    int lit(Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.y / 10); y < static_cast<int>((r.y + r.height) / 10); ++y)
            for (int x = static_cast<int>(r.x / 10); x < static_cast<int>((r.x + r.width) / 10); ++x)
                n += (at(x, y) & 0xFFFFFFu) != 0;
        return n;
    }
    Image* colouredImage(GameObject* parent, const std::string& name, Rect r, Color c) {
        Image* img = makeImage(parent, name, r);
        img->setColor(c);
        return img;
    }

    void TearDown() override {
        renderer.sky = savedSky;
        renderer.ground = savedGround;
        UiTest::TearDown();
    }

    // One context for every test of the run.
    GlRenderer& renderer = GlRenderer::shared();
    Color savedSky, savedGround;
    GameObject* canvas = nullptr;
};

TEST_F(GlRendererTest, TheFrameIsTheScreenSizeAndFollowsIt) {
    EXPECT_EQ(render().width(), 192);
    EXPECT_EQ(renderer.frame().height(), 108);
    Screen::setSize(50, 90);
    EXPECT_EQ(render().width(), 50);
    EXPECT_EQ(renderer.frame().height(), 90);
}

TEST_F(GlRendererTest, ImagesAreDrawnInTheirRectangleAndColourInCanvasOrder) {
    colouredImage(canvas, "Red", {100, 100, 400, 300}, Color::red);
    GameObject* top = makeCanvas("Top", 5);
    colouredImage(top, "Green", {300, 100, 400, 300}, Color::green);
    GameObject* hidden = makeRect(canvas, "Hidden", {1000, 500, 200, 200});
    colouredImage(hidden, "Blue", {0, 0, 200, 200}, Color::blue);
    hidden->setActive(false);
    render();
    EXPECT_EQ(at(15, 20), makeRgba(255, 0, 0));  // red alone
    EXPECT_EQ(at(45, 20), makeRgba(0, 255, 0));  // the higher canvas on top
    EXPECT_EQ(at(5, 5), makeRgba(0, 0, 0));      // outside: sky
    EXPECT_EQ(lit({1000, 500, 200, 200}), 0);    // inactive: not drawn
    EXPECT_GT(renderer.graphicsDrawn(), 1);
}

// A rendered picture shows instead of the sprite, bottom row at the bottom, and
// nothing shows once its owner lets it go.
TEST_F(GlRendererTest, ATextureShowsWhileItsOwnerKeepsIt) {
    auto texture = std::make_shared<Texture2D>(2, 2, Color::blue);
    texture->setPixel(0, 0, Color::red);  // lower left
    Image* img = colouredImage(canvas, "Picture", {100, 100, 400, 400}, Color::white);
    img->setSpriteName("Round");
    img->setTexture(texture);
    render();
    EXPECT_EQ(at(12, 12), makeRgba(255, 0, 0));
    EXPECT_EQ(at(48, 48), makeRgba(0, 0, 255));
    EXPECT_EQ(at(12, 48), makeRgba(0, 0, 255));

    texture.reset();
    EXPECT_EQ(img->texture(), nullptr);
    render();
    EXPECT_EQ(at(12, 12), makeRgba(0, 0, 0));  // the round sprite leaves its corner empty
    EXPECT_EQ(at(30, 30), makeRgba(255, 255, 255));
}

TEST_F(GlRendererTest, AlphaFillMaskAndUnusableControlsChangeWhatIsDrawn) {
    // Canvas group alpha halves the colour over black.
    GameObject* faded = makeRect(canvas, "Faded", {0, 0, 300, 300});
    faded->addComponent<CanvasGroup>()->setAlpha(0.5f);
    colouredImage(faded, "White", {0, 0, 300, 300}, Color::white);
    // So does the colour's own alpha, once.
    colouredImage(canvas, "HalfWhite", {0, 700, 300, 300}, Color{1, 1, 1, 0.5f});
    // Half of a horizontal fill from the left.
    Image* fill = colouredImage(canvas, "Fill", {400, 0, 400, 200}, Color::white);
    fill->setImageType(ImageType::Filled);
    fill->setFillMethod(FillMethod::Horizontal);
    fill->setFillAmount(0.5f);
    // A mask clips a child that reaches outside it.
    GameObject* masked = makeRect(canvas, "Mask", {1000, 0, 200, 200});
    masked->addComponent<RectMask>();
    colouredImage(masked, "Wide", {-500, 0, 1200, 200}, Color::white);
    // A button that cannot be pressed is dimmed.
    Button* off = makeButton(canvas, "Off", {1400, 0, 200, 200});
    off->setInteractable(false);
    render();
    // Blended in linear light: half of white over black is 0.5, which sRGB stores as 188.
    EXPECT_NEAR(redOf(at(15, 15)), 188, 2);
    EXPECT_NEAR(redOf(at(15, 85)), 188, 2);
    EXPECT_GT(lit({400, 0, 190, 200}), 0);
    EXPECT_EQ(lit({610, 0, 190, 200}), 0);
    EXPECT_EQ(lit({1000, 0, 200, 200}), 20 * 20);
    EXPECT_EQ(lit({600, 0, 390, 200}) - lit({600, 0, 190, 200}), 0);  // nothing left of the mask
    EXPECT_GT(redOf(at(150, 10)), 0);
    EXPECT_LT(redOf(at(150, 10)), 200);
}

TEST_F(GlRendererTest, SpritesKeepTheirShapeAndAspect) {
    Image* round = colouredImage(canvas, "Round", {0, 0, 400, 200}, Color::white);
    round->setSpriteName("Round");
    round->setPreserveAspect(true);
    render();
    EXPECT_NE(at(20, 10), 0xFF000000u);  // the middle of the circle
    EXPECT_EQ(at(1, 10), makeRgba(0, 0, 0));   // kept round: the sides stay empty
    EXPECT_EQ(at(12, 1), makeRgba(0, 0, 0));   // the square's corner is outside the circle
}

TEST_F(GlRendererTest, TextsAreDrawnInsideTheirRectangleByAlignment) {
    if (renderer.fonts().faceCount() == 0) GTEST_SKIP() << "no fonts installed";
    struct Case {
        TextAlignment alignment;
        bool left;
    } cases[] = {{TextAlignment::Left, true}, {TextAlignment::Right, false}};
    for (const auto& c : cases) {
        GameObject* o = makeRect(canvas, "Text", {0, 0, 1920, 300});
        auto* text = o->addComponent<TextLabel>();
        text->setText("Hi");
        text->setFontSize(200);
        text->setColor(Color::red);
        text->setAlignment(c.alignment);
        render();
        EXPECT_EQ(lit({0, 0, 960, 300}) > 0, c.left);
        EXPECT_EQ(lit({960, 0, 960, 300}) > 0, !c.left);
        EXPECT_EQ(lit({0, 300, 1920, 780}), 0);  // nothing above the rectangle
        GameObject::destroyImmediate(o);
    }
}

TEST_F(GlRendererTest, ALongTextShrinksToFitItsRectangle) {
    if (renderer.fonts().faceCount() == 0) GTEST_SKIP() << "no fonts installed";
    GameObject* o = makeRect(canvas, "Text", {200, 400, 1000, 300});
    auto* text = o->addComponent<TextLabel>();
    text->setText("A rather long sentence for a small box");
    text->setFontSize(200);
    text->setAlignment(TextAlignment::Center);
    render();
    EXPECT_GT(lit({200, 400, 1000, 300}), 0);
    EXPECT_EQ(lit({0, 0, 1920, 380}) + lit({0, 720, 1920, 360}), 0);
}

// Light text is drawn with its shadow and outline baked into one picture a glyph while it is opaque, and
// layer by layer (a quad for each) while it fades. The two must look alike: the same outline, under every
// glyph's face, at sizes whose outline is a whole pixel wide and sizes whose outline falls between pixels.
TEST_F(GlRendererTest, AnOpaqueLightTextLooksLikeItsLayersDrawnOneByOne) {
    if (renderer.fonts().faceCount() == 0) GTEST_SKIP() << "no fonts installed";
    const Color card{0.85f, 0.8f, 0.7f, 1.f};
    colouredImage(canvas, "Card", {0, 0, 1920, 1080}, card);
    for (const int size : {140, 240, 360, 520}) {
        SCOPED_TRACE(size);
        GameObject* o = makeRect(canvas, "Text", {40, 100, 1840, 880});
        auto* text = o->addComponent<TextLabel>();
        text->setText("Wij 42% fly");
        text->setFontSize(static_cast<float>(size));
        text->setAlignment(TextAlignment::Center);
        text->setColor(Color::white);
        const RgbaImage baked = render();
        text->setColor(Color{1.f, 1.f, 1.f, gl::kOpaqueText - 0.0005f});
        const RgbaImage layered = render();
        int darker = 0, apart = 0, worst = 0;
        for (int y = 0; y < baked.height(); ++y)
            for (int x = 0; x < baked.width(); ++x) {
                const Rgba32 a = baked.row(y)[x], b = layered.row(y)[x];
                const int d = std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)), std::abs(blueOf(a) - blueOf(b))});
                worst = std::max(worst, d);
                apart += d > 3;
                darker += redOf(a) < 120;  // the outline shows, dark on the light card
            }
        EXPECT_GT(darker, 10);
        EXPECT_LE(worst, 24) << "a pixel at a glyph's edge may differ a little, none by much";
        EXPECT_LE(apart, darker / 20 + 2) << "the layers must lie where their quads lay them";
        GameObject::destroyImmediate(o);
    }
}

TEST_F(GlRendererTest, TheCameraWithTheHighestDepthDrawsTheScene) {
    auto* low = GameObject::create("Low")->addComponent<Camera>();
    auto* high = GameObject::create("High")->addComponent<Camera>();
    high->setDepth(2);
    auto* portrait = GameObject::create("Portrait")->addComponent<Camera>();
    portrait->setDepth(5);
    portrait->setTargetSize(64, 64);
    high->transform().setEulerAngles({0, 180, 0});  // looks back, at the green box
    GameObject* red = GameObject::create("Red");
    red->transform().setPosition({0, 0, 5});
    red->addComponent<Renderer>()->setMaterial(0, Material("Red", Color::red));
    GameObject* green = GameObject::create("Green");
    green->transform().setPosition({0, 0, -5});
    green->addComponent<Renderer>()->setMaterial(0, Material("Green", Color::green));
    render();
    EXPECT_EQ(renderer.lastCamera(), high);
    EXPECT_GT(greenOf(at(96, 54)), 60);
    EXPECT_EQ(redOf(at(96, 54)), 0);
    (void)low;
}

// A GPU draws frames with four samples a pixel, a software renderer with one: both
// must give the frame the same colours, resolved into the picture the interface
// is blended over.
TEST_F(GlRendererTest, FramesOfOneAndOfFourSamplesShowTheSameColours) {
    const int chosen = renderer.frameSamples();
    renderer.sky = {0.2f, 0.4f, 0.8f, 1};
    GameObject::create("Eye")->addComponent<Camera>();
    GameObject* box = GameObject::create("Box");
    box->transform().setPosition({0, 0, 5});
    box->addComponent<Renderer>()->setMaterial(0, Material("Box", Color::red));
    colouredImage(canvas, "Veil", {0, 0, 300, 300}, Color{1, 1, 1, 0.5f});
    const Rgba32 sky = packRgba(renderer.sky);
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    for (int samples : {1, 4}) {
        SCOPED_TRACE(samples);
        renderer.setFrameSamples(samples);
        render();
        const Rgba32 open = at(180, 100);  // the sky as it is
        EXPECT_TRUE(near(redOf(open), redOf(sky)) && near(greenOf(open), greenOf(sky)) && near(blueOf(open), blueOf(sky)));
        EXPECT_GT(redOf(at(96, 54)), 60);                  // the lit box
        EXPECT_LT(greenOf(at(96, 54)), 30);
        // Half white over the sky, blended in linear light.
        const Rgba32 veiled = at(10, 10);
        EXPECT_GT(blueOf(veiled), blueOf(sky));
        EXPECT_GT(redOf(veiled), 150);
    }
    renderer.setFrameSamples(chosen);
}

}  // namespace


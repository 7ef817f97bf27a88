#include "engine/render/render_texture.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

#include <cmath>
#include <cstdlib>
#include "tests/engine/render/view_fixture.h"

using namespace engine;

namespace {

constexpr int kW = 40;
constexpr int kH = 30;
const Rgb8 kSky = Rgb8::fromColor(kDefaultSkyColor);
const Rgb8 kRed{255, 0, 0};
const Rgb8 kGreen{0, 255, 0};

class RenderTextureTest : public enginetest::ViewTest {
protected:
    Texture2D render() const { return renderCamera(*camera, kW, kH); }
    static Rgb8 centre(const Texture2D& t) { return t.getPixel32(kW / 2, kH / 2); }
    // True when a pixel shows `colour`: the sky as it is (within rounding), a
    // shape's colour lit by the sun and sky (the same hue, darker or lighter),
    // not a blend of the two along an edge.
    static bool shows(Rgb8 p, Rgb8 colour) {
        if (colour == kSky) return std::abs(p.r - kSky.r) <= 2 && std::abs(p.g - kSky.g) <= 2 && std::abs(p.b - kSky.b) <= 2;
        const auto on = [](std::uint8_t v, std::uint8_t want) { return want > 0 ? v > 60 : v < 40; };
        return on(p.r, colour.r) && on(p.g, colour.g) && on(p.b, colour.b);
    }
    static int count(const Texture2D& t, Rgb8 colour) {
        int n = 0;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) n += shows(t.getPixel32(x, y), colour);
        return n;
    }
    static void expectCornersSky(const Texture2D& t) {
        for (auto [x, y] : {std::pair{0, 0}, std::pair{kW - 1, 0}, std::pair{0, kH - 1}, std::pair{kW - 1, kH - 1}})
            EXPECT_TRUE(shows(t.getPixel32(x, y), kSky)) << "corner " << x << "," << y;
    }
    // True when the ray through viewport point (u, v) meets a drawn renderer between the clip planes.
    static bool rayHits(const Camera& camera, float u, float v, float aspect) {
        const Transform& t = camera.transform();
        const float halfH = camera.orthographic() ? camera.orthographicSize()
                                                  : std::tan(camera.fieldOfView() * 0.5f * 3.14159265f / 180.f);
        const float x = (u - 0.5f) * 2.f * halfH * aspect, y = (v - 0.5f) * 2.f * halfH;
        const Ray ray = camera.orthographic() ? Ray{t.position() + t.rotation() * Vector3{x, y, 0}, t.forward()}
                                              : Ray{t.position(), (t.rotation() * Vector3{x, y, 1}).normalized()};
        for (const Renderer* r : SceneManager::findObjectsOfType<Renderer>()) {
            if (!r->isActiveAndEnabled()) continue;
            const auto d = r->rayDistance(ray);
            if (!d) continue;
            // The depth of the entry point, or of the exit when the ray starts inside (cut by the near plane).
            const float z = Vector3::dot(ray.getPoint(*d) - t.position(), t.forward());
            if (z >= camera.nearClipPlane() && z <= camera.farClipPlane()) return true;
        }
        return false;
    }
};

TEST_F(RenderTextureTest, EmptySceneIsSkyEverywhere) {
    const Texture2D t = render();
    ASSERT_EQ(t.width(), kW);
    ASSERT_EQ(t.height(), kH);
    EXPECT_EQ(count(t, kSky), kW * kH);
    const Texture2D custom = renderCamera(*camera, 3, 2, Color::black);
    EXPECT_EQ(count(custom, {0, 0, 0}), 6) << "the given sky colour clears the view";
}

TEST_F(RenderTextureTest, BoxInFrontFillsTheCentreOnlyWhileInView) {
    Renderer* box = shape("Box", {0, 0, 5}, Color::red);
    Texture2D t = render();
    EXPECT_TRUE(shows(centre(t), kRed));
    expectCornersSky(t);
    const int covered = count(t, kRed);
    // Only sky and the box, with blends of the two along the box's outline (multisampled edges).
    EXPECT_GE(covered + count(t, kSky), kW * kH - 4 * 8);
    // A unit box 5 units away under a 60 degree view spans about 1/5.8 of the height.
    EXPECT_NEAR(covered, (kH / 5.77) * (kH / 5.77), covered * 0.5);

    box->transform().setPosition({0, 0, 2.5f});
    EXPECT_GT(count(render(), kRed), covered * 3) << "nearer is larger";

    struct Case {
        const char* what;
        Vector3 position;
    } hidden[] = {
        {"behind the camera", {0, 0, -5}},
        {"far to the right", {50, 0, 5}},
        {"above the view", {0, 40, 5}},
        {"beyond the far plane", {0, 0, 2000}},
        {"nearer than the near plane", {0, 0, 0.1f}},
    };
    for (const Case& c : hidden) {
        box->setSize({0.1f, 0.1f, 0.1f});
        box->transform().setPosition(c.position);
        EXPECT_EQ(count(render(), kSky), kW * kH) << c.what;
    }
    box->setSize({1, 1, 1});
    box->transform().setPosition({0, 0, 5});
    EXPECT_TRUE(shows(centre(render()), kRed)) << "back in view";
}

TEST_F(RenderTextureTest, ShapesLandWhereTheCameraProjectsThem) {
    camera->transform().setPosition({1, 2, -3});
    camera->transform().setEulerAngles({10, 20, 0});
    camera->setFieldOfView(50);
    camera->setTargetSize(kW, kH);
    Renderer* box = shape("Box", {}, Color::red, RendererShape::Box, {0.5f, 0.5f, 0.5f});
    for (Vector3 local : {Vector3{0, 0, 6}, Vector3{-1.5f, 0.8f, 5}, Vector3{2, -1, 8}}) {
        const Vector3 world = camera->transform().position() + camera->transform().rotation() * local;
        box->transform().setPosition(world);
        const Vector3 screen = camera->worldToScreenPoint(world);
        const Texture2D t = render();
        EXPECT_TRUE(shows(t.getPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y)), kRed))
            << local.x << "," << local.y << "," << local.z;
        EXPECT_LE(count(t, kRed), 25) << "a small box covers a few pixels";
    }
}

TEST_F(RenderTextureTest, SwitchedOffRenderersAreNotDrawn) {
    Renderer* box = shape("Box", {0, 0, 5}, Color::red);
    box->setEnabled(false);
    EXPECT_EQ(count(render(), kSky), kW * kH) << "disabled renderer";
    box->setEnabled(true);
    box->gameObject().setActive(false);
    EXPECT_EQ(count(render(), kSky), kW * kH) << "inactive object";
    box->gameObject().setActive(true);
    EXPECT_TRUE(shows(centre(render()), kRed));
}

TEST_F(RenderTextureTest, NearerShapeWinsWhateverTheOrder) {
    for (bool nearFirst : {true, false}) {
        resetAll();
        camera = GameObject::create("Camera")->addComponent<Camera>();
        if (nearFirst) shape("Near", {0, 0, 4}, Color::green);
        shape("Far", {0, 0, 8}, Color::red, RendererShape::Box, {4, 4, 1});
        if (!nearFirst) shape("Near", {0, 0, 4}, Color::green);
        const Texture2D t = render();
        EXPECT_TRUE(shows(centre(t), kGreen)) << "near first " << nearFirst;
        EXPECT_GT(count(t, kRed), 0) << "the far box shows around the near one";
        expectCornersSky(t);
    }
}

TEST_F(RenderTextureTest, ViewFollowsTheCameraPose) {
    shape("Box", {0, 0, -5}, Color::red);
    EXPECT_EQ(count(render(), kRed), 0);
    camera->transform().setEulerAngles({0, 180, 0});
    EXPECT_TRUE(shows(centre(render()), kRed)) << "turned around";

    camera->transform().setEulerAngles({0, 0, 0});
    camera->transform().setPosition({0, 0, -10});
    camera->setFieldOfView(60);
    shape("Right", {3, 0, 0}, Color::green);
    const Texture2D t = render();
    // The box at x = 3 lies right of the centre, so only the right half shows green.
    int leftGreen = 0, rightGreen = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (shows(t.getPixel32(x, y), kGreen)) ++(x < kW / 2 ? leftGreen : rightGreen);
    EXPECT_EQ(leftGreen, 0);
    EXPECT_GT(rightGreen, 0);
}

TEST_F(RenderTextureTest, SpheresAndCapsulesFillTheirOwnOutline) {
    // A sphere leaves the corners of its bounding square empty.
    shape("Ball", {0, 0, 5}, Color::red, RendererShape::Sphere, {2, 2, 2});
    Texture2D t = render();
    EXPECT_TRUE(shows(centre(t), kRed));
    const Vector3 corner = {0.95f, 0.95f, 4.f};  // inside the box, outside the ball, nearest to the camera
    const float tanHalf = std::tan(30.f * 3.14159265f / 180.f);
    const int cx = static_cast<int>((corner.x / (corner.z * tanHalf * kW / kH) * 0.5f + 0.5f) * kW);
    const int cy = static_cast<int>((corner.y / (corner.z * tanHalf) * 0.5f + 0.5f) * kH);
    EXPECT_TRUE(shows(t.getPixel32(cx, cy), kSky));

    resetAll();
    camera = GameObject::create("Camera")->addComponent<Camera>();
    Renderer* capsule = shape("Capsule", {0, 0, 6}, Color::green, RendererShape::Capsule, {1, 1, 1});
    capsule->setHeight(4);
    t = render();
    EXPECT_TRUE(shows(centre(t), kGreen));
    // Upright and thin: taller than wide on screen.
    int rows = 0, cols = 0;
    for (int y = 0; y < kH; ++y) rows += shows(t.getPixel32(kW / 2, y), kGreen);
    for (int x = 0; x < kW; ++x) cols += shows(t.getPixel32(x, kH / 2), kGreen);
    EXPECT_GT(rows, cols * 2);
}

TEST_F(RenderTextureTest, OrthographicSizeIsIndependentOfDistance) {
    camera->setOrthographic(true);
    camera->setOrthographicSize(2);  // the view is 4 units high
    Renderer* box = shape("Box", {0, 0, 5}, Color::red, RendererShape::Box, {2, 2, 1});
    const int near = count(render(), kRed);
    box->transform().setPosition({0, 0, 50});
    EXPECT_EQ(count(render(), kRed), near);
    EXPECT_NEAR(near, 15 * 15, 4 * 16 + 1) << "half the height on each side: 15 of 30 pixels";
}

TEST_F(RenderTextureTest, ShapesCoverThePixelsTheirOwnRayTestsHit) {
    // Shapes crossing the near plane, behind and beside the camera, nested under
    // scaled and turned parents, and beyond the far plane.
    GameObject* parent = GameObject::create("Parent");
    parent->transform().setPosition({0.5f, -0.3f, 4});
    parent->transform().setEulerAngles({15, 40, 5});
    parent->transform().setLocalScale({1.5f, 0.7f, 2});
    struct Piece {
        RendererShape kind;
        Vector3 position;
        Vector3 size;
        Vector3 euler;
        bool nested;
    } pieces[] = {
        {RendererShape::Box, {0, 0, 0.2f}, {3, 3, 1}, {0, 0, 0}, false},        // across the near plane
        {RendererShape::Box, {0.25f, -0.1f, 1}, {0.1f, 0.1f, 2}, {0, 0, 0}, false},  // a rod from there into the view
        {RendererShape::Sphere, {0.4f, 0.2f, 0.1f}, {0.6f, 0.6f, 0.6f}, {}, false},  // around the near plane
        {RendererShape::Capsule, {-2, 1, 6}, {1, 1, 1}, {30, 0, 70}, false},
        {RendererShape::Box, {0, 0, -4}, {1, 1, 1}, {}, false},  // behind the camera
        {RendererShape::Box, {9, 0, 5}, {1, 1, 1}, {}, false},   // beside the view
        {RendererShape::Box, {0, 0, 1500}, {50, 50, 50}, {}, false},  // beyond the far plane
        {RendererShape::Box, {0.3f, 0.2f, 0}, {1, 2, 0.5f}, {0, 25, 10}, true},
        {RendererShape::Sphere, {-0.6f, 0, 0.4f}, {0.8f, 0.8f, 0.8f}, {}, true},
        {RendererShape::Capsule, {0, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {90, 0, 0}, true},
    };
    int n = 0;
    for (const Piece& p : pieces) {
        const float shade = static_cast<float>(++n) / 10.f;
        Renderer* r = shape("Piece" + std::to_string(n), {}, Color{shade, 1 - shade, 0.5f, 1}, p.kind, p.size);
        if (p.nested) r->gameObject().setParent(parent, false);
        r->transform().setLocalPosition(p.position);
        r->transform().setLocalEulerAngles(p.euler);
        if (p.kind == RendererShape::Capsule) r->setHeight(3 * p.size.x);
    }
    struct View {
        const char* what;
        Vector3 position;
        Vector3 euler;
        bool orthographic;
    } views[] = {
        {"ahead", {0, 0, 0}, {0, 0, 0}, false},
        {"turned and raised", {1, 2, -3}, {20, -15, 8}, false},
        {"inside a box", {0, 0, 0.2f}, {0, 10, 0}, false},
        {"orthographic", {0, 0, -2}, {5, 5, 0}, true},
    };
    for (const View& v : views) {
        camera->transform().setPosition(v.position);
        camera->transform().setEulerAngles(v.euler);
        camera->setOrthographic(v.orthographic);
        camera->setOrthographicSize(3);
        const Texture2D drawn = renderCamera(*camera, 64, 48);
        int differ = 0, shapes = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool hit = rayHits(*camera, (x + 0.5f) / 64.f, (y + 0.5f) / 48.f, 64.f / 48.f);
                // Mostly sky: an outline pixel counts by what covers most of it.
                const Rgb8 p = drawn.getPixel32(x, y);
                const bool sky = std::abs(p.r - kSky.r) + std::abs(p.g - kSky.g) + std::abs(p.b - kSky.b) < 90;
                differ += hit == sky;
                shapes += hit;
            }
        // Pixels on an outline may go either way; the shapes' meshes are a little
        // inside their round outlines.
        EXPECT_LE(differ, 64 * 48 / 50) << v.what;
        EXPECT_GT(shapes, 0) << v.what << ": the view shows something";
    }
}

}  // namespace

/*
 * Projection between world, viewport and pixels is checked against values worked out by hand, then
 * by round trips, and last come the choice of main camera and the overlay stack. Screen points
 * have their origin at the lower left and carry the depth along the view direction in z, negative
 * behind the camera. The screen size is shared state that the fixture resets, and tests that set
 * no size count on 1920 by 1080.
 */
#include "engine/scene/camera.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/screen.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

// Uses non-fatal checks, so a failure reports each wrong axis, and the text in what tells which
// case of a loop it was.
void expectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::reset();
    }
    void TearDown() override {
        Screen::reset();
        EngineTest::TearDown();
    }
    // The pose is set in world space on an object without a parent, before the camera is added.
    Camera* makeCamera(const std::string& name, Vector3 position = {}, Vector3 euler = {}) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(position);
        o->transform().setEulerAngles(euler);
        return o->addComponent<Camera>();
    }
    // A world point given in the camera's own axes.
    static Vector3 inView(const Camera& cam, Vector3 local) {
        // Rotates first and then moves, leaving scale out. With it a case can be written as right,
        // up and ahead of the camera, whatever its pose.
        return cam.transform().position() + cam.transform().rotation() * local;
    }
};

TEST_F(CameraTest, PerspectiveProjectsKnownPoints) {
    // A 2:1 screen, so at 90 degrees the half width is twice the half height. For the local point
    // (2, 0, 4) the half width is 8, 2 / 8 is a quarter of the way to the right edge, and 500 +
    // 0.25 * 500 = 625.
    Screen::setSize(1000, 500);
    Camera* cam = makeCamera("Cam", {1, 2, 3}, {10, 30, 0});
    cam->setFieldOfView(90);  // half height at distance d is d, half width 2d
    struct Case {
        Vector3 local;
        Vector3 screen;
    } cases[] = {
        {{0, 0, 10}, {500, 250, 10}},      // straight ahead: the centre
        {{2, 0, 4}, {625, 250, 4}},        // right of centre
        {{0, 1, 4}, {500, 312.5f, 4}},     // above centre
        {{-8, -4, 4}, {0, 0, 4}},          // the lower-left corner
        {{16, 8, 8}, {1000, 500, 8}},      // the upper-right corner
    };
    for (const auto& c : cases)
        expectNear(cam->worldToScreenPoint(inView(*cam, c.local)), c.screen, 1e-2f, "local " +
                   std::to_string(c.local.x) + "," + std::to_string(c.local.y) + "," + std::to_string(c.local.z));

    // x and y are not checked here: callers tell a point behind the camera by the sign of z.
    EXPECT_LT(cam->worldToScreenPoint(inView(*cam, {0, 0, -5})).z, 0.f) << "behind the camera";
}

TEST_F(CameraTest, FollowsTheWorldTransformAndAxes) {
    // Parent turned a quarter to the right: the camera looks along world +x and
    // world -z is to its right.
    GameObject* rig = GameObject::create("Rig");
    rig->transform().setPosition({10, 0, 0});
    rig->transform().setEulerAngles({0, 90, 0});
    GameObject* child = GameObject::create("Cam", rig);
    child->transform().setLocalPosition({0, 1, 0});
    Camera* cam = child->addComponent<Camera>();

    // The rig's position and the child's offset put the camera at (10, 1, 0). The point lies 20
    // units along +x, so it lands in the middle of the screen at depth 20.
    const Vector3 ahead = cam->worldToScreenPoint({30, 1, 0});
    expectNear(ahead, {960, 540, 20}, 1e-2f, "ahead");
    EXPECT_GT(cam->worldToScreenPoint({30, 1, -2}).x, ahead.x) << "world -z is screen right";
    EXPECT_GT(cam->worldToScreenPoint({30, 3, 0}).y, ahead.y) << "world up is screen up";
    EXPECT_LT(cam->worldToScreenPoint({0, 1, 0}).z, 0.f) << "behind";
}

// A point read again after each change of where the camera stands (its own move and turn,
// its rig's move, turn and scale, a new rig) lands where a fresh camera at that place puts it.
TEST_F(CameraTest, PointsFollowEveryMoveOfTheCameraAndItsRigBetweenReads) {
    // The rig starts at the origin, and the second rig stands elsewhere so that changing parents
    // really moves the camera.
    GameObject* rig = GameObject::create("Rig");
    GameObject* otherRig = GameObject::create("OtherRig");
    otherRig->transform().setPosition({0, 4, -6});
    GameObject* child = GameObject::create("Cam", rig);
    child->transform().setLocalPosition({0, 1, -10});
    Camera* cam = child->addComponent<Camera>();
    const Vector3 point{1, 2, 3};
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"the camera moves", [&] { child->transform().setLocalPosition({2, 1, -8}); }},
        {"the camera turns", [&] { child->transform().setLocalEulerAngles({5, 10, 0}); }},
        {"the rig moves", [&] { rig->transform().setPosition({-3, 0, 1}); }},
        {"the rig turns", [&] { rig->transform().setEulerAngles({0, 20, 0}); }},
        {"the rig scales", [&] { rig->transform().setLocalScale({2, 2, 2}); }},
        {"another rig", [&] { child->setParent(otherRig, false); }},
    };
    (void)cam->worldToScreenPoint(point);
    // The changes add up, each applied on top of those before. The camera is read once before the
    // loop and again after each change, so a view kept from an earlier read would show as a
    // difference from the fresh camera.
    for (const Change& c : changes) {
        c.apply();
        const Vector3 seen = cam->worldToScreenPoint(point);
        // The fresh camera has no parent and takes over position and rotation but no scale. The
        // rig's scale may shift where the camera stands, yet must not stretch what it sees.
        Camera* fresh = makeCamera("Fresh", child->transform().position());
        fresh->transform().setRotation(child->transform().rotation());
        expectNear(seen, fresh->worldToScreenPoint(point), 1e-3f, c.what);
        // Removed at once, without waiting for the end of a frame, as no frames run in this test.
        GameObject::destroyImmediate(&fresh->gameObject());
    }
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    for (bool ortho : {false, true}) {
        Camera* cam = makeCamera(ortho ? "Ortho" : "Persp", {-4, 7, 2}, {35, -120, 15});
        cam->setOrthographic(ortho);
        cam->setOrthographicSize(3);
        cam->setFieldOfView(50);
        // The centre, the lower-left corner, the last pixel at the upper right and a point off
        // both axes.
        for (Vector2 screen : {Vector2{960, 540}, Vector2{0, 0}, Vector2{1919, 1079}, Vector2{300, 900}}) {
            const std::string what = std::string(ortho ? "ortho " : "persp ") + std::to_string(screen.x) + "," +
                                     std::to_string(screen.y);
            // The depth goes in as z and must come back as z, which holds for both kinds of
            // projection.
            for (float depth : {0.5f, 12.f, 300.f}) {
                const Vector3 world = cam->screenToWorldPoint({screen.x, screen.y, depth});
                expectNear(cam->worldToScreenPoint(world), {screen.x, screen.y, depth}, 0.05f, what);
            }
            // The ray starts on the near plane rather than at the camera's position, and a point
            // farther along it must still project to the same pixel. In perspective its direction
            // changes with the pixel; in orthographic view it equals the camera's forward axis.
            const Ray ray = cam->screenPointToRay(screen);
            EXPECT_NEAR(ray.direction.magnitude(), 1.f, 1e-5f) << what;
            expectNear(cam->worldToScreenPoint(ray.origin), {screen.x, screen.y, cam->nearClipPlane()}, 0.05f,
                       what + " origin on the near plane");
            const Vector3 far = cam->worldToScreenPoint(ray.getPoint(50));
            EXPECT_NEAR(far.x, screen.x, 0.05f) << what;
            EXPECT_NEAR(far.y, screen.y, 0.05f) << what;
            if (ortho) expectNear(ray.direction, cam->transform().forward(), 1e-5f, what + " parallel rays");
        }
    }
}

TEST_F(CameraTest, OrthographicIgnoresDepth) {
    Camera* cam = makeCamera("Cam", {0, 0, -10});
    cam->setOrthographic(true);
    cam->setOrthographicSize(5);  // 10 units high, 10 * 16/9 wide
    for (float depth : {1.f, 20.f, 500.f}) {
        // The size is half the height, so y = 5 is the top edge at 1080 px. The camera stands at z
        // = -10, so -10 + depth places the point at the wanted depth, and x and y on screen must
        // not change with it.
        expectNear(cam->worldToScreenPoint({0, 5, -10 + depth}), {960, 1080, depth}, 1e-2f, "top edge");
        expectNear(cam->worldToScreenPoint({-5 * 16.f / 9.f, 0, -10 + depth}), {0, 540, depth}, 1e-2f, "left edge");
    }
}

TEST_F(CameraTest, TargetSizeReplacesTheScreen) {
    Camera* cam = makeCamera("Photo");
    EXPECT_EQ(cam->pixelWidth(), 1920);
    EXPECT_FLOAT_EQ(cam->aspect(), 1920.f / 1080.f);

    // With a target the camera's pixels and aspect come from the target, here 256 by 128, and the
    // screen no longer counts.
    cam->setTargetSize(256, 128);
    EXPECT_TRUE(cam->hasTarget());
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_EQ(cam->pixelHeight(), 128);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.f);
    expectNear(cam->worldToScreenPoint({0, 0, 5}), {128, 64, 5}, 1e-3f, "centre of the target");
    // Viewport coordinates run from 0 to 1: 0.25 * 256 = 64 and 0.5 * 128 = 64. The depth passes
    // through unchanged.
    expectNear(cam->viewportToScreenPoint({0.25f, 0.5f, 3}), {64, 64, 3}, 1e-4f, "viewport to target pixels");
    expectNear(cam->screenToViewportPoint({64, 32, 3}), {0.25f, 0.25f, 3}, 1e-4f, "target pixels to viewport");

    cam->clearTarget();
    // Resized after the target is cleared, so the camera must read the current screen size and not
    // one it noted earlier.
    Screen::setSize(800, 600);
    EXPECT_EQ(cam->pixelWidth(), 800);
    EXPECT_EQ(cam->pixelHeight(), 600);
}

TEST_F(CameraTest, MainPrefersTaggedThenFirstEnabledBase) {
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* overlay = makeCamera("UI");
    overlay->setRenderType(CameraRenderType::Overlay);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged overlay is never main";

    Camera* first = makeCamera("First");
    Camera* second = makeCamera("Second");
    // Without a tag the earliest enabled base camera wins, and the overlay made before it is
    // passed over.
    EXPECT_EQ(Camera::main(), first);

    Camera* tagged = makeCamera("Tagged");
    tagged->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);

    // Disabling the component and deactivating the object both take a camera out of the choice,
    // even a tagged one.
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), second);

    GameObject::destroyImmediate(&second->gameObject());
    // The overlay is still enabled, the tagged camera is disabled and the first one sits on an
    // inactive object, so no candidate is left. The list of cameras leaves out the last two as
    // well.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{overlay});
}

TEST_F(CameraTest, OverlayStackKeepsOrderAndDropsDestroyedCameras) {
    Camera* base = makeCamera("Base");
    Camera* a = makeCamera("A");
    Camera* b = makeCamera("B");
    base->addToOverlayStack(a);
    base->addToOverlayStack(b);
    // Adding a again must not move it behind b, and the camera itself and null are ignored.
    base->addToOverlayStack(a);       // already there
    base->addToOverlayStack(base);    // itself
    base->addToOverlayStack(nullptr);
    EXPECT_EQ(base->overlayStack(), (std::vector<Camera*>{a, b}));

    // The stack drops a destroyed camera by itself, so removing it afterwards reports false.
    GameObject::destroyImmediate(&a->gameObject());
    EXPECT_EQ(base->overlayStack(), std::vector<Camera*>{b});
    EXPECT_FALSE(base->removeFromOverlayStack(a));
    EXPECT_TRUE(base->removeFromOverlayStack(b));
    EXPECT_TRUE(base->overlayStack().empty());
}

}  // namespace

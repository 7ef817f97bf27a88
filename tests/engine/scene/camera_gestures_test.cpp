/*
 * Queued touches are fed through whole frames to check pinch zooming and drag panning. A gesture
 * takes at least two frames: one puts the fingers down, the next moves them, and the component
 * reacts to the difference. Results are read from the component, from the camera's field of view
 * or from the rig's position. Input is shared state and is reset on both sides of each test.
 */
#include "engine/scene/camera_gestures.h"

#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {

class CameraGesturesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::reset();
    }
    void TearDown() override {
        Input::reset();
        EngineTest::TearDown();
    }
    // Two fingers down at a and b this frame, moved to a2 and b2 the next.
    void pinch(Vector2 a, Vector2 b, Vector2 a2, Vector2 b2) {
        // The fingers keep ids 0 and 1 over both frames, which ties each move to its start. They
        // are not lifted at the end, so a second call puts the same ids down again.
        Input::queueTouch(a, TouchPhase::Began, 0);
        Input::queueTouch(b, TouchPhase::Began, 1);
        frames(1);
        Input::queueTouch(a2, TouchPhase::Moved, 0);
        Input::queueTouch(b2, TouchPhase::Moved, 1);
        frames(1);
    }
};

TEST_F(CameraGesturesTest, PinchChangesZoomByDistanceAndClampsIt) {
    GameObject* rig = GameObject::create("Rig");
    auto* camera = GameObject::create("Cam", rig)->addComponent<Camera>();
    auto* zoom = rig->addComponent<PinchZoom>();
    zoom->zoom = 60;
    // One frame without touches is enough for the component to write its zoom to the camera.
    frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.f) << "applied to the child camera";

    // The fingers spread by 100 px and the zoom falls by 10, so the default rate is 0.1 per pixel
    // and spreading narrows the view.
    pinch({100, 100}, {200, 100}, {50, 100}, {250, 100});  // 100 px apart -> 200 px apart
    EXPECT_NEAR(zoom->zoom, 50.f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView(), 50.f, 1e-4f);

    // At that rate closing by 1000 px would add 100 to 50, so the result stops at maxZoom.
    pinch({0, 0}, {1000, 0}, {500, 0}, {500, 0});  // together by 1000 px
    EXPECT_FLOAT_EQ(zoom->zoom, zoom->maxZoom);
}

TEST_F(CameraGesturesTest, DisabledPinchLeavesTheCameraAlone) {
    GameObject* rig = GameObject::create("Rig");
    auto* camera = rig->addComponent<Camera>();
    auto* zoom = rig->addComponent<PinchZoom>();
    zoom->zoom = 30;
    // Disabled before any frame has run, so neither the starting zoom of 30 nor the pinch reaches
    // the camera's 65.
    zoom->setEnabled(false);
    camera->setFieldOfView(65);
    pinch({100, 100}, {200, 100}, {50, 100}, {250, 100});
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 65.f);
    EXPECT_FLOAT_EQ(zoom->zoom, 30.f);
}

TEST_F(CameraGesturesTest, DragMovesOverTheGroundAgainstTheFingerAlongTheHeading) {
    GameObject* rig = GameObject::create("Rig");
    rig->transform().setPosition({0, 10, 0});
    rig->transform().setEulerAngles({45, 90, 0});  // looking down, heading +x
    auto* pan = rig->addComponent<DragPan>();
    pan->speed = 0.1f;
    Input::queueTouch({100, 100}, TouchPhase::Began);
    frames(1);
    Input::queueTouch({100, 150}, TouchPhase::Moved);  // finger up by 50 px
    frames(1);
    // 50 px at 0.1 units per pixel are 5 units against the heading, from x = 0 to -5. The 45
    // degree pitch must not leak into the move, so the height stays 10.
    const Vector3 p = rig->transform().position();
    EXPECT_NEAR(p.x, -5.f, 1e-4f) << "the ground follows the finger: the rig moves back";
    EXPECT_NEAR(p.y, 10.f, 1e-5f);
    EXPECT_NEAR(p.z, 0.f, 1e-4f);

    pan->clampToBounds = true;
    pan->boundsMin = {-6, -1};
    pan->boundsMax = {6, 1};
    // Another 100 px would carry the rig from -5 to -15, and the bounds hold it at -6.
    Input::queueTouch({100, 250}, TouchPhase::Moved);
    frames(1);
    EXPECT_NEAR(rig->transform().position().x, -6.f, 1e-4f);
}

TEST_F(CameraGesturesTest, TwoFingersDoNotPan) {
    GameObject* rig = GameObject::create("Rig");
    rig->addComponent<DragPan>();
    // Finger 0 alone moves 50 px here, which would pan if the second finger did not rule it out.
    pinch({100, 100}, {200, 100}, {50, 100}, {250, 100});
    EXPECT_EQ(rig->transform().position(), Vector3::zero);
}

}  // namespace

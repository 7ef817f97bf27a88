/*
 * Drives a camera controller through a headless 60-frames-a-second runtime and reads back
 * transforms, fields of view and render types. The first fixture builds two small rigs by hand,
 * wires them into the controller and runs one frame before each test body. A test then gives the
 * controller an order, lets frames pass and looks at the result, because moves, turns and pinch
 * zoom take effect frame by frame. Runtime, tweens and input are shared by the whole process, so
 * they are cleared on both sides of each test. The last test does without the hand-built rigs and
 * checks the wiring of the real main scene.
 */
#include "game/core/KelCameraController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../GameFixture.h"
#include "engine/core/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/camera_gestures.h"
#include "engine/scene/input.h"
#include "engine/scene/runtime.h"
#include "engine/scene/tween.h"
#include "game/animals/KelAnimal.h"
#include "game/core/UICameraController.h"
#include "game/core/UICameraMarker.h"
#include "game/core/UICameraStack.h"

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// The tolerance holds for each axis by itself. Angles are compared as plain numbers too, so 358
// and -2 count as different.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A camera controller with rigs shaped like the main scene's.
class CameraControllerTest : public ::testing::Test {
protected:
    KelCameraController* cc = nullptr;
    GameObject* shelterRig = nullptr;
    GameObject* detailsRig = nullptr;
    Camera* shelterCamera = nullptr;
    Camera* detailsCamera = nullptr;
    engine::PinchZoom* shelterZoom = nullptr;
    engine::PinchZoom* detailsZoom = nullptr;
    engine::HeadlessDriver driver{60};

    // The rigs are wired into the controller before the first frame runs, because that frame is
    // when it records the shelter zoom and sets up the details zoom.
    void SetUp() override {
        Reset();
        shelterRig = GameObject::create("ShelterCameraRig");
        shelterRig->addComponent<engine::DragPan>();
        GameObject* shelterCameraObject = GameObject::create("Shelter3DCamera", shelterRig);
        shelterCamera = shelterCameraObject->addComponent<Camera>();
        shelterZoom = shelterCameraObject->addComponent<engine::PinchZoom>();
        shelterZoom->zoom = 55;

        detailsRig = GameObject::create("AnimalDetailsCamera");
        detailsCamera = detailsRig->addComponent<Camera>();
        detailsCamera->setFieldOfView(65);
        detailsZoom = detailsRig->addComponent<engine::PinchZoom>();
        // Differs from the field of view of 65 set above, so the first-frame test can tell which
        // of the two values wins.
        detailsZoom->zoom = 20;

        cc = GameObject::create("CameraController")->addComponent<KelCameraController>();
        cc->shelterCameraRig = shelterRig;
        cc->animalDetailsCamera = detailsRig;
        frames(1);
    }
    void TearDown() override { Reset(); }
    // Run before a test as well as after it, so that tweens or input left by another test cannot
    // move these cameras.
    static void Reset() {
        engine::Runtime::instance().reset();
        engine::Tweens::clear();
        engine::Input::reset();
    }
    void frames(int n) { driver.runFrames(n); }
    void seconds(double s) { driver.runSeconds(s); }
};

TEST_F(CameraControllerTest, FirstFrameRecordsZoomAndSwitchesTheDetailsZoomOff) {
    EXPECT_FLOAT_EQ(cc->shelter3DCameraDefaultZoom, 55.f);
    EXPECT_FALSE(detailsZoom->enabled());
    EXPECT_FLOAT_EQ(detailsZoom->zoom, 65.f) << "takes the camera's field of view";
    EXPECT_FLOAT_EQ(detailsCamera->fieldOfView(), 65.f);
}

TEST_F(CameraControllerTest, TurnOffActiveCameraRemembersTheShelterWhenBothWereOn) {
    // With both rigs on, only the shelter comes back. With one on, that one comes back.
    struct Case {
        bool shelterOn, detailsOn, shelterAfter, detailsAfter;
    } cases[] = {{true, true, true, false}, {false, true, false, true}, {true, false, true, false}};
    for (const auto& c : cases) {
        shelterRig->setActive(c.shelterOn);
        detailsRig->setActive(c.detailsOn);
        cc->TurnOffActiveCamera();
        EXPECT_FALSE(shelterRig->activeSelf());
        EXPECT_FALSE(detailsRig->activeSelf());
        // Capturing starts after the switch-off, so the message can come only from turning the
        // last camera on. It is expected just when the details rig returns.
        engine::LogCapture log;
        cc->TurnOnLastActiveCamera();
        EXPECT_EQ(shelterRig->activeSelf(), c.shelterAfter) << c.shelterOn << c.detailsOn;
        EXPECT_EQ(detailsRig->activeSelf(), c.detailsAfter) << c.shelterOn << c.detailsOn;
        EXPECT_EQ(log.contains("REGULAR ANIMAL DETAILS CAMRERA ACTIVE: true", engine::LogLevel::Info), c.detailsAfter);
    }
}

// Bringing the details rig back through TurnOnLastActiveCamera leaves cameraTransform on the
// shelter rig, where the move put it. Only the explicit TurnOnAnimalDetailsCamera hands over
// control.
TEST_F(CameraControllerTest, OnlyTurnOnAnimalDetailsCameraMakesItTheDrivenCamera) {
    cc->MoveShelterCameraToTarget({3, 0, 0});
    detailsRig->setActive(true);
    shelterRig->setActive(false);
    cc->TurnOffActiveCamera();  // details off last
    cc->TurnOnLastActiveCamera();
    EXPECT_EQ(cc->cameraTransform, &shelterRig->transform());

    engine::LogCapture log;
    detailsRig->setActive(false);
    cc->TurnOnAnimalDetailsCamera();
    EXPECT_TRUE(detailsRig->activeSelf());
    EXPECT_EQ(cc->cameraTransform, &detailsRig->transform());
    EXPECT_TRUE(log.contains("REGULAR ANIMAL DETAILS CAMRERA ACTIVE: true", engine::LogLevel::Info));
}

TEST_F(CameraControllerTest, MovesSmoothlyAfterTheFrameAndFreezesWhileInactive) {
    cc->MoveAnimalDetailsCameraToTarget(Vector3{10, 0, 0});
    frames(1);
    const float first = detailsRig->transform().position().x;
    EXPECT_GT(first, 0.f);
    EXPECT_LT(first, 5.f) << "no jump to the target";

    // Switching the rig off pauses the move without cancelling it: ten frames change nothing, and
    // once the rig is on again the same move runs to its end and clears moveCamera.
    detailsRig->setActive(false);
    frames(10);
    EXPECT_FLOAT_EQ(detailsRig->transform().position().x, first);
    detailsRig->setActive(true);
    seconds(1);
    EXPECT_LT(Vector3::distance(detailsRig->transform().position(), {10, 0, 0}), 0.01f);
    EXPECT_FALSE(cc->moveCamera);
}

TEST_F(CameraControllerTest, MovementTimeStretchesTheMove) {
    // The same share of the way is covered after 0.15 s at 1 as after 0.45 s at 3.
    float covered[2];
    const struct {
        float movementTime;
        double seconds;
    } runs[] = {{1, 0.15}, {3, 0.45}};
    for (int i = 0; i < 2; ++i) {
        detailsRig->transform().setPosition(Vector3::zero);
        // Velocity carries over between moves. The first run stops midway, so without this the
        // second would start with its speed and cover more ground.
        cc->velocity = Vector3::zero;
        cc->MoveAnimalDetailsCameraToTarget(Vector3{0, 0, 10}, runs[i].movementTime);
        seconds(runs[i].seconds);
        covered[i] = detailsRig->transform().position().z;
    }
    // The bounds prove that the sample was taken mid-move. Two cameras both still at 0, or both
    // already at 10, would agree without showing that time was stretched.
    EXPECT_GT(covered[0], 3.f);
    EXPECT_LT(covered[0], 9.f);
    // The runs take about 9 and 27 frames, so their smoothing steps differ in size and the
    // distances agree only roughly.
    EXPECT_NEAR(covered[0], covered[1], 0.3f);
}

// With the last argument true, the rig leaves its parent and regains its first rotation within the
// call itself; no frame runs before the checks. With false, the yaw of 40 stays as it was.
TEST_F(CameraControllerTest, PositionMoveReturnsToDefaultParentAndRotation) {
    const Quaternion defaultRotation = detailsRig->transform().rotation();
    GameObject* anchor = GameObject::create("CameraAnchorPoint");
    detailsRig->setParent(anchor);
    detailsRig->transform().setEulerAngles({30, 40, 0});
    cc->MoveAnimalDetailsCameraToTarget(Vector3{1, 1, 1}, 1, true);
    EXPECT_EQ(detailsRig->parent(), nullptr);
    EXPECT_LT(Quaternion::angle(detailsRig->transform().rotation(), defaultRotation), 0.01f);

    detailsRig->transform().setEulerAngles({30, 40, 0});
    cc->MoveAnimalDetailsCameraToTarget(Vector3{1, 1, 1}, 1, false);
    EXPECT_NEAR(detailsRig->transform().eulerAngles().y, 40.f, 1e-3f);
}

// The animal carries nothing but its model, so the controller has to reach the anchor through the
// model's object. The factor 2 also slows the turn: angleSmoothTime becomes twice smoothTime and
// returns to 0.03 when the turn ends.
TEST_F(CameraControllerTest, MoveToAnimalGoesToItsAnchorAndLooksAlongIt) {
    GameObject* body = GameObject::create("Body");
    GameObject* anchor = GameObject::create("CameraAnchorPoint", body);
    anchor->transform().setPosition({2, 1, -3});
    anchor->transform().setEulerAngles({10, 90, 0});
    KelAnimal animal;
    animal.MyModel = body->addComponent<KelAnimalModel>();
    cc->MoveAnimalDetailsCameraToAnimal(&animal, 2);
    EXPECT_FLOAT_EQ(cc->angleSmoothTime, cc->smoothTime * 2);
    seconds(3);
    ExpectNear(detailsRig->transform().position(), {2, 1, -3}, 0.01f);
    ExpectNear(detailsRig->transform().forward(), anchor->transform().forward(), 1e-3f);
    EXPECT_FALSE(cc->rotateCamera);
    EXPECT_FLOAT_EQ(cc->angleSmoothTime, 0.03f) << "back to the default once turned";
}

// From 350 to 10 the short way is 20 degrees through 0, the long way 340 degrees through 180.
// Checking the yaw at each frame catches a turn that ends correctly but went the wrong way.
TEST_F(CameraControllerTest, TurnsTheShortWayRound) {
    detailsRig->transform().setEulerAngles({0, 350, 0});
    cc->TurnOnAnimalDetailsCamera();
    cc->TurnCameraInDirection(Quaternion::fromEuler(0, 10, 0) * Vector3::forward);
    // The limit of 60 frames keeps a turn that does not finish from hanging the test; the check
    // after the loop then reports it.
    for (int i = 0; i < 60 && cc->rotateCamera; ++i) {
        frames(1);
        const float yaw = detailsRig->transform().eulerAngles().y;
        EXPECT_TRUE(yaw >= 349.9f || yaw <= 10.1f) << yaw;
    }
    EXPECT_FALSE(cc->rotateCamera);
    EXPECT_NEAR(detailsRig->transform().eulerAngles().y, 10.f, 0.02f);
}

TEST_F(CameraControllerTest, TurnTowardsANearPointLooksAlongTheZeroDirection) {
    detailsRig->transform().setPosition({1, 2, 3});
    // The points lie about 0.000001 apart, too little to give a usable direction, so the result
    // must be exactly zero instead of a blown-up or undefined vector.
    cc->TurnAnimalDetailCameraTowardsTarget({1, 2, 3.000001f});
    EXPECT_EQ(cc->rotationDirection, Vector3::zero);
    cc->TurnAnimalDetailCameraTowardsTarget({1, 2, 8});
    ExpectNear(cc->rotationDirection, {0, 0, 1}, 1e-6f);
    EXPECT_TRUE(cc->rotateCamera);
}

// The radius here is 2 * 1.25 + 0.35 = 2.85 around p = (1, 2.5, 3). A centred touch therefore puts
// the camera at (-1.85, 2.5, 3), and a reversed one at (3.85, 2.5, 3).
TEST_F(CameraControllerTest, OrbitTargetsLieOnTheSphereAroundThePivot) {
    const Vector3 pivot{1, 2, 3}, offset{0, 0.5f, 0};
    const Vector3 p = pivot + offset;
    cc->SetUpCameraOrbitParameters(pivot, 2, 4, 2, 0.8f);
    const float r = 2 * 1.25f + 0.35f;
    EXPECT_FLOAT_EQ(cc->distanceFromRotationPivot, r);
    EXPECT_EQ(cc->cameraTransform, &detailsRig->transform());

    ExpectNear(cc->OrbitTarget({0.5f, 0}, offset, false), p + Vector3{-r, 0, 0}, 1e-5f, "centred");
    ExpectNear(cc->OrbitTarget({0.5f, 0}, offset, true), p + Vector3{r, 0, 0}, 1e-5f, "centred, reversed");
    // Includes two corners of the touch range and one y below zero, so the distance and height
    // rules are tested at the limits as well as inside.
    const Vector2 touches[] = {{0.8f, 0.3f}, {0.1f, 0.9f}, {1.f, 1.f}, {0.f, 0.f}, {0.7f, -0.5f}};
    for (Vector2 t : touches) {
        for (bool reverse : {false, true}) {
            const Vector3 target = cc->OrbitTarget(t, offset, reverse);
            EXPECT_NEAR(Vector3::distance(target, p), r, 1e-4f) << t.x << "," << t.y;
            EXPECT_GE(target.y, p.y - 1e-5f) << "never below the pivot";
            // Right of centre swings towards +z (towards -z reversed).
            if (t.x > 0.5f) {
                // One comparison covers both directions: z must lie beyond the pivot when not
                // reversed, and must not when reversed.
                EXPECT_EQ(target.z > p.z, !reverse);
            }
        }
    }
    ExpectNear(cc->OrbitTarget({0.7f, -0.5f}, offset, false), cc->OrbitTarget({0.7f, 0}, offset, false), 1e-6f,
               "y below zero is level");
}

TEST_F(CameraControllerTest, MinigameOrbitDrivesTheCameraAndFacesThePivotFromWhereItStarted) {
    const Vector3 pivot{0, 1, 0};
    cc->SetUpCameraOrbitParameters(pivot, 2, 4, 1, 0.45f);
    // Start, target (-1.25, 1, 0) and pivot lie on one line, so the direction worked out at the
    // start still points at the pivot on arrival.
    detailsRig->transform().setPosition({-3, 1, 0});
    cc->MoveCameraWhileInMinigame({0.5f, 0}, Vector3::zero);
    EXPECT_EQ(cc->smoothMultiplier, 1.f);
    seconds(2);
    ExpectNear(detailsRig->transform().position(), {-1.25f, 1, 0}, 0.01f);
    ExpectNear(detailsRig->transform().forward(), {1, 0, 0}, 1e-3f);
}

TEST_F(CameraControllerTest, ClosingTheDetailsCameraLeavesItsFovAt65) {
    cc->MoveCameraToHealthPoint(1);
    // Rotation jumps at once while the position only becomes a target for later frames. A tilt of
    // -2 degrees reads back as 358.
    ExpectNear(detailsRig->transform().eulerAngles(), {22, 358, 0}, 1e-3f, "health rotation at once");
    EXPECT_EQ(cc->cameraTarget, KelCameraController::healthCameraPointPosition);
    cc->ChangeCameraFov(30, 1);
    frames(10);
    EXPECT_LT(detailsCamera->fieldOfView(), 60.f);
    EXPECT_GT(detailsCamera->fieldOfView(), 30.f);
    cc->TurnOffAnimalDetailsCamera();
    EXPECT_FALSE(detailsRig->activeSelf());
    // 90 frames are 1.5 s, time enough for a tween that was still alive to pull the field of view
    // away from 65 again.
    frames(90);
    EXPECT_FLOAT_EQ(detailsCamera->fieldOfView(), 65.f) << "a running tween does not undo it";
}

TEST_F(CameraControllerTest, ZoomControls) {
    cc->SetShelterCameraZoom(40);
    EXPECT_FLOAT_EQ(shelterZoom->zoom, 40.f);
    EXPECT_FLOAT_EQ(shelterCamera->fieldOfView(), 55.f) << "the pinch component applies it next frame";
    frames(1);
    EXPECT_FLOAT_EQ(shelterCamera->fieldOfView(), 40.f);

    // A disabled pinch component no longer copies its zoom to the camera, so the reset has to
    // write both itself. No frame runs before the checks, which would otherwise hide the
    // difference.
    cc->AllowShelterCameraZoom(false);
    cc->ResetShelterCameraZoom(true);
    EXPECT_FLOAT_EQ(shelterZoom->zoom, 55.f);
    EXPECT_FLOAT_EQ(shelterCamera->fieldOfView(), 55.f);
    EXPECT_FALSE(shelterZoom->enabled());

    cc->AllowShelterCameraMovement(false);
    EXPECT_FALSE(shelterRig->getComponent<engine::DragPan>()->enabled());

    // Switching the zoom on must adopt the current 48. Keeping the 65 from the first frame would
    // make the picture jump.
    detailsCamera->setFieldOfView(48);
    cc->AllowAnimalDetailsCameraZoom(true);
    EXPECT_TRUE(detailsZoom->enabled());
    EXPECT_FLOAT_EQ(detailsZoom->zoom, 48.f);
}

// The turn was meant for the details camera. If it survived the change of camera, it would twist
// the shelter rig out of its 45-degree tilt during the move.
TEST_F(CameraControllerTest, ShelterMoveTakesOverAndStopsATurn) {
    shelterRig->transform().setEulerAngles({45, 0, 0});
    cc->TurnOnAnimalDetailsCamera();
    cc->TurnCameraInDirection({1, 0, 0});
    cc->MoveShelterCameraToTarget({5, 10, -5}, 0.5f);
    EXPECT_FALSE(cc->rotateCamera);
    ExpectNear(cc->rotationDirection, shelterRig->transform().forward(), 1e-6f);
    seconds(1);
    ExpectNear(shelterRig->transform().position(), {5, 10, -5}, 0.01f);
    ExpectNear(shelterRig->transform().eulerAngles(), {45, 0, 0}, 1e-3f);
}

TEST_F(CameraControllerTest, UICameraIsAnOverlayWhileAnotherBaseCameraRenders) {
    GameObject* uiRig = GameObject::create("UICamera");
    Camera* ui = uiRig->addComponent<Camera>();
    auto* marker = uiRig->addComponent<UICameraMarker>();
    marker->Camera = ui;
    auto* extra = GameObject::create("Overlay")->addComponent<Camera>();
    auto* extraMarker = extra->gameObject().addComponent<UICameraMarker>();
    extraMarker->Camera = extra;
    auto* stack = shelterCamera->gameObject().addComponent<UICameraStack>();
    stack->Camera = shelterCamera;
    // The overlay stack must follow this list, not the order of creation: the UI camera was made
    // first but comes second.
    stack->UICameras = {extraMarker, marker};
    uiRig->addComponent<UICameraController>()->UICamera = ui;
    cc->uiCamera = uiRig;
    frames(1);
    ASSERT_EQ(shelterCamera->overlayStack().size(), 2u);
    EXPECT_EQ(shelterCamera->overlayStack()[0], extra);
    EXPECT_EQ(shelterCamera->overlayStack()[1], ui);
    EXPECT_EQ(cc->GetUICamera(), ui);

    // Left as a base camera, this one would count as another base camera and keep the UI camera an
    // overlay even with both rigs off.
    extra->setRenderType(engine::CameraRenderType::Overlay);
    struct Case {
        bool shelter, details, uiOverlay;
    } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        shelterRig->setActive(c.shelter);
        detailsRig->setActive(c.details);
        // The render type is settled during a frame, so each change of rigs needs one before it
        // can be read.
        frames(1);
        EXPECT_EQ(ui->renderType() == engine::CameraRenderType::Overlay, c.uiOverlay) << c.shelter << c.details;
    }
    detailsRig->setActive(true);
    detailsCamera->setEnabled(false);
    shelterRig->setActive(false);
    frames(1);
    EXPECT_TRUE(ui->isBase()) << "a disabled camera does not count";
}

// The main scene wires the rigs.
class CameraControllerSceneTest : public gametest::GameTest {};

TEST_F(CameraControllerSceneTest, MainSceneHasTheRigs) {
    startMainScene();
    KelCameraController* cc = gm().cameraController;
    // These are ASSERTs because the lines below use the pointers; a missing rig ends the test here
    // instead of crashing it.
    ASSERT_NE(cc, nullptr);
    ASSERT_NE(cc->GetShelter3DCamera(), nullptr);
    ASSERT_NE(cc->GetAnimalDetailCamera(), nullptr);
    ASSERT_NE(cc->GetAnimalTextureRenderCamera(), nullptr);
    ASSERT_NE(cc->GetToolTextureRenderCamera(), nullptr);
    ASSERT_NE(cc->GetUICamera(), nullptr);
    EXPECT_NE(cc->ShelterDragPan(), nullptr);
    EXPECT_NE(cc->ShelterPinchZoom(), nullptr);
    EXPECT_NE(cc->AnimalDetailsPinchZoom(), nullptr);
    EXPECT_FLOAT_EQ(cc->GetAnimalDetailCamera()->fieldOfView(), 65.f);
    frames(1);
    Camera* ui = cc->GetUICamera();
    EXPECT_EQ(ui->renderType(), engine::CameraRenderType::Overlay);
    const auto& stack = cc->GetShelter3DCamera()->overlayStack();
    EXPECT_NE(std::find(stack.begin(), stack.end(), ui), stack.end());

    // With the shelter off and the details camera not yet on, no other base camera is left, so the
    // UI camera must render by itself for a while. It then moves to the details camera's stack.
    cc->TurnOffShelter3DCamera();
    frames(1);
    EXPECT_TRUE(ui->isBase());
    cc->TurnOnAnimalDetailsCamera();
    frames(1);
    EXPECT_EQ(ui->renderType(), engine::CameraRenderType::Overlay);
    const auto& detailsStack = cc->GetAnimalDetailCamera()->overlayStack();
    EXPECT_NE(std::find(detailsStack.begin(), detailsStack.end(), ui), detailsStack.end());
}

}  // namespace

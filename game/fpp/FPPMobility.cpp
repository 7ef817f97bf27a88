/*
 * Moves and turns the first-person body from touch, mouse, keys and the walk stick. Each frame
 * update() gathers the pointers, turns body and camera, and stores the wanted velocity in
 * MoveVector; fixedUpdate() then limits that velocity and hands it to the rigid body. The body
 * holds the heading, while the camera follows its position and adds the pitch.
 */
#include "game/fpp/FPPMobility.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "game/fpp/FPPJoystick.h"
#include "game/fpp/FPPObstacle.h"
#include "game/fpp/FPPToggle.h"
#include "game/fpp/FPPTutorial.h"

void FPPMobility::MoveCameraToBody() {
    if (Camera && Body) Camera->gameObject().transform().setPosition(Body->transform().position());
}

void FPPMobility::AlignCameraWithBody() {
    if (Camera && Body) Camera->gameObject().transform().setRotation(Body->transform().rotation());
}

void FPPMobility::AlignBodyWithCamera() {
    if (!Camera || !Body) return;
    const engine::Vector3 e = Camera->gameObject().transform().eulerAngles();
    // Copies the heading alone: Walk() moves along the body's forward, so a tilted body would push
    // the walk up or down.
    Body->transform().setEulerAngles({0.f, e.y, 0.f});
}

bool FPPMobility::Allowed() const { return FPP && FPP->IsFFPEnabled() && FPP->CanFPPBeActive(); }

void FPPMobility::update() {
    Moving = false;
    if (Allowed() && !(RewardScreen && RewardScreen->activeInHierarchy())) {
        GatherInputs();
        // Stage 0 allows looking only and stage 1 walking only; with no tutorial the value 2
        // allows both.
        const int stage = Tutorial ? Tutorial->TutorialIndex : 2;
        if (stage == 0) {
            Look();
        } else if (stage == 1) {
            Walk();
        } else {
            Walk();
            Look();
        }
    } else {
        // A screen over first person (the reward screen): the body stands still instead of sliding on.
        MoveVector = {};
        Inputs.clear();
    }
}

void FPPMobility::GatherInputs() {
    Inputs.clear();
    const auto& touches = engine::Input::touches();
    if (!touches.empty() || !engine::Input::getMouseButton(0)) {
        for (const auto& t : touches) Inputs.push_back({t.position, t.deltaPosition});
        // Forgetting the last mouse position makes the next press start with a zero delta, so the
        // view doesn't jump to where the button went down.
        lastMouse.reset();
    } else {
        const engine::Vector2 at = engine::Input::mousePosition();
        Inputs.push_back({at, lastMouse ? at - *lastMouse : engine::Vector2{}});
        lastMouse = at;
    }
}

void FPPMobility::Look() {
    if (!Camera || !Body) return;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    auto& cam = Camera->gameObject().transform();
    for (const auto& input : Inputs) {
        if (input.CurrentPosition.x < width * LookAreaStart) continue;
        // Pitch is read before the body turns, then the camera is rebuilt from the body's new
        // rotation plus that pitch, so no roll builds up. A swipe across half the screen width
        // turns the body by half of RotateSpeed.
        const float pitch = cam.eulerAngles().x;
        Body->transform().setRotation(engine::Quaternion::angleAxis(input.Delta.x / width * RotateSpeed, {0, 1, 0}) *
                                      Body->transform().rotation());
        cam.setRotation(Body->transform().rotation() *
                        engine::Quaternion::angleAxis(pitch - input.Delta.y / height * RotateSpeed, {1, 0, 0}));
    }
}

void FPPMobility::Walk() {
    engine::Vector2 v;
    bool input = false;
    const auto key = [&](const char* name, engine::Vector2 d) {
        if (!engine::Input::getKey(name)) return;
        v = v + d;
        input = true;
    };
    key("W", {0, 1});
    key("S", {0, -1});
    key("A", {-1, 0});
    key("D", {1, 0});
    if (Joystick && Joystick->Pressed()) {
        v = v + Joystick->Value();
        input = true;
    }
    if (input && Body) {
        const float length = v.magnitude();
        // W and D together give (1, 1), length about 1.41, cut to 1 so diagonals are no faster; a
        // half-pushed stick stays at half speed.
        if (length > 1.f) v = v * (1.f / length);
        if (v.magnitude() < 0.00001f) v = {};
        Moving = v.magnitude() > 0.2f;
        auto& t = Body->transform();
        MoveVector = (t.forward() * v.y + t.right() * v.x) * MoveSpeed;
    } else {
        MoveVector = {};
    }
    // Runs without input too, since physics may have moved the body since the last frame.
    MoveCameraToBody();
}

void FPPMobility::fixedUpdate() {
    if (!Allowed() || !RB) return;
    // At the ground's edge the step outward is dropped; along the edge and back in the body still walks.
    engine::Vector3 velocity = MoveVector;
    const float dt = engine::Time::fixedDeltaTime();
    const engine::Vector3 at = RB->gameObject().transform().position();
    const engine::Vector3 next = at + velocity * dt;
    // Equal signs mean heading outward: beyond the negative edge, a velocity of -2 gives a
    // positive product and is dropped, while +2 is kept.
    if (std::abs(next.x) > GroundHalfExtent && next.x * velocity.x > 0) velocity.x = 0;
    if (std::abs(next.z) > GroundHalfExtent && next.z * velocity.z > 0) velocity.z = 0;
    // Cages, buildings, fences and furniture stop the body; it slides along them.
    if (dt > 0 && (velocity.x != 0 || velocity.z != 0))
        velocity = (FPPObstacle::Step(at, at + velocity * dt, BodyRadius) - at) * (1.f / dt);
    // Set on zero input as well, which is what stops the body once the keys or stick are released.
    RB->setVelocity(velocity);
}

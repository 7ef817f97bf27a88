/*
 * Runs two practice stages in order, at most one per update, and saves the stage reached. Each
 * stage reads the inputs FPPMobility gathered, splits the screen at its middle (right half looks,
 * left half walks), and advances its goal and its time only while the gesture goes on; both must
 * be met. Hints show while the player is idle. A press handed to the joystick is followed
 * separately until it is released.
 */
#include "game/fpp/FPPTutorial.h"

#include "engine/core/preferences.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "game/fpp/FPPJoystick.h"
#include "game/fpp/FPPMobility.h"

namespace {
void SetAll(const std::vector<engine::GameObject*>& list, bool active) {
    for (auto* o : list) o->setActive(active);
}
}  // namespace

void FPPTutorial::onEnable() {
    SetAll(HideDuringRotateTutorial, true);
    SetAll(EnableOnRotateTutorial, false);
    SetAll(DisableOnRotateTutorial, true);
    SetAll(EnableOnMoveTutorial, false);
    SetAll(DisableOnMoveTutorial, true);
    // Only the stage is kept between runs; the angle, distance and time reached start over.
    if (engine::Preferences::hasKey(FPPTutorialKey)) TutorialIndex = engine::Preferences::getInt(FPPTutorialKey);
    if (FPPCamera) CameraStartRotation = FPPCamera->gameObject().transform().rotation();
}

void FPPTutorial::update() {
    if (TutorialIndex == 1)
        WalkStep();
    else if (TutorialIndex == 0)
        LookStep();
    ForcedJoystickStep();
}

void FPPTutorial::LookStep() {
    if (!FPPCamera || !Mobility) return;
    auto& cam = FPPCamera->gameObject().transform();
    const engine::Quaternion now = cam.rotation();
    if (!LastCameraRotation) LastCameraRotation = now;
    const float middle = 0.5f * static_cast<float>(engine::Screen::width());
    bool looking = false;
    for (const auto& in : Mobility->Inputs) looking = looking || in.CurrentPosition.x >= middle;
    if (looking) {
        // Unsigned, so turning back counts as well: 50 degrees left and 40 right use up the 90. A
        // fast turn still waits for the 2 seconds.
        RotateRequiredAngleDiff -= engine::Quaternion::angle(now, *LastCameraRotation);
        LastCameraRotation = now;
        RotateTime += engine::Time::deltaTime();
        if (RotateRequiredAngleDiff <= 0 && RotateTime >= RotateRequiredTime) {
            TutorialIndex = 1;
            engine::Preferences::setInt(FPPTutorialKey, 1);
            SetAll(HideDuringRotateTutorial, true);
            cam.setRotation(CameraStartRotation);
            Mobility->AlignBodyWithCamera();
            // Leaves before the last line, which would hide again what was just shown.
            return;
        }
        SetAll(EnableOnRotateTutorial, false);
        SetAll(DisableOnRotateTutorial, true);
    } else {
        SetAll(EnableOnRotateTutorial, true);
        SetAll(DisableOnRotateTutorial, false);
    }
    SetAll(HideDuringRotateTutorial, false);
}

void FPPTutorial::WalkStep() {
    if (!FPPCamera || !Mobility) return;
    const engine::Vector3 now = FPPCamera->gameObject().transform().position();
    if (!LastCameraPosition) LastCameraPosition = now;
    const float middle = 0.5f * static_cast<float>(engine::Screen::width());
    const RotateInput* walking = nullptr;
    for (const auto& in : Mobility->Inputs)
        if (!walking && in.CurrentPosition.x <= middle) walking = &in;
    // The W/A/S/D keys count as walking too.
    const bool keys = engine::Input::getKey("W") || engine::Input::getKey("A") || engine::Input::getKey("S") ||
                      engine::Input::getKey("D");
    if (walking || keys) {
        // Read before SetAll below hides the hint, so the press is handed over on the first
        // walking frame at most; ForcedJoystickStep then drags the stick.
        bool hintShowing = false;
        for (auto* o : EnableOnMoveTutorial) hintShowing = hintShowing || o->activeSelf();
        if (walking && hintShowing && Joystick && !Joystick->Pressed()) {
            Joystick->OnPointerDown(walking->CurrentPosition);
            ForceJoystickMovement = true;
        }
        MoveTime += engine::Time::deltaTime();
        MoveRequiredDistance -= (now - *LastCameraPosition).magnitude();
        LastCameraPosition = now;
        if (MoveRequiredDistance <= 0 && MoveTime >= MoveRequiredTime) {
            TutorialIndex = 2;
            engine::Preferences::setInt(FPPTutorialKey, 2);
        }
        // Also runs on the frame that ends the stage; no later WalkStep would hide the hint.
        SetAll(EnableOnMoveTutorial, false);
        SetAll(DisableOnMoveTutorial, true);
    } else {
        SetAll(EnableOnMoveTutorial, true);
        SetAll(DisableOnMoveTutorial, false);
    }
}

void FPPTutorial::ForcedJoystickStep() {
    // Runs in every stage, as the finger may still be down when the walk stage ends; the stick is
    // let go once neither touch nor mouse is held.
    if (!ForceJoystickMovement || !Joystick) return;
    if (engine::Input::touchCount() > 0)
        Joystick->OnDrag(engine::Input::getTouch(0).position);
    else if (engine::Input::getMouseButton(0))
        Joystick->OnDrag(engine::Input::mousePosition());
    else {
        ForceJoystickMovement = false;
        Joystick->OnPointerUp();
    }
}

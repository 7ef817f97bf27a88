#pragma once
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}
class FPPMobility;
class FPPJoystick;

// Teaches looking, then walking, the first time; only the gesture being taught works until then.
class FPPTutorial : public engine::Component {
public:
    // 0 look stage, 1 walk stage, 2 done.
    int TutorialIndex = 0;
    static constexpr const char* FPPTutorialKey = "FPPTutorial";
    // Hints shown and hidden by the stages.
    std::vector<engine::GameObject*> EnableOnRotateTutorial, DisableOnRotateTutorial, HideDuringRotateTutorial,
        EnableOnMoveTutorial, DisableOnMoveTutorial;
    FPPJoystick* Joystick = nullptr;
    engine::Camera* FPPCamera = nullptr;
    FPPMobility* Mobility = nullptr;
    // Goals, counted down in place, and the time each gesture must last.
    float RotateRequiredAngleDiff = 90.f;
    float MoveRequiredDistance = 3.f;
    float RotateRequiredTime = 2.f, MoveRequiredTime = 2.f;
    float RotateTime = 0.f, MoveTime = 0.f;
    std::optional<engine::Quaternion> LastCameraRotation;
    std::optional<engine::Vector3> LastCameraPosition;
    engine::Quaternion CameraStartRotation;
    bool ForceJoystickMovement = false;


    void onEnable() override;
    void update() override;

private:
    void LookStep();
    void WalkStep();
    void ForcedJoystickStep();
};

#pragma once
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine
class FPPToggle;
class FPPTutorial;
class FPPJoystick;

// A look input gathered this frame.
struct RotateInput {
    engine::Vector2 CurrentPosition;
    engine::Vector2 Delta;
};

// Turns screen drags into looking and the joystick or W/A/S/D into walking the first-person body.
class FPPMobility : public engine::Component {
public:
    // Walking speed in units per second.
    float MoveSpeed = 3.f;
    // Degrees of turn per full screen width (or height) of finger travel.
    float RotateSpeed = 1.f;
    engine::Camera* Camera = nullptr;
    // The body the camera follows, and its physics body.
    engine::GameObject* Body = nullptr;
    engine::Rigidbody* RB = nullptr;
    FPPToggle* FPP = nullptr;
    FPPJoystick* Joystick = nullptr;
    FPPTutorial* Tutorial = nullptr;
    // The reward screen's object: no input is read while it is up.
    engine::GameObject* RewardScreen = nullptr;

    // Walk input strong enough for the hands' walk animation this frame.
    bool Moving = false;
    // The velocity applied at the next physics step.
    engine::Vector3 MoveVector;
    // This frame's look inputs.
    std::vector<RotateInput> Inputs;
    // Inputs left of this share of the screen width belong to the joystick.
    static constexpr float LookAreaStart = 0.44444445f;
    // The walk stays on the shelter's ground: this far from its middle along x and z at most.
    static constexpr float GroundHalfExtent = 39.f;
    // How far from the body's middle obstacles stop it.
    static constexpr float BodyRadius = 0.3f;

    void MoveCameraToBody();
    void AlignCameraWithBody();
    // Body rotation = camera rotation, yaw only.
    void AlignBodyWithCamera();

    void update() override;
    void fixedUpdate() override;

private:
    bool Allowed() const;
    void GatherInputs();
    void Look();
    void Walk();
    std::optional<engine::Vector2> lastMouse;
};

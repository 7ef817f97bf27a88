#pragma once
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class Rigidbody;
}
class CatchTrajectoryLine;
class CatchSnackTrail;

// The component on every snack model: held, spun, thrown along the parabola and let fall.
// A single snack is one piece; a multiple snack's parts burst apart in flight.
class CatchMinigameSnack : public engine::Component {
public:
    /// The visible model (a child): spun and offset while in hand.
    engine::GameObject* renderer = nullptr;
    /// Turned toward the camera while aiming; its axes give the in-hand offset.
    engine::GameObject* pivot = nullptr;
    /// A multiple snack (authored).
    bool isMultiple = false;
    /// The parts of a multiple snack (authored).
    std::vector<engine::GameObject*> renderers;
    /// Streak of the whole snack, and of each part after the burst.
    CatchSnackTrail* mainTrailRenderer = nullptr;
    std::vector<CatchSnackTrail*> partsTrailRenderers;
    /// Spin in degrees per frame at multiplier 1.
    float rotateSpeed = 5.f;

    engine::GameObject* Pivot() const { return pivot; }
    engine::GameObject* Renderer() const { return renderer; }
    bool IsMultiple() const { return isMultiple; }
    const std::vector<engine::GameObject*>& Parts() const { return renderers; }
    /// The parts have burst in this flight.
    bool PartsExploded = false;
    /// The player's finger holds the snack.
    bool Grabbing = false;
    /// The snack object's own physics body (nullptr when it has none).
    engine::Rigidbody* Rigidbody() const { return body.get(); }
    /// The line drawn while aiming (on the object or below it).
    CatchTrajectoryLine* TrajectoryLine() const { return line; }
    /// The spin multiplier (the controller writes the aim power).
    float throwMultiplier = 0.f;

    /// Right after instantiation: remembers the rotation and the parts' places, takes the body and the line.
    void Initialize();
    void SetMainTrailEmitting(bool on);
    void SetPartsTrailsEmitting(bool on);
    /// Starts the per-frame spin with new random axis signs; the multiplier goes to 0.
    void StartRotate();
    void StopRotate() { doRotate = false; }
    /// No angular velocity and no spin.
    void StopRotation();
    /// StopRotation, then the authored rotation.
    void ResetRotation();
    void UpdateThrownPower(float power) { throwMultiplier = power; }
    /// New random signs; the body spins at power x 5 about them.
    void AddRotationOnThrow(float power);
    /// The model back to the object's origin.
    void ResetRendererPosition();
    void AddRigidbody();
    void RemoveRigidbody();
    void AddRigidbodiesToParts();
    /// Every part body's velocity to (+-force, force, +-force).
    void AddRandomForceToParts(float force);
    void SetUseGravityRigidbodies(bool value);
    void RemoveRigidbodiesFromParts();
    /// The parts whole again, bodies removed, in their recorded places.
    void ResetParts();
    /// Shrinks the snack (or every part) to a quarter over `duration`, then runs `onComplete`.
    void StartHidingSnack(float duration, std::function<void()> onComplete);

protected:
    void update() override;

private:
    static float Sign();
    engine::Ref<engine::Rigidbody> body;
    CatchTrajectoryLine* line = nullptr;
    engine::Quaternion initialRotation;
    bool doRotate = false;
    engine::Vector3 rotateVector{1, 1, 1};
    std::vector<engine::Vector3> initRenderersPositions;
    std::vector<engine::Quaternion> initRenderersRotations;
    std::vector<engine::Ref<engine::Rigidbody>> renderersRigidbodies;
};

#pragma once
#include <functional>
#include <string>

#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/spline.h"
#include "engine/scene/object.h"

/// The yard's gate and the drives of the shelter's car: the old car out, the new one in.
class KelCarAnimationsController : public engine::Component {
public:
    /// One drive: its path, how the drive moves along it, and where the camera looks meanwhile.
    struct CarAnimationProperties {
        /// The path the car follows; percent 0 is its start.
        engine::Spline Spline;
        /// Maps the drive's progress (0 to 1) to the share of the path.
        engine::Ease AnimationCurve = engine::Ease::InOutSine;
        /// Where the shelter camera goes for this drive.
        engine::Vector3 CameraPosition;
    };
    /// Makes a car model under a parent (none: the scene root).
    using CarModel = std::function<engine::GameObject*(engine::GameObject* parent)>;
    /// What the controller is doing, for the driver.
    enum class Phase { Idle, Removing, Entering };

    static constexpr float GateOpenZ = -6.5f;
    static constexpr float GateClosedZ = 0.f;
    /// The gate's slide, and the pause before and after each drive, in seconds.
    static constexpr float GateSeconds = 1.f;
    static constexpr float PauseSeconds = 0.5f;

    /// The yard gate; it slides along its local z axis.
    engine::GameObject* gate = nullptr;
    CarAnimationProperties newCarEntryAnimationProperties;
    CarAnimationProperties removeCarAnimationProperties;

    /// With a parked car, drives it out and then the new one in, sharing the duration by the
    /// paths' lengths; without one, the new car's drive alone takes the whole duration.
    void StartNewCarEntryAnimation(bool hasCar, CarModel newCarModel, float duration, std::function<void()> onCompleted);
    /// The new car's drive alone.
    void StartNewCarEntryAnimation(CarModel newCarModel, float duration, std::function<void()> onCompleted);
    /// One drive of `car` along the path of `properties`.
    engine::Routine DoCarAnimation(engine::Ref<engine::GameObject> car, const CarAnimationProperties& properties,
                                   float duration, bool openGate, bool closeGate, std::function<void()> onStart,
                                   std::function<void()> onComplete);
    /// A new car at the start of the path, facing along it.
    engine::GameObject* SpawnCarModel(const CarModel& carModel, const engine::Spline& spline);

    /// What runs now.
    Phase CurrentPhase() const { return phase; }
    /// Progress of the running drive, 0 to 1 (0 while idle).
    float LegProgress() const { return progress; }
    static const char* PhaseName(Phase phase);

private:
    void PrepareView(engine::Vector3 cameraPosition, bool cameraFirst);
    void MoveGate(float z);

    Phase phase = Phase::Idle;
    float progress = 0.f;
};

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/care/KelCareMinigame.h"

namespace engine {
class Camera;
}
class KelAnimal;
class KelParticleSystem;
class KelTutorialAnimationController;
class KelUIBandageMinigameMenu;

// The bandage care action, in two stages on one bar of 50: rinse the wound
// with a small hose (51 droplets landing close to it), then bring the
// band-aid over it; it flies onto the wound and is painted on as a bandage.
class KelBandageMinigame : public KelCareMinigame {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static constexpr std::uint8_t maxProgressValue = 50;
    static constexpr float AreaSqrRadiusAroundWoundToTriggerProgress = 0.0025f;
    static constexpr float AreaSqrRadiusAroundWoundToTriggerBandage = 0.008f;
    static constexpr float hoseSmoothTime = 0.05f;
    static constexpr float bandAidSmoothTime = 0.5f;
    static constexpr float dropletForce = 200.f;
    static inline const engine::Vector2 HoseRotateXRange{-30, 30};
    static inline const engine::Vector2 HoseMoveXRange{-0.02f, 0.02f};
    static inline const engine::Vector2 HoseRotateYRange{20, -25};
    static inline const engine::Vector2 HoseMoveYRange{0, 0.045f};
    static inline const engine::Vector3 hoseOffset{0, -0.12f, -0.08f};

    KelBandageMinigame(KelUIBandageMinigameMenu* minigameMenu, KelAnimal* animal, Template hosePrefab,
                       Template waterDropletPrefab, Template bandAidPrefab, Template particleSystemPrefab,
                       engine::Camera* minigameCamera);
    ~KelBandageMinigame();

    bool FirstStageCompleted() const { return firstStageCompleted; }
    bool PrepForHoseMovement(engine::Vector3 position, engine::Vector3 rotation, engine::Vector2 screenPosition);
    engine::Routine MoveHose();
    bool PrepForBandAidMovement(engine::Vector3 position, engine::Vector3 rotation);
    engine::Routine MoveBandAid();
    void PauseHose();
    void NextStage();
    // A droplet's contact on the animal: true (and a point) when it landed close to the wound.
    bool CheckForProgress(engine::Vector3 contactPoint);
    void IncreaseProgress(std::uint8_t n);
    void StopMinigame();
    void SkipMinigame();

    // The hose's angles and offset for a finger at (a, c), each 0..1 across the screen.
    static engine::Vector3 HoseAngles(float a, float c);
    static engine::Vector2 HoseMove(float a, float c);

    std::uint8_t Progress() const { return _progressValue; }
    bool SetUpDone() const { return static_cast<bool>(hoseInstance) || firstStageCompleted; }
    engine::GameObject* Hose() const { return hoseInstance.get(); }
    engine::GameObject* BandAid() const { return bandAidInstance.get(); }
    bool ApproachTriggered() const { return triggerBandAidApproach; }
    // Where the wound ray meets the body (none when it misses).
    std::optional<engine::Vector3> WoundSurfacePoint() const;

    // Where the rinse water would land (on the screen) with the finger at a screen point; none when it lands nowhere.
    std::optional<engine::Vector2> PredictLanding(engine::Vector2 finger) const;
    // A finger point whose water lands closest to the wound (searched over the screen); none before the hose exists.
    std::optional<engine::Vector2> FingerForWound() const;

    // Lets a test skip the camera's set-up.
    void FinishCameraSetUp();

    // ---- KelCareMinigame (the droplets' contacts measure the progress) ----
    // First stage: the hose aims where the finger points; second: the band-aid follows it.
    engine::Routine TouchMove(engine::Vector3 point, engine::Vector3 direction, engine::Vector2 screen) override;
    float ProgressValue() const override { return _progressValue; }
    float ProgressGoal() const override { return maxProgressValue; }
    // Only the second stage's goal finishes the care action (the first one's offers Next).
    bool CanFinish() const override { return firstStageCompleted && _progressValue >= maxProgressValue; }
    void Finish() override { SkipMinigame(); }
    void Stop() override { StopMinigame(); }

private:
    engine::Routine SetUpCamera();
    void StartHose(engine::Vector3 position, engine::Vector3 rotation);
    void StopHose();
    void SpawnBandAid(engine::Vector3 position, engine::Vector3 eulerAngles);
    bool CheckForLocation();
    engine::Vector2 Viewport(engine::Vector3 world) const;
    void OnBandAidLanded();
    void StopWash02();

    Template hosePrefab;
    Template waterDropletPrefab;
    Template bandAidPrefab;
    Template particleSystemPrefab;
    engine::Ref<engine::GameObject> hoseInstance;
    KelParticleSystem* hoseParticleSystem = nullptr;
    engine::Ref<engine::GameObject> bandAidInstance;
    engine::Vector3 desiredObjectPosition{0, 0, 0};
    engine::Vector3 velocity{0, 0, 0};
    KelUIBandageMinigameMenu* minigameMenu = nullptr;
    KelTutorialAnimationController* tutorialController = nullptr;
    engine::Camera* minigameCamera = nullptr;
    engine::Ref<KelAnimal> animal;
    std::uint8_t _progressValue = 0;
    float yOffset = 0.f;
    engine::Vector2 tutorialHandPosition{0, 0};
    float timePast = 0.f;
    bool running = false;
    bool triggerBandAidApproach = false;
    bool firstStageCompleted = false;
    bool soundStarted = false;
    int movement = 0;
};

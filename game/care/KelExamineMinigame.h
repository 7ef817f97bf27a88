#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/care/KelCareMinigame.h"

class KelAnimal;
class KelTutorialAnimationController;
class KelUIExamineMinigameMenu;

// The examine care action: three of the body's four wound slots in turn show
// a reticle; holding the stethoscope inside it fills a third of the bar at
// about 10 points a second.
class KelExamineMinigame : public KelCareMinigame {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static constexpr std::uint8_t maxProgressValue = 100;
    static constexpr std::uint8_t stageStep = 34;
    static constexpr float smoothTime = 0.2f;
    static constexpr float scoreInterval = 0.1f;
    static inline const engine::Vector3 stethoscopePositionOffset{0, 0, -0.02f};

    KelExamineMinigame(KelUIExamineMinigameMenu* minigameMenu, Template stethoscopePrefab, KelAnimal* animal,
                       Template healthParticlesPrefab);
    ~KelExamineMinigame();

    // True when the controller must start MoveStethoscope.
    bool PrepForStethoscopeMovement(engine::Vector3 position);
    engine::Routine MoveStethoscope();
    void IncreaseProgress(std::uint8_t n);
    void StopMinigame();

    // Three distinct slots of 0..3, in the order drawn.
    static std::array<int, 3> DrawLocations();
    // The reticle's scale for a body of that height.
    static float TargetScaleFor(float height);
    // 3 x the screen width: the squared pixel radius of a reticle of scale 1.
    static float SquareRadiusAroundTarget();

    std::uint8_t Progress() const { return _progressValue; }
    bool AllowInteractions() const { return allowInteractions; }
    engine::Vector2 TargetScreenPoint() const { return tutorialHandPosition; }
    int CurrentLocation() const { return currentExamineLocation; }
    const std::array<int, 3>& Locations() const { return examineLocationIndexes; }
    engine::GameObject* Stethoscope() const { return stethoscopeInstance.get(); }
    engine::GameObject* HealthParticles() const { return healthParticlesInstance.get(); }

    // Lets a test skip the camera's set-up.
    void FinishCameraSetUp();

    // ---- KelCareMinigame (the stethoscope's routine measures the progress) ----
    // The stethoscope follows a touch on the animal.
    engine::Routine TouchMove(engine::Vector3 point, engine::Vector3 direction, engine::Vector2 screen) override;
    float ProgressValue() const override { return _progressValue; }
    float ProgressGoal() const override { return maxProgressValue; }
    void Stop() override { StopMinigame(); }

private:
    engine::Routine SetUpCamera();
    void SetReticle();
    void CheckForProgressIncrease();
    void StartStethoscope(engine::Vector3 position);
    void StopStethoscope();
    void SetParticles(bool play);
    engine::Vector2 ScreenPoint(engine::Vector3 world) const;

    Template healthParticlesPrefab;
    engine::Ref<engine::GameObject> healthParticlesInstance;
    Template stethoscopePrefab;
    engine::Ref<engine::GameObject> stethoscopeInstance;
    KelUIExamineMinigameMenu* minigameMenu = nullptr;
    KelTutorialAnimationController* tutorialController = nullptr;
    engine::Ref<KelAnimal> animal;
    std::uint8_t _progressValue = 0;
    std::uint8_t nextStageProgress = stageStep;
    engine::Vector3 desiredStethoscopePosition{0, 0, 0};
    engine::Vector3 velocity{0, 0, 0};
    engine::Vector3 currentTarget{0, 0, 0};
    std::array<int, 3> examineLocationIndexes{0, 1, 2};
    int currentExamineLocation = 0;
    float yOffset = 0.f;
    engine::Vector2 tutorialHandPosition{0, 0};
    float targetScale = 1.f;
    bool allowInteractions = false;
    float timePassed = 0.f;
    bool running = false;
};

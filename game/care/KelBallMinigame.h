#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/care/KelCareMinigame.h"
#include "game/care/KelToy.h"

namespace engine {
class Camera;
}
class KelAnimal;
class KelTutorialAnimationController;
class KelUIStandartMinigameMenu;

// The ball care action: a toy rises from the bottom of the screen, follows
// the finger and is thrown on release; each throw lets the progress grow by
// another third at the toy's speed, and the animal fetches the ball.
class KelBallMinigame : public KelCareMinigame {
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static constexpr std::uint8_t maxProgressValue = 100;
    static constexpr std::uint8_t ballMaximum = 2;
    static constexpr std::uint8_t capStep = 34;
    static constexpr float timeToIncrease = 0.14f;
    static constexpr float smoothTime = 0.1f;
    static constexpr float minForce = 2500.f;
    static constexpr float maxForce = 5500.f;
    // Depth in front of the camera at which the ball is held.
    static constexpr float holdDepth = 0.4f;
    // How long the animal chases a ball before it gives up.
    static constexpr float chaseLimit = 6.f;

    KelBallMinigame(KelUIStandartMinigameMenu* minigameMenu, KelAnimal* animal, const KelToy& toy,
                    Template heartParticleSystemPrefab, engine::Camera* minigameCamera);

    void CheckForProgress();
    void IncreaseProgress(std::uint8_t n);
    void BallFollowInput(engine::Vector2 screenPosition);
    void ExecuteBallToss(engine::Vector2 screenPosition);
    void StopMinigame();

    // The force and the direction of a throw released at the screen point, seen from `ball`.
    static float TossForce(float releaseY, float screenHeight);
    static float TossAimX(float releaseX, float screenWidth);

    std::uint8_t Progress() const { return _progressValue; }
    std::uint8_t CurrentMaxProgress() const { return currentMaxProgress; }
    bool BallReady() const { return ballReady; }
    // The ball in hand (or the last one thrown).
    engine::GameObject* CurrentBall() const;
    const std::vector<engine::Ref<engine::GameObject>>& Balls() const { return ballInstances; }

    // ---- KelCareMinigame ----
    // The held ball follows the finger (no routine).
    engine::Routine TouchMove(engine::Vector3 point, engine::Vector3 direction, engine::Vector2 screen) override;
    void CheckProgress() override { CheckForProgress(); }
    float ProgressValue() const override { return _progressValue; }
    float ProgressGoal() const override { return maxProgressValue; }
    void Stop() override { StopMinigame(); }

private:
    engine::Routine MoveBallToInitialPositionCoroutine();
    engine::Routine MoveBallOnScreen();
    engine::Routine AllowNextBallTossAfterDelay();
    engine::Routine RunAnimalToBall();
    void PrepareNextBall(engine::Vector3 position);
    void StartAnimation();
    void StopAnimation();
    void StartRoutine(engine::Routine routine);

    KelToy toyData;
    Template heartParticleSystemPrefab;
    engine::Camera* MinigameCamera = nullptr;
    KelUIStandartMinigameMenu* minigameMenu = nullptr;
    KelTutorialAnimationController* tutorialController = nullptr;
    engine::Ref<KelAnimal> animal;
    std::vector<engine::Ref<engine::GameObject>> ballInstances;
    std::uint8_t currentBall = 0;
    std::uint8_t currentAnimalTarget = 0;
    engine::Vector3 desiredBallPosition{0, 0, 0};
    engine::Vector3 velocity{0, 0, 0};
    bool onScreenMovementAllowed = false;
    std::uint8_t _progressValue = 0;
    std::uint8_t currentMaxProgress = 0;
    float increaseTime = 0.f;
    float stoppingDistance = 0.5f;
    bool ballReady = false;
    bool animStarted = true;
};

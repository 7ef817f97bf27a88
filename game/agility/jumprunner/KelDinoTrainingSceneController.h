#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/messenger.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"
#include "game/agility/jumprunner/KelDinoTrainingControllerSettings.h"
#include "game/agility/jumprunner/KelDinoTrainingPlayerAnimalData.h"

class KelDinoTrainingAnimal;
class KelDinoTrainingObstaclesWay;
class KelDinoTrainingUIController;
class KelDinoTrainingVirtualCamera;

// The jump-runner training scene: the animal runs to the right along a track of obstacles and
// jumps when the player taps; touching an obstacle fails the run, reaching the end wins it. Each
// run adds its gain to the training record; the summary offers to leave or, after a video, to run
// the same track again. In the agility tutorial the scene stops time in front of the tutorial
// track's obstacles to teach the tap and the tap in the air.
class KelDinoTrainingSceneController : public engine::Component {
public:
    /// Published by an obstacle that the running animal touched.
    struct ObstacleCollisionEvent {};
    /// Builds a copy of a track under the given parent and returns it laid out.
    using ObstaclesWayTemplate = std::function<KelDinoTrainingObstaclesWay*(engine::GameObject* parent)>;

    /// Where a run is, for the driver and the tests.
    enum class Phase { Idle, Prepared, Running, Ended, Summary, Left };
    /// Where the tutorial's lesson is.
    enum class TutorialPhase { None, SmallObstacles, TapToJump, BigObstacles, DoubleTapToJumpHigher, Done };

    engine::Ref<KelDinoTrainingUIController> uiController;
    engine::Ref<KelDinoTrainingVirtualCamera> virtualCamera;
    ObstaclesWayTemplate tutorialObstaclesWay;
    std::vector<ObstaclesWayTemplate> obstaclesWays;
    /// Burst at every jump (optional).
    engine::Ref<engine::GameObject> jumpParticles;
    engine::Ref<engine::GameObject> hitParticles, winParticles, winParticles2;
    /// Layers of the tutorial's rays (obstacles only).
    int obstaclesLayerMask = 0;
    float rayHeight = 0.3f, rayDistance = 1.f, longRayDistance = 3.f;
    float animalMoveSpeed = 0.2f;
    float animalJumpForce = 275.f;
    float animalCheckGroundRayDistance = 0.1f;
    int animalGroundLayerMask = 0;
    bool isAnimalGrounded = false;
    bool doubleJumpEnabled = true;
    bool doubleJumpReady = false;
    bool speedUpEnabled = true;
    float speedUpExtraMoveSpeed = 0.1f;
    float maxSpeedUpLoadDuration = 5.f;
    float maxSpeedUpLoadDelay = 3.f;
    float speedUpProgress = 0.f;
    bool changeGravity = true;
    float newGravityValue = -9.81f;
    /// The floor at y = 0 that stops the falling animal (the physics has no other ground response); restored like the gravity.
    bool useGroundPlane = true;
    std::string jumpSoundKey, hitSoundKey, failSoundKey;
    std::vector<std::string> winSoundKeys;
    engine::Ref<KelDinoTrainingObstaclesWay> obstaclesWay;
    bool activeTutorial = false;
    bool blockInput = false;
    bool canDoubleJump = true;
    engine::RoutineHandle tutorialRoutine;
    bool isGameRunning = false;
    float runProgress = 0.f;
    float runTime = 0.f;
    float totalRunDistance = 0.f;
    engine::Ref<KelDinoTrainingAnimal> dinoTrainingAnimal;
    KelDinoTrainingControllerSettings settings;
    engine::Tween speedUpTween;
    float lastGravity = 0.f;
    static constexpr int runDistanceInMeters = 500;
    /// The training record, shared with the manager.
    std::shared_ptr<KelDinoTrainingPlayerAnimalData> playerAnimalData;

    /// The entry point: places the track (the tutorial's, or one drawn at random), spawns the
    /// animal, prepares the first run and replaces the world's gravity.
    void OnSceneLoaded(std::shared_ptr<KelDinoTrainingPlayerAnimalData> playerAnimalData,
                       const KelDinoTrainingControllerSettings& settings, bool activeTutorial);
    /// Stores the record and the settings.
    void SetData(std::shared_ptr<KelDinoTrainingPlayerAnimalData> playerAnimalData,
                 const KelDinoTrainingControllerSettings& settings);
    /// The summary's leave button: gives the world its gravity back and publishes the exit event (once).
    void LeaveDinoTraining();
    /// The summary's train-again button: another run on the same track, paid with a rewarded video (or with the
    /// try's gold price when one is authored, which the button then shows).
    void TryTrainAgain();
    /// Another run on the same track at once (no video, no callback).
    void TryAgain();
    /// A jump from an on-screen control: as a tap, but taken also while taps are blocked.
    void OnJumpInput();

    /// Gain of one run: default plus extra when won, else floor(default x progress) in 32-bit floats.
    static std::int32_t RunGain(const KelDinoTrainingControllerSettings& settings, bool won, float progress);

    Phase phase() const { return phase_; }
    TutorialPhase tutorialPhase() const { return tutorialPhase_; }
    /// Jumps the animal could still make now: 2 on the ground with the jump in the air allowed, 1 in the air before it is used, else 0 or 1.
    int JumpsLeft() const;
    /// Distance along x from the animal's front to the nearest obstacle not yet passed and whether that one is big; false when none.
    bool NextObstacle(float& distance, bool& big) const;
    /// The animal's position (zero without one).
    engine::Vector3 AnimalPosition() const;
    /// Jumps made in this scene (every run).
    int jumpsMade = 0;

protected:
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    void SpawnAnimal();
    void PrepareForRun();
    void PrepareAnimal();
    void StartRun();
    void TryToJump();
    void Jump();
    void EndRun(bool won);
    void OnObstacleCollision();
    void SetTimeScale(float scale);
    void RestoreWorld();
    /// A tutorial ray ahead of the animal: true when it meets an obstacle within `length` (its kind in `big`, its object in `hit`).
    bool Ray(float length, bool& big, engine::GameObject** hit) const;
    engine::Routine StartRoutine();
    engine::Routine TutorialRoutine();
    engine::Routine WaitPromptPress();
    engine::Routine HideBurst(engine::Ref<engine::GameObject> burst);
    engine::Routine EndOfRunRoutine(bool won, std::int32_t start, std::int32_t runGain, std::int32_t end);
    static bool PressBegan();

    Phase phase_ = Phase::Idle;
    TutorialPhase tutorialPhase_ = TutorialPhase::None;
    engine::Subscription collisionSubscription_;
    bool gravityReplaced_ = false;
    bool groundPlaneReplaced_ = false;
    bool lastGroundPlane_ = false;
    bool timeStopped_ = false;
    bool left_ = false;
};

#pragma once
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/agility/championship/KelChampionshipData.h"
#include "game/agility/championship/KelChampionshipObstacle.h"
#include "game/agility/championship/KelChampionshipPlayerAnimalData.h"

class KelAnimalModel;
class KelChampionshipCameraController;
class KelChampionshipHelpArrow;
class KelChampionshipLevel;
class KelChampionshipLevelSo;
class KelChampionshipRing;
class KelChampionshipUIController;
struct KelChampionshipParticipant;
struct KelChampionshipSo;

// The one controller of the championship scene: builds the course, the crowd and the way, spawns the
// player's animal, shows the entrant table, plays the intro and countdown, sends the animal where the
// player taps, counts the obstacles in course order, stops at the finish, times the competitors, shows
// the result, pays the prize, offers a retry and a quit, and publishes the scene's exit event.
class KelChampionshipSceneController : public engine::Component {
public:
    // The scene's gameplay events and the camera's zoom events (published by the course).
    struct ChampionshipObstacleCheckedEvent {};
    struct ChampionshipObstaclePartCheckedEvent {
        std::vector<KelChampionshipObstacle::RingPosition> RingPositions;
    };
    struct ChampionshipObstacleExitedWithoutCheckEvent {
        std::vector<KelChampionshipObstacle::RingPosition> RingPositions;
    };
    struct ChampionshipFinishLineEnterEvent {};
    struct ChampionshipAnimalJumpEvent {};
    struct ChampionshipZoomInCameraEvent {};
    struct ChampionshipZoomOutCameraEvent {};

    // Where a run is (what the driver reports).
    enum class Phase { Table, Intro, Countdown, Running, Paused, Finished, Result };

    KelChampionshipSceneController();
    ~KelChampionshipSceneController() override;

    // The controller of the loaded scene (set when created; the course's pipes read the ground layer through it).
    static KelChampionshipSceneController* Instance;

    // Set with the scene.
    // Where the course, the animal and the tap target are made (so that they go with the scene).
    engine::GameObject* worldRoot = nullptr;
    KelChampionshipCameraController* cameraController = nullptr;
    KelChampionshipUIController* championshipUIController = nullptr;
    int groundLayer = 0;  // layer mask
    std::string groundTag = "Ground";
    engine::GameObject* clickParticleSystem = nullptr;
    engine::GameObject* clickHand = nullptr;
    engine::GameObject* smokeParticleSystem = nullptr;
    KelChampionshipHelpArrow* helpArrow = nullptr;
    // A squared length.
    float distanceToShowHelpArrow = 400.f;
    std::vector<KelChampionshipRing*> highlightRings;
    std::string jumpSfxKey = "Agility_Jump";
    static constexpr const char* obstacleCheckedSfxKey = "Agility_Obstacle_Check";

    int GroundLayer() const { return groundLayer; }

    // Called once by the manager when the covering has opened: stores the run's data, builds the course,
    // crowd and way, and shows the before-run table.
    void OnSceneLoaded(bool agilityTutorialActive, KelChampionshipPlayerAnimalData playerAnimalData,
                       std::vector<const KelChampionshipParticipant*> otherParticipants, const KelChampionshipSo* championshipSo,
                       KelChampionshipLevelSo* levelSo);
    // Resets the course and starts a new run without the before-run table.
    void TryAgain();
    void SetHighlightRingPositions(const std::vector<KelChampionshipObstacle::RingPosition>& positions, bool showHand);
    void SetHighlightRingPosition(const engine::GameObject* point, float scale);

    // The screens' actions.
    void BeforeRunTableStartButtonClicked();
    void OnRunViewBackClicked();
    void OnPauseViewResumeClicked();
    void OnPauseViewRestartClicked();
    void OnPauseViewQuitClicked();
    void OnAfterRunTableLeaveButtonClicked();
    void OnAfterRunTableTryAgainButtonClicked(int cost);
    void OnAfterRunTableClaimButtonClicked(int reward);

    // What the driver reads.
    Phase CurrentPhase() const;
    KelChampionshipLevel* CurrentLevel() const { return currentLevel.get(); }
    KelAnimalModel* Animal() const { return animal.get(); }
    float RunTime() const { return runTime; }
    const KelChampionshipData* ChampionshipData() const { return championshipData.get(); }
    // Where the player should tap next: the first ring still to pass, else the finish line.
    engine::Vector3 NextTarget() const;
    // Exit events published (one per visit).
    int exitsPublished = 0;

protected:
    void update() override;
    // The scene unloads: the animal and the tap target go, the course is handed back.
    void onDestroy() override;

private:
    void SetData(bool agilityTutorialActive, KelChampionshipPlayerAnimalData playerAnimalData,
                 std::vector<const KelChampionshipParticipant*> otherParticipants, const KelChampionshipSo* championshipSo,
                 KelChampionshipLevelSo* levelSo);
    void SpawnObjects();
    void PrepareForRun(bool showBeforeRunTable);
    KelAnimalModel* SpawnAnimal();
    void Setup(KelAnimalModel* body, int trainingLevel);
    void PrepareAnimal(KelAnimalModel* body, int trainingLevel);
    void StartRun();
    void StartIntro();
    void SubscribeGameplayEvents();
    void UnsubscribeChampionshipGameplayEvents();
    void OnObstacleChecked();
    void OnFinishLineEnter();
    void OnPauseChanged(bool paused);
    void SetMoveTargetCircle(engine::Vector3 point);
    void DisableMoveTargetCircle();
    void PublishExit(bool win);
    void HandleTap();

    bool agilityTutorialActive = false;
    KelChampionshipPlayerAnimalData playerAnimalData;
    std::vector<const KelChampionshipParticipant*> otherParticipants;
    const KelChampionshipSo* championshipSo = nullptr;
    KelChampionshipLevelSo* levelSo = nullptr;

    engine::Ref<KelChampionshipLevel> currentLevel;
    engine::Ref<KelAnimalModel> animal;
    engine::Ref<engine::GameObject> moveTarget;
    bool runStarted = false;
    bool runFinished = false;
    bool isPaused = false;
    bool introRunning = false;
    bool countdownRunning = false;
    bool resultShown = false;
    bool tutorialHintShown = false;
    float runTime = 0.f;
    int nextObstacleIndex = 0;
    engine::Vector3 arrowTargetPoint{0, 0, 0};
    std::unique_ptr<KelChampionshipData> championshipData;
    KelChampionshipParticipantRunData* playerParticipantRunData = nullptr;
    std::vector<KelChampionshipParticipantRunData*> notPlayerParticipantRunDatas;
};

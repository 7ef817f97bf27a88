#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/messenger.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class AnimalLocomotion;
class AnimalAI;
class Camera;
}
class CatchMinigameSnack;
class CatchMinigameSnackController;
class CatchMinigameAudioController;
struct CatchMinigameSnackGoodThrownEvent;

// The lost pet in the catch scene: runs to its hiding spot, walks to every good throw and eats
// it (3 s on a stage before the last), and on the last stage eats without end while the player
// strokes it until the progress catches it; sent away, it runs to the escape point.
class CatchMinigameAnimal : public engine::Component {
public:
    enum class CatchAnimalState : std::int32_t {
        GoingToHide = 0,
        Hiding = 1,
        GoingToSnack = 2,
        EatingSnack = 3,
        AngryAtSnack = 4,
        MovingAway = 5,
        WaitingForNextSnack = 6,
        RunningAway = 7,
        WaitingForShop = 8,
        Caught = 9,
    };
    // Distances and times of the behaviour.
    static constexpr float ArriveDistance = 0.5f;      ///< hiding, waiting and escape points
    static constexpr float SnackReachDistance = 0.4f;  ///< a snack's target node, on the ground plane
    static constexpr float SprintDistance = 1.5f;
    static constexpr double EatingTime = 3.0;
    static constexpr double LastStageEatingTime = 10.0;

    CatchAnimalState State = CatchAnimalState::Hiding;
    engine::GameObject* EscapePoint = nullptr;
    engine::GameObject* WaitPoint = nullptr;
    engine::GameObject* HidePoint = nullptr;
    CatchMinigameSnackController* SnackController = nullptr;
    engine::Camera* MinigameCamera = nullptr;
    engine::GameObject* GoodJobPanel = nullptr;
    CatchMinigameAudioController* catchMinigameAudioController = nullptr;
    /// The scene UI's premium-shop elements (kept; nothing here reads them).
    std::vector<engine::GameObject*> PremiumShopElements;
    /// Seconds after the whistle during which the pet sprints to a snack.
    double sprintTimeAfterWhistle = 2.0;

    /// Raised once each at most.
    engine::Signal<> Caught;
    engine::Signal<> RunnedAway;

    /// Unless already caught: caught, the good-job panel shown, Caught raised.
    void Catch();
    /// The whistle: the pet sprints to a snack for a while.
    void OnUseWhistle();
    /// Queues a good throw and heads for it; ignored once the pet was sent away or caught.
    void AddSnack(const CatchMinigameSnackGoodThrownEvent& e);
    bool IsSprinting() const;
    bool CanBePetting() const { return canBePetting; }
    bool FirstHidingAnimationCompleted() const { return firstHidingAnimationCompleted; }
    bool AnimalCanGoHide() const { return animalCanGoHide; }
    /// The pet's own node.
    engine::Transform& Node() const { return transform(); }
    engine::GameObject* AI_Target() const;
    void ForceAIRepath();
    /// Snacks reached so far.
    int EatenSnacks() const { return eatenSnacks; }
    /// Good throws not yet eaten.
    std::size_t QueuedSnacks() const { return snacksOnGround.size(); }
    engine::AnimalLocomotion* Locomotion() const { return locomotion; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    struct QueuedSnack {
        engine::Ref<CatchMinigameSnack> snack;
        engine::Ref<engine::GameObject> target;
    };
    static double Now();
    void StopPet();
    void WaitForSnack();
    void TurnToCamera();
    void Head(engine::GameObject* node, bool sprint);
    void SetWaiting(bool on);
    void Exclusive(int state);
    engine::Routine PublishSpawnedAtEndOfFrame();
    engine::Routine AllowHidingLater();
    engine::Routine RemoveSnack(engine::Ref<CatchMinigameSnack> snack, double duration);

    void GoingToHide();
    void Hiding();
    void GoingToSnack();
    void EatingSnack();
    void MovingAway();
    void WaitingForNextSnack();
    void RunningAway();
    void CaughtState();

    engine::AnimalLocomotion* locomotion = nullptr;
    engine::AnimalAI* ai = nullptr;
    engine::GameObject* cameraNode = nullptr;
    int eatenSnacks = 0;
    double lastSitTime = 0, lastWhistleUseTime = -1e9;
    bool failureReported = false, caughtReported = false;
    std::deque<QueuedSnack> snacksOnGround;
    engine::Ref<CatchMinigameSnack> snackToEat;
    bool startEating = false;
    double eatSnackEndTime = 0, eatSnackStartTime = 0, eatingSnackTime = 0;
    engine::Vector3 lastInput{0, 0, 0};
    bool canBePetting = false;
    bool firstHidingAnimationCompleted = false;
    bool animalCanGoHide = false;
    engine::Subscription goodThrow, tutorialClosed;
};

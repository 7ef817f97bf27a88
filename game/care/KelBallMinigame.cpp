/*
 * Runs a cycle of holding, throwing and fetching a ball. One coroutine brings the ball into view
 * and another glides it toward a point that touch input moves. A toss ends the glide, hands the
 * ball to physics, raises the progress ceiling and starts two more coroutines, one for the
 * animal's chase and one that brings up the next ball. Progress itself grows separately with time,
 * up to that ceiling. The coroutines run on the menu, so stopping the menu's routines ends the
 * cycle.
 */
#include "game/care/KelBallMinigame.h"

#include <algorithm>

#include "engine/core/messenger.h"
#include "engine/core/screen.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "game/core/BallMinigameEvent.h"
#include "game/care/CareMinigameParts.h"

using namespace careparts;
using engine::Vector2;
using engine::Vector3;

namespace {
float W() { return static_cast<float>(engine::Screen::width()); }
float H() { return static_cast<float>(engine::Screen::height()); }
}  // namespace

KelBallMinigame::KelBallMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* a, const KelToy& toy, Template hearts,
                                 engine::Camera* camera)
    : toyData(toy), heartParticleSystemPrefab(std::move(hearts)), MinigameCamera(camera), minigameMenu(menu), animal(a) {
    tutorialController = HandOf(menu);
    if (minigameMenu) minigameMenu->UpdateProgressBar(0, maxProgressValue);
    if (KelAnimalModel* model = ModelOf(animal))
        if (engine::AnimalAI* ai = model->MyAIController()) stoppingDistance = ai->agent()->stoppingDistance();
    if (tutorialController) tutorialController->PlayBallTutorialAnimation(false);
    StartRoutine(MoveBallToInitialPositionCoroutine());
    engine::Messenger::global().publish(BallMinigameEvent{MinigameCamera, true});
}

// The menu hosts the coroutines, so without an active menu the routine is dropped and the cycle
// does not go on.
void KelBallMinigame::StartRoutine(engine::Routine routine) {
    if (minigameMenu && minigameMenu->isActiveAndEnabled()) minigameMenu->startRoutine(std::move(routine));
}

engine::GameObject* KelBallMinigame::CurrentBall() const {
    return currentBall < ballInstances.size() ? ballInstances[currentBall].get() : nullptr;
}

engine::Routine KelBallMinigame::MoveBallToInitialPositionCoroutine() {
    BindRoutine();
    co_await engine::waitSeconds(0.5);
    if (!MinigameCamera) co_return;
    // The ball appears 100 pixels below the bottom edge and then glides to 100 pixels above it.
    PrepareNextBall(MinigameCamera->screenToWorldPoint({W() / 2, -100, holdDepth}));
    Vector3 target = MinigameCamera->screenToWorldPoint({W() / 2, 100, holdDepth});
    target.y = std::max(target.y, 0.f);
    desiredBallPosition = target;
    co_await engine::endOfFrame();
    StartRoutine(MoveBallOnScreen());
}

void KelBallMinigame::PrepareNextBall(Vector3 position) {
    ballReady = true;
    onScreenMovementAllowed = true;
    // Two balls take turns. The first call finds the list empty and spawns ball 0, the second
    // moves to index 1 and spawns ball 1, the third goes back to 0 and reuses that ball. The given
    // position serves a new ball only; a reused one glides in from where it lies.
    if (currentBall < ballInstances.size()) currentBall = currentBall == 0 ? 1 : 0;
    if (currentBall >= ballInstances.size()) {
        engine::GameObject* ball = Spawn(toyData.ToolPrefab(), position);
        if (!ball) return;
        ball->transform().setRotation(engine::Quaternion::identity);
        ballInstances.push_back(ball);
        currentBall = static_cast<std::uint8_t>(ballInstances.size() - 1);
    }
    if (engine::GameObject* ball = CurrentBall()) {
        if (auto* body = ball->getComponent<engine::Rigidbody>()) {
            // A reused ball was last moved by physics. It has to be kinematic and at rest here, or
            // gravity and its old speed would work against the glide.
            body->setIsKinematic(true);
            body->setVelocity({0, 0, 0});
        }
        ball->transform().setRotation(engine::Quaternion::identity);
    }
}

engine::Routine KelBallMinigame::MoveBallOnScreen() {
    BindRoutine();
    velocity = {0, 0, 0};
    while (onScreenMovementAllowed) {
        if (engine::GameObject* ball = CurrentBall())
            ball->transform().setPosition(engine::smoothDamp(ball->transform().position(), desiredBallPosition, velocity,
                                                             smoothTime, engine::Time::deltaTime()));
        co_await engine::nextFrame();
    }
}

void KelBallMinigame::BallFollowInput(Vector2 screen) {
    if (!onScreenMovementAllowed || !MinigameCamera) return;
    const Vector2 clamped{std::clamp(screen.x, 0.f, W()), std::clamp(screen.y, 0.f, H())};
    const Vector3 p = MinigameCamera->screenPointToRay(clamped).getPoint(holdDepth);
    // Height is left alone: the finger shifts the ball in x and z, and y keeps the resting height.
    desiredBallPosition.x = p.x;
    desiredBallPosition.z = p.z;
}

float KelBallMinigame::TossForce(float releaseY, float screenHeight) {
    const float y = std::min(std::max(releaseY, 0.f), screenHeight);
    // Full force starts at two thirds of the height. On a screen 900 high, a release at 450 gives
    // 0.75 * 5500 = 4125, one at 600 gives 5500, and one at 90 is lifted from 825 to 2500.
    return std::clamp(y * 1.5f / screenHeight * maxForce, minForce, maxForce);
}

float KelBallMinigame::TossAimX(float releaseX, float screenWidth) {
    const float x = std::min(std::max(releaseX, 0.f), screenWidth);
    // Doubles the distance from the centre, so small sideways moves aim clearly. With a width of
    // 1000, 500 stays 500, 600 becomes 700, and 750 or more ends at 1000.
    return std::clamp(2.f * x - screenWidth / 2.f, 0.f, screenWidth);
}

void KelBallMinigame::ExecuteBallToss(Vector2 screen) {
    // Allows one throw per prepared ball; PrepareNextBall sets the flag again.
    if (!ballReady) return;
    onScreenMovementAllowed = false;
    engine::GameObject* ball = CurrentBall();
    if (ball && MinigameCamera) {
        auto* body = ball->getComponent<engine::Rigidbody>();
        if (body) body->setIsKinematic(false);
        const Vector3 p = MinigameCamera->screenPointToRay({TossAimX(screen.x, W()), H()}).getPoint(3);
        const Vector3 b = ball->transform().position();
        // The upward part is fixed at 3, while x and z lead to the aim point on a ray through the
        // top edge of the screen.
        Vector3 d{p.x - b.x, 3.f, p.z - b.z};
        d = d.magnitude() <= 0.00001f ? Vector3{0, 0, 0} : d.normalized();
        if (body) body->addForce(d * TossForce(screen.y, H()), engine::ForceMode::Force);
    }
    ballReady = false;
    // The ceiling goes 34, 68, 102 over three throws. It has to pass 100, because IncreaseProgress
    // finishes only when the value exceeds 100.
    if (currentMaxProgress < maxProgressValue) currentMaxProgress = static_cast<std::uint8_t>(currentMaxProgress + capStep);
    if (_progressValue < maxProgressValue && tutorialController) tutorialController->PauseAnimations();
    StartRoutine(RunAnimalToBall());
    StartRoutine(AllowNextBallTossAfterDelay());
}

engine::Routine KelBallMinigame::AllowNextBallTossAfterDelay() {
    BindRoutine();
    co_await engine::waitSeconds(0.5);
    // RunAnimalToBall reads this index 1.5 seconds after the toss, so it must be set before then.
    // currentBall still names the thrown ball here, as the next one is picked about 2.5 seconds
    // after the toss.
    currentAnimalTarget = currentBall;
    co_await engine::waitSeconds(1.5);
    StartRoutine(MoveBallToInitialPositionCoroutine());
}

engine::Routine KelBallMinigame::RunAnimalToBall() {
    BindRoutine();
    StopAnimation();
    co_await engine::waitSeconds(1.5);
    KelAnimalModel* model = ModelOf(animal);
    engine::GameObject* ball =
        currentAnimalTarget < ballInstances.size() ? ballInstances[currentAnimalTarget].get() : nullptr;
    if (!model || !ball) co_return;
    engine::Ref<engine::GameObject> target = ball;
    model->MoveAnimalToTarget(ball);
    const float stop2 = stoppingDistance * stoppingDistance;
    float chased = 0.f;
    // The chase ends on arrival, when the ball is gone, or at the time limit, so a ball out of
    // reach cannot hold up the hearts that follow.
    while (target && chased < chaseLimit) {
        const float d2 = (target->transform().position() - model->transform().position()).sqrMagnitude();
        if (d2 <= stop2) break;
        model->AllowRunning(d2 >= 1.f);
        chased += engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    model->AllowRunning(false);
    StartAnimation();
    for (int i = 0; i < 3; ++i) {
        if (engine::GameObject* b = target.get()) model->RotateAnimalModelTowardsSpecificPoint(b->transform().position());
        if (engine::GameObject* heart = SpawnEffect(heartParticleSystemPrefab, model->transform().position()))
            if (auto* p = heart->getComponentInChildren<KelParticleSystem>()) p->destroyOnFinish = true;
        co_await engine::waitSeconds(1.0);
    }
    if (_progressValue < maxProgressValue && tutorialController) tutorialController->PlayBallTutorialAnimation(true);
}

void KelBallMinigame::StartAnimation() {
    if (animStarted) return;
    animStarted = true;
    KelAnimalModel* model = ModelOf(animal);
    if (engine::AnimalAI* ai = model ? model->MyAIController() : nullptr) {
        ai->clearTarget();
        ai->stopAI();
    }
    if (engine::AnimalLocomotion* l = LocomotionOf(animal)) {
        l->setState(0, false);
        l->setState(1, false);
        l->setState(11, false);
        l->setState(13, true);
    }
}

void KelBallMinigame::StopAnimation() {
    // The flag starts out true, so the first call takes effect even though StartAnimation has not
    // run yet.
    if (!animStarted) return;
    animStarted = false;
    if (engine::AnimalLocomotion* l = LocomotionOf(animal)) {
        l->setState(13, false);
        l->setState(0, true);
        l->setState(11, false);
        l->setState(1, true);
    }
}

void KelBallMinigame::CheckForProgress() {
    if (_progressValue >= currentMaxProgress) return;
    increaseTime += KelGameManager::DeltaTime * toyData.MinigameSpeed();
    if (increaseTime >= timeToIncrease) {
        IncreaseProgress(1);
        // Subtracting keeps the leftover time. At speed 1 a point takes 0.14 seconds, so the 34
        // points of one throw take about 4.8 seconds.
        increaseTime -= timeToIncrease;
    }
}

void KelBallMinigame::IncreaseProgress(std::uint8_t n) {
    _progressValue = static_cast<std::uint8_t>(_progressValue + n);
    if (_progressValue > maxProgressValue) {
        _progressValue = maxProgressValue;
        if (minigameMenu) minigameMenu->HandleMinigameFinished();
        ShowFinishedHint(tutorialController, minigameMenu);
    }
    if (minigameMenu) minigameMenu->UpdateProgressBar(_progressValue, maxProgressValue);
}

void KelBallMinigame::StopMinigame() {
    // Routines stop first, since they would otherwise go on to use or spawn balls after the list
    // is cleared.
    if (minigameMenu) minigameMenu->stopAllRoutines();
    StopAnimation();
    for (auto& ball : ballInstances)
        if (engine::GameObject* b = ball.get()) engine::Destroy(b);
    ballInstances.clear();
    if (tutorialController) tutorialController->EndAnimations();
    engine::Messenger::global().publish(BallMinigameEvent{nullptr, false});
}

engine::Routine KelBallMinigame::TouchMove(engine::Vector3, engine::Vector3, engine::Vector2 screen) {
    BallFollowInput(screen);
    return {};
}

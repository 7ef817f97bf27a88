/*
 * Drives a pet through the catch minigame as a state machine: update runs the current state's
 * handler every frame, and the handlers move the state on as the pet hides, walks to snacks, eats
 * and waits. Good throws fill a queue that GoingToSnack and EatingSnack work through from the
 * front. The last sit time delays the next departure, and the waiting flag tells the snack
 * controller when the pet is ready. No handler leads out of running away or being caught.
 */
#include "game/rescue/catch/CatchMinigameAnimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/physics/locomotion.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "game/animals/AnimalAnimationHelper.h"
#include "game/animals/KelAnimalModel.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/catch/CatchMinigameAnimalEvents.h"
#include "game/rescue/catch/CatchMinigameAudioController.h"
#include "game/rescue/catch/CatchMinigameSnack.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"
#include "game/rescue/catch/CatchMinigameSnackEvents.h"
#include "game/rescue/catch/CatchPointer.h"

using State = CatchMinigameAnimal::CatchAnimalState;
using Anim = AnimalAnimationHelper;

namespace {
float Distance3(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude(); }
// Leaves the height out, so a snack lying higher or lower than the pet's origin can still be
// reached.
float DistanceGround(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

// The clock for the sit, whistle and meal times. Eating progress is different: it adds up the game
// manager's frame time.
double CatchMinigameAnimal::Now() { return static_cast<double>(engine::Time::realtimeSinceStartup()); }

void CatchMinigameAnimal::awake() {
    if (auto* model = getComponentInChildren<KelAnimalModel>(true)) {
        locomotion = model->MyAnimalController();
        ai = model->MyAIController();
        model->CatchMinigameClear();
    }
    // Searches the children only for what the model did not supply.
    if (!locomotion) locomotion = getComponentInChildren<engine::AnimalLocomotion>(true);
    if (!ai) ai = getComponentInChildren<engine::AnimalAI>(true);
    for (engine::Camera* c : engine::Camera::allCameras())
        if (c->isActiveAndEnabled()) {
            cameraNode = &c->gameObject();
            break;
        }
}

void CatchMinigameAnimal::start() {
    eatenSnacks = 0;
    State = State::Hiding;
    // Counts as a sit, so even a snack thrown at once waits out the half second in GoingToSnack.
    lastSitTime = Now();
    goodThrow = engine::Messenger::global().subscribe<CatchMinigameSnackGoodThrownEvent>(
        [this](const CatchMinigameSnackGoodThrownEvent& e) { AddSnack(e); });
    tutorialClosed = engine::Messenger::global().subscribe<CatchMinigameCloseTutorialViewEvent>(
        [this](const CatchMinigameCloseTutorialViewEvent&) { startRoutine(AllowHidingLater()); });
    if (locomotion) locomotion->setSprint(false);
    Exclusive(Anim::Idle);
    TurnToCamera();
    startRoutine(PublishSpawnedAtEndOfFrame());
}

void CatchMinigameAnimal::onDestroy() {
    goodThrow.reset();
    tutorialClosed.reset();
}

engine::Routine CatchMinigameAnimal::PublishSpawnedAtEndOfFrame() {
    // Waiting for the end of the frame lets objects that subscribe earlier in the same frame still
    // hear of the pet.
    co_await engine::endOfFrame();
    engine::Messenger::global().publish(CatchMinigameAnimalSpawnedEvent{this});
}

engine::Routine CatchMinigameAnimal::AllowHidingLater() {
    co_await engine::waitSeconds(1.0);
    // Hiding and WaitingForNextSnack both need this flag before they send the pet on its first
    // trip to the hiding point.
    animalCanGoHide = true;
}

void CatchMinigameAnimal::Catch() {
    if (State == State::Caught) return;
    State = State::Caught;
    if (GoodJobPanel) GoodJobPanel->setActive(true);
    // Kept apart from the state, so the signal goes out once even if the state is changed and the
    // pet is caught again.
    if (!caughtReported) {
        caughtReported = true;
        Caught.emit();
    }
}

void CatchMinigameAnimal::OnUseWhistle() {
    // Stamped before the audio is looked up, so the sprint in GoingToSnack works without sound
    // too.
    lastWhistleUseTime = Now();
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController && catchMinigameAudioController)
        gm->audioController->PlaySFX(catchMinigameAudioController->WhistleSoundSo);
}

void CatchMinigameAnimal::AddSnack(const CatchMinigameSnackGoodThrownEvent& e) {
    // A pet that was sent away or caught is done with snacks: a late good throw would turn it back
    // and the scene would never end.
    if (State == State::RunningAway || State == State::Caught) return;
    // A snack or its node may be destroyed while it waits in the queue, so both are held as
    // references that can be tested.
    snacksOnGround.push_back({engine::Ref<CatchMinigameSnack>(e.Snack), engine::Ref<engine::GameObject>(e.TargetNode)});
    State = State::GoingToSnack;
}

bool CatchMinigameAnimal::IsSprinting() const { return locomotion && locomotion->sprint(); }

engine::GameObject* CatchMinigameAnimal::AI_Target() const { return ai ? ai->target() : nullptr; }

void CatchMinigameAnimal::ForceAIRepath() {
    if (ai && ai->agent()) ai->agent()->resetPath();
}

void CatchMinigameAnimal::SetWaiting(bool on) {
    if (SnackController) SnackController->IsAnimalWaitingForSnack = on;
}

void CatchMinigameAnimal::Exclusive(int state) { Anim::ActivateExclusiveState(locomotion, state); }

void CatchMinigameAnimal::StopPet() {
    if (ai) {
        ai->dropTarget();
        ai->stopAI();
    }
    if (locomotion) locomotion->setSprint(false);
}

void CatchMinigameAnimal::TurnToCamera() {
    if (locomotion && cameraNode) locomotion->turnToward(cameraNode->transform().position() - transform().position());
}

void CatchMinigameAnimal::WaitForSnack() {
    SetWaiting(true);
    StopPet();
    TurnToCamera();
    Exclusive(Anim::Sit);
    lastSitTime = Now();
}

void CatchMinigameAnimal::Head(engine::GameObject* node, bool sprint) {
    if (!ai || !node) return;
    Exclusive(Anim::Locomotion);
    // Handlers call this every frame, so follow is issued only for a new target. StopPet drops the
    // target, which makes the next call follow again.
    if (ai->target() != node) ai->follow(node);
    if (engine::NavMeshAgent* agent = ai->agent()) agent->setStopped(false);
    if (locomotion) locomotion->setSprint(sprint);
}

void CatchMinigameAnimal::update() {
    switch (State) {
        case State::GoingToHide: GoingToHide(); break;
        case State::Hiding: Hiding(); break;
        case State::GoingToSnack: GoingToSnack(); break;
        case State::EatingSnack: EatingSnack(); break;
        case State::MovingAway: MovingAway(); break;
        case State::WaitingForNextSnack: WaitingForNextSnack(); break;
        case State::RunningAway: RunningAway(); break;
        case State::Caught: CaughtState(); break;
        // These states have no behaviour here: the pet stays in them until something else changes
        // the state.
        case State::AngryAtSnack:
        case State::WaitingForShop: break;
    }
}

void CatchMinigameAnimal::GoingToHide() {
    SetWaiting(false);
    if (!HidePoint) return;
    const float d = Distance3(transform().position(), HidePoint->transform().position());
    Head(HidePoint, d > SprintDistance);
    if (d < ArriveDistance) {
        Exclusive(Anim::Idle);
        StopPet();
        // Set only on arrival. A pet drawn off by a snack on its way is sent here again from
        // WaitingForNextSnack.
        firstHidingAnimationCompleted = true;
        State = State::Hiding;
    }
}

void CatchMinigameAnimal::Hiding() {
    SetWaiting(true);
    StopPet();
    Exclusive(Anim::Idle);
    if (!firstHidingAnimationCompleted && animalCanGoHide) {
        State = State::GoingToHide;
        return;
    }
    TurnToCamera();
    if (!snacksOnGround.empty()) State = State::GoingToSnack;
}

void CatchMinigameAnimal::GoingToSnack() {
    SetWaiting(false);
    // A queued snack whose node is gone cannot be reached.
    while (!snacksOnGround.empty() && !snacksOnGround.front().target) snacksOnGround.pop_front();
    if (snacksOnGround.empty()) {
        State = State::MovingAway;
        return;
    }
    engine::GameObject* node = snacksOnGround.front().target.get();
    // The pet stands for half a second before it sets off. EatingSnack renews the time every
    // frame, so after a meal the delay counts from its end.
    if (Now() - lastSitTime < 0.5) {
        StopPet();
        Exclusive(Anim::Idle);
        return;
    }
    const float d = DistanceGround(transform().position(), node->transform().position());
    // Distance alone is not enough to sprint. With a window of 3 seconds, a whistle blown 2
    // seconds ago counts and one blown 4 seconds ago does not.
    Head(node, d > SprintDistance && Now() - lastWhistleUseTime < sprintTimeAfterWhistle);
    // The agent must not halt short of the reach distance, or the meal would never begin.
    if (ai && ai->agent()) ai->agent()->setStoppingDistance(0.f);
    if (d < SnackReachDistance) {
        // The entry stays in the queue for now. EatingSnack removes it on its first frame, when it
        // sees startEating.
        snackToEat = snacksOnGround.front().snack;
        startEating = true;
        State = State::EatingSnack;
        ++eatenSnacks;
        if (ai) ai->dropTarget();
    }
}

// The snack is taken by value because the caller clears snackToEat right after starting this. It
// is tested again after the wait, since it may be gone by then.
engine::Routine CatchMinigameAnimal::RemoveSnack(engine::Ref<CatchMinigameSnack> snack, double duration) {
    if (!snack) co_return;
    if (engine::Rigidbody* body = snack->Rigidbody()) {
        body->setUseGravity(false);
        body->setIsKinematic(true);
    }
    // The last stage passes the largest float less 0.1. At that size a double loses the 0.1 to
    // rounding, so the comparison still holds.
    if (duration >= std::numeric_limits<float>::max()) co_return;  // the last stage's snack stays
    co_await engine::waitRealSeconds(0.5);
    if (!snack) co_return;
    engine::Ref<engine::GameObject> object(&snack->gameObject());
    // The half second already waited is taken off: an eating time of 5 gives a duration of 4.9 and
    // leaves 4.4 for hiding.
    snack->StartHidingSnack(static_cast<float>(duration - 0.5), [object] {
        if (object) engine::Destroy(object.get());
    });
}

void CatchMinigameAnimal::EatingSnack() {
    SetWaiting(false);
    StopPet();
    lastSitTime = Now();
    const bool lastStage = !SnackController || !SnackController->HasNextThrowRegion();
    if (startEating) {
        startEating = false;
        if (!snacksOnGround.empty()) snacksOnGround.pop_front();
        eatingSnackTime = 0;
        eatSnackStartTime = Now();
        // In the last stage the end lies so far off that the check below does not pass, and the
        // pet eats on until its state is changed elsewhere.
        const double length = lastStage ? static_cast<double>(std::numeric_limits<float>::max()) : EatingTime;
        eatSnackEndTime = Now() + length;
        startRoutine(RemoveSnack(snackToEat, length - 0.1));
        snackToEat = nullptr;
        Anim::StartEatAnimation(locomotion);
    }
    canBePetting = false;
    eatingSnackTime += KelGameManager::DeltaTime;
    // A second is added to the meal: with an eating time of 5 the pet moves on once 6 seconds have
    // passed.
    if (Now() > eatSnackEndTime + 1.0) {
        Anim::StopEatAnimation(locomotion);
        engine::Messenger::global().publish(CatchMinigameAnimalAteSnackEvent{});
        State = State::WaitingForNextSnack;
        return;
    }
    const int stage = SnackController ? SnackController->CurrentThrowRegionIndex() : 0;
    const int stages = SnackController ? SnackController->ThrowRegionsCount() : 1;
    // The last stage's real span is practically endless and would hold the ratio near 0. Measured
    // against a LastStageEatingTime of 20, 5 seconds give 0.25. A span of 0 counts as finished,
    // which avoids dividing by it.
    const double span = stage + 1 == stages ? LastStageEatingTime : eatSnackEndTime - eatSnackStartTime;
    const float ratio = static_cast<float>(std::clamp(span > 0 ? eatingSnackTime / span : 1.0, 0.0, 1.0));
    engine::Messenger::global().publish(CatchMinigameAnimalEatingEvent{stage, ratio});
    // Petting belongs to the last stage, so earlier ones stop here with canBePetting still false.
    if (SnackController && SnackController->HasNextThrowRegion()) return;
    canBePetting = true;
    if (!CatchPointer::Held()) return;
    const engine::Vector2 p = CatchPointer::Position();
    const engine::Vector3 pointer{p.x, p.y, 0.f};
    // A pointer held still does not pet: it must have moved by at least 0.00001 since the
    // remembered position.
    if ((pointer - lastInput).sqrMagnitude() < 1e-10f) return;
    if (MinigameCamera) {
        engine::RaycastHit hit;
        if (engine::Physics::raycast(MinigameCamera->screenPointToRay(p), hit)) {
            // The collider may sit on a child of the pet, so the search climbs the parents. A hit
            // on anything else publishes nothing.
            for (const engine::GameObject* o = &hit.collider->gameObject(); o; o = o->parent())
                if (o == &gameObject()) {
                    engine::Messenger::global().publish(
                        CatchMinigameAnimalPettingEvent{KelGameManager::DeltaTime / 10.f, hit});
                    break;
                }
        }
    }
    // Remembered even when the ray missed, so the next movement is measured from the pointer's
    // latest place.
    lastInput = pointer;
}

void CatchMinigameAnimal::MovingAway() {
    SetWaiting(false);
    if (!WaitPoint) return;
    const float d = Distance3(transform().position(), WaitPoint->transform().position());
    if (Now() - lastSitTime > 0.75) {
        Head(WaitPoint, d > SprintDistance);
    } else {
        Exclusive(Anim::Idle);
        StopPet();
    }
    // Tested during the pause as well, so a pet already at the point goes straight to waiting.
    if (d < ArriveDistance) State = State::WaitingForNextSnack;
}

void CatchMinigameAnimal::WaitingForNextSnack() {
    if (!firstHidingAnimationCompleted && animalCanGoHide) {
        State = State::GoingToHide;
        return;
    }
    // Renews the sit time every frame, so a pet called to a snack first stands for half a second.
    WaitForSnack();
    if (!snacksOnGround.empty()) State = State::GoingToSnack;
}

void CatchMinigameAnimal::RunningAway() {
    SetWaiting(false);
    if (Now() - lastSitTime < 0.5) {
        Exclusive(Anim::Idle);
        StopPet();
        return;
    }
    if (!EscapePoint) return;
    Head(EscapePoint, true);
    // At a thousand times its speed per second, the pet reaches full speed in about a millisecond.
    if (ai && ai->agent()) ai->agent()->setAcceleration(ai->agent()->speed() * 1000.f);
    // The handler keeps running at the escape point, and the flag limits the signal to one.
    if (!failureReported && Distance3(transform().position(), EscapePoint->transform().position()) < ArriveDistance) {
        failureReported = true;
        RunnedAway.emit();
    }
}

void CatchMinigameAnimal::CaughtState() {
    SetWaiting(false);
    // Repeated every frame, so an animation or a target set in between is undone on the next
    // update.
    Exclusive(Anim::LieDown);
    StopPet();
}

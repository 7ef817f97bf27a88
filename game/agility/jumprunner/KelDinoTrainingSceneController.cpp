/*
 * Drives a run from loading to summary as a loop of phases. OnSceneLoaded builds the track and the
 * animal, PrepareForRun resets them and waits for a press, and StartRun sets isGameRunning, which
 * lets update measure progress and read taps while fixedUpdate moves the animal. EndRun is reached
 * from update at the end point or from the collision event; it books the gain in the shared record
 * and leaves the summary to EndOfRunRoutine, from which TryTrainAgain goes back to PrepareForRun.
 * Gravity, ground plane and time scale are global to the engine, so each change is remembered and
 * undone by RestoreWorld.
 */
#include "game/agility/jumprunner/KelDinoTrainingSceneController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "game/agility/jumprunner/KelDinoTrainingAnimal.h"
#include "game/agility/jumprunner/KelDinoTrainingController.h"
#include "game/agility/jumprunner/KelDinoTrainingObstacle.h"
#include "game/agility/jumprunner/KelDinoTrainingObstaclesWay.h"
#include "game/agility/jumprunner/KelDinoTrainingUIController.h"
#include "game/agility/jumprunner/KelDinoTrainingVirtualCamera.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/services/ads/KelAdsController.h"
#include "game/ui/UIScreen.h"

namespace {
KelGameManager* Manager() { return KelGameManager::instance.get(); }

// Without a manager, an audio controller or a sound name the call does nothing, so sound keys may
// be left empty.
void PlaySfx(const std::string& name, bool oneShot) {
    KelGameManager* gm = Manager();
    if (!gm || !gm->audioController || name.empty()) return;
    if (oneShot)
        gm->audioController->PlaySfxOneShot(name);
    else
        gm->audioController->PlaySFX(name);
}

KelDinoTrainingController* Trainer() {
    KelGameManager* gm = Manager();
    return gm ? gm->dinoTrainingController : nullptr;
}

// The result points into the factory's own map, so it is borrowed and must not be deleted; null
// means the model is not in the catalogue.
const KelAnimalSo* CatalogueEntry(const std::string& model) {
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalFactory) return nullptr;
    auto it = gm->animalFactory->Animals.find(model);
    return it == gm->animalFactory->Animals.end() ? nullptr : &it->second;
}
}  // namespace

// With a default gain of 10 and an extra of 5, a win gives 15, while a fail at progress 0.57 gives
// floor(5.7) = 5. The limit on the level is not applied here but in AddRunGain.
std::int32_t KelDinoTrainingSceneController::RunGain(const KelDinoTrainingControllerSettings& s, bool won, float progress) {
    if (won) return s.TrainingLevelDefaultGain + s.TrainingLevelExtraGain;
    return static_cast<std::int32_t>(std::floor(static_cast<float>(s.TrainingLevelDefaultGain) * progress));
}

void KelDinoTrainingSceneController::SetData(std::shared_ptr<KelDinoTrainingPlayerAnimalData> record,
                                             const KelDinoTrainingControllerSettings& s) {
    playerAnimalData = std::move(record);
    settings = s;
}

// The order matters: the record must be stored before SpawnAnimal reads the model from it, and
// both track and animal must exist before PrepareForRun puts the animal on the start point.
void KelDinoTrainingSceneController::OnSceneLoaded(std::shared_ptr<KelDinoTrainingPlayerAnimalData> record,
                                                   const KelDinoTrainingControllerSettings& s, bool tutorial) {
    activeTutorial = tutorial;
    // A null record is replaced by an empty one, because SpawnAnimal and EndRun use the pointer
    // without a test.
    SetData(record ? std::move(record) : std::make_shared<KelDinoTrainingPlayerAnimalData>(), s);

    ObstaclesWayTemplate make;
    if (activeTutorial) {
        if (!tutorialObstaclesWay) engine::Log::error("not found tutorial obstacles way");
        make = tutorialObstaclesWay;
    } else if (obstaclesWays.empty()) {
        engine::Log::error("ObstaclesWays array does not contains any elements");
    } else {
        make = obstaclesWays[static_cast<std::size_t>(
            engine::Random::global().range(0, static_cast<int>(obstaclesWays.size())))];
    }
    // If no template was found the scene still loads without a track; the methods that need
    // obstaclesWay test it first.
    if (make) {
        obstaclesWay = engine::Ref<KelDinoTrainingObstaclesWay>(make(nullptr));
        if (obstaclesWay) {
            obstaclesWay->transform().setPosition({0, 0, 0});
            obstaclesWay->transform().setRotation(engine::Quaternion::identity);
        }
    }
    SpawnAnimal();
    PrepareForRun();
    if (changeGravity) {
        // The old value is read before it is overwritten, and the flag tells RestoreWorld that
        // there is something to put back. Only the y part is kept.
        lastGravity = engine::Physics::gravity().y;
        engine::Physics::setGravity({0, newGravityValue, 0});
        gravityReplaced_ = true;
    }
    if (useGroundPlane) {
        lastGroundPlane_ = engine::Physics::groundPlane();
        engine::Physics::setGroundPlane(true);
        groundPlaneReplaced_ = true;
    }
}

// Checks the catalogue entry, the coats and the template before setting anything up. On a failure
// dinoTrainingAnimal stays empty, which the other methods take as "no animal".
void KelDinoTrainingSceneController::SpawnAnimal() {
    KelGameManager* gm = Manager();
    const std::string& model = playerAnimalData->AnimalModel;
    const KelAnimalSo* entry = CatalogueEntry(model);
    KelAnimalFactory* factory = gm ? gm->animalFactory : nullptr;
    if (!entry || !factory) {
        engine::Log::error("Not found animal for animal model id: " + model);
        return;
    }
    const auto coats = factory->AnimalMaterials.find(model);
    if (coats == factory->AnimalMaterials.end() || coats->second.empty()) {
        engine::Log::error("Not found animal material for animal model id: " + model);
        return;
    }
    const KelAnimalSo::Template make = factory->GetAnimalTemplate(model);
    engine::GameObject* copy = make ? make(&gameObject()) : nullptr;
    if (!copy) {
        engine::Log::error("Not found animal for animal model id: " + model);
        return;
    }
    copy->setName("DinoTrainingAnimal");
    // The copy runs on the physics alone: no walking, no wandering, no path finding.
    if (auto* c = copy->getComponent<engine::AnimalLocomotion>()) engine::Component::destroy(c);
    if (auto* c = copy->getComponent<engine::AnimalAI>()) engine::Component::destroy(c);
    if (auto* c = copy->getComponent<engine::NavMeshAgent>()) engine::Component::destroy(c);
    dinoTrainingAnimal = engine::Ref<KelDinoTrainingAnimal>(copy->addComponent<KelDinoTrainingAnimal>());

    KelAnimalModel* body = copy->getComponentInChildren<KelAnimalModel>(true);
    if (body) {
        // A coat index outside the list takes the nearest valid one: with 3 coats, 7 becomes 2 and
        // -1 becomes 0. The list is known not to be empty from the check above, so the upper bound
        // is never below 0.
        const int coat = std::clamp(playerAnimalData->AnimalMaterialIndex, 0, static_cast<int>(coats->second.size()) - 1);
        KelAnimalFactory::SetSelectedAnimalMaterial(body->MeshRenderer(), factory->GetAnimalMaterial(model, coat));
        body->SetDirtLevel(model, 1);
        body->SetWoundLevel(0, model);
        if (auto* outfit = copy->getComponentInChildren<KelAnimalOutfitController>(true))
            outfit->SetUp(model, playerAnimalData->AnimalId);
        // Saved outfits are looked up by animal id, which a record made without an animal does not
        // have.
        if (gm->animalController && !playerAnimalData->AnimalId.empty())
            gm->animalController->LoadOutfits(playerAnimalData->AnimalId, body);
    }
}

// Brings the scene back to the state before a run, for the first one as well as for each repeat.
// The track, the record and jumpsMade carry over.
void KelDinoTrainingSceneController::PrepareForRun() {
    collisionSubscription_ = engine::Messenger::global().subscribe<ObstacleCollisionEvent>(
        [this](const ObstacleCollisionEvent&) { OnObstacleCollision(); });
    if (uiController) uiController->Prepare();
    for (engine::GameObject* o : {hitParticles.get(), winParticles.get(), winParticles2.get()})
        if (o) o->setActive(false);
    PrepareAnimal();
    // Routines left from the previous run must be stopped before the new StartRoutine begins; the
    // other way round the new one would be stopped as well.
    stopAllRoutines();
    phase_ = Phase::Prepared;
    startRoutine(StartRoutine());
}

// Also undoes what a failed run did to the animal: EndRun frees its rotation and pushes it, and
// EndOfRunRoutine hides it.
void KelDinoTrainingSceneController::PrepareAnimal() {
    if (!dinoTrainingAnimal || !obstaclesWay || !obstaclesWay->StartPoint()) return;
    engine::GameObject& animal = dinoTrainingAnimal->gameObject();
    animal.setActive(true);
    const engine::Transform& start = obstaclesWay->StartPoint()->transform();
    animal.transform().setPosition(start.position());
    animal.transform().setRotation(start.rotation());
    // The override replaces the scale of the copy only for models whose catalogue entry asks for
    // it.
    if (const KelAnimalSo* entry = CatalogueEntry(playerAnimalData->AnimalModel); entry && entry->OverrideScaleOnDinoTraining)
        animal.transform().setLocalScale(entry->OverridenScaleOnDinoTraining);
    if (virtualCamera) {
        virtualCamera->Follow = engine::Ref<engine::GameObject>(&animal);
        virtualCamera->LookAt = engine::Ref<engine::GameObject>(&animal);
    }
    if (engine::Rigidbody* body = dinoTrainingAnimal->Rigidbody()) {
        body->setUseGravity(true);
        body->setIsKinematic(false);
        // Freezing z keeps the animal on the track's line and freezing the rotation keeps it
        // upright. Position x stays free because fixedUpdate moves it, and y because jumps and
        // gravity do.
        body->setConstraints(engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotation);
        body->setMass(1);
        body->setDrag(0.1f);
        body->setVelocity(engine::Vector3::zero);
    }
    dinoTrainingAnimal->UpdateStates(false, true, false, 1);
}

// True only in the frame where a mouse press or a touch begins, so holding the button or finger
// down does not count as further taps.
bool KelDinoTrainingSceneController::PressBegan() {
    if (engine::Input::getMouseButtonDown(0)) return true;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Began) return true;
    return false;
}

// The tutorial is started only after StartRun, since its lessons need a moving animal.
engine::Routine KelDinoTrainingSceneController::StartRoutine() {
    if (uiController) uiController->ShowTutorialView(KelDinoTrainingUITutorialView::Stages::TapToStart);
    while (!PressBegan()) co_await engine::nextFrame();
    if (uiController) uiController->HideTutorialView();
    StartRun();
    if (activeTutorial) tutorialRoutine = startRoutine(TutorialRoutine());
}

// Resets what is counted per run, so a repeat starts from zero progress and time.
void KelDinoTrainingSceneController::StartRun() {
    if (uiController) uiController->ShowRunView();
    isGameRunning = true;
    phase_ = Phase::Running;
    runProgress = 0;
    runTime = 0;
    // Measured once per run, as the divisor for the progress; 0 without a track.
    totalRunDistance = obstaclesWay ? obstaclesWay->TotalRunDistance() : 0.f;
    if (dinoTrainingAnimal) dinoTrainingAnimal->UpdateStates(true, true, false, 1);
    if (speedUpEnabled) {
        speedUpProgress = 0;
        // A tween from the previous run may still be writing speedUpProgress, so it is ended
        // before a new one starts from 0.
        speedUpTween.kill();
        // With the default values the speed-up waits 3 seconds and then grows for 5, so the full
        // extra speed is reached 8 seconds into the run.
        speedUpTween = engine::Tweens::to([this] { return speedUpProgress; }, [this](float v) { speedUpProgress = v; }, 1.f,
                                          maxSpeedUpLoadDuration)
                           .setDelay(maxSpeedUpLoadDelay)
                           .setTarget(&gameObject());
    }
}

engine::Vector3 KelDinoTrainingSceneController::AnimalPosition() const {
    return dinoTrainingAnimal ? dinoTrainingAnimal->transform().position() : engine::Vector3::zero;
}

void KelDinoTrainingSceneController::update() {
    if (!isGameRunning) return;
    if (uiController) uiController->UpdateRunView(runProgress, runTime, runDistanceInMeters);
    runTime += KelGameManager::DeltaTime;
    // Without an animal, a track or an end point only the run time advances, and the run cannot be
    // won.
    if (!dinoTrainingAnimal || !obstaclesWay || !obstaclesWay->EndPoint()) return;
    const float x = AnimalPosition().x;
    const float endX = obstaclesWay->EndPoint()->transform().position().x;
    // On a track of 50 ending at x = 50, an animal at x = 20 has 1 - 30 / 50 = 0.4. The clamp
    // keeps the value at 0 when the animal is behind the start, and a track of no length counts as
    // fully covered.
    runProgress = totalRunDistance > 0 ? std::clamp(1.f - std::abs(endX - x) / totalRunDistance, 0.f, 1.f) : 1.f;
    if (x >= endX) {
        // The last step may carry the animal past the end: the whole track is covered all the same.
        runProgress = 1.f;
        EndRun(true);
        return;
    }
    // The last argument rises from 1 to about 1.33 as the speed-up fills.
    dinoTrainingAnimal->UpdateStates(true, isAnimalGrounded, false, 1.f + speedUpProgress * 0.3333333f);
    if (!blockInput && PressBegan()) TryToJump();
}

// Moves the animal forward by setting its position, while height is left to the rigidbody, and
// then refreshes the ground state that TryToJump relies on.
void KelDinoTrainingSceneController::fixedUpdate() {
    if (!isGameRunning || !dinoTrainingAnimal) return;
    const float speed = animalMoveSpeed + speedUpProgress * speedUpExtraMoveSpeed;
    // With a fixed step of 0.02 s the factor is 0.2, so the default speed of 0.2 moves the animal
    // 0.04 per step, and 0.06 at full speed-up.
    const float t = std::clamp(engine::Time::fixedDeltaTime() * 10.f, 0.f, 1.f);
    engine::Transform& body = dinoTrainingAnimal->transform();
    body.setPosition(body.position() + engine::Vector3{speed * t, 0, 0});
    engine::RaycastHit hit;
    // The ray starts half its length above the animal's position, so with a length of 0.1 it
    // covers 0.05 above to 0.05 below. Starting exactly at the position could miss ground that the
    // animal touches or slightly sinks into.
    const engine::Vector3 origin = body.position() + engine::Vector3{0, animalCheckGroundRayDistance * 0.5f, 0};
    isAnimalGrounded = engine::Physics::raycast(origin, engine::Vector3::down, hit, animalCheckGroundRayDistance,
                                                animalGroundLayerMask);
    // Standing on the ground gives the jump in the air back; TryToJump uses it up.
    if (doubleJumpEnabled && isAnimalGrounded) doubleJumpReady = true;
}

void KelDinoTrainingSceneController::OnJumpInput() {
    if (isGameRunning) TryToJump();
}

// On the ground a tap is a normal jump and leaves the air jump unused. In the air it works once,
// and only while canDoubleJump allows it, which the tutorial switches.
void KelDinoTrainingSceneController::TryToJump() {
    if (isAnimalGrounded) {
        Jump();
    } else if (doubleJumpEnabled && doubleJumpReady && canDoubleJump) {
        Jump();
        doubleJumpReady = false;
    }
}

int KelDinoTrainingSceneController::JumpsLeft() const {
    const bool inAir = doubleJumpEnabled && canDoubleJump;
    if (isAnimalGrounded) return inAir ? 2 : 1;
    return inAir && doubleJumpReady ? 1 : 0;
}

void KelDinoTrainingSceneController::Jump() {
    engine::Rigidbody* body = dinoTrainingAnimal ? dinoTrainingAnimal->Rigidbody() : nullptr;
    if (!body) return;
    // Clearing the velocity first gives a jump in the air the same strength whether the animal is
    // rising or falling.
    body->setVelocity(engine::Vector3::zero);
    body->addForce(engine::Vector3::up * animalJumpForce, engine::ForceMode::VelocityChange);
    ++jumpsMade;
    if (jumpParticles) {
        jumpParticles->transform().setPosition(AnimalPosition());
        jumpParticles->setActive(true);
        startRoutine(HideBurst(jumpParticles));
    }
    PlaySfx(jumpSoundKey, true);
}

void KelDinoTrainingSceneController::OnObstacleCollision() {
    // A body tumbling after a fail can touch more obstacles, and a won animal may still touch one;
    // neither may end the run a second time.
    if (!isGameRunning) return;
    EndRun(false);
    PlaySfx(hitSoundKey, true);
}

// Closes the run in a fixed order: the running flag goes first so that nothing can end it again,
// then the tutorial is stopped, then time is set going, and only then are effects and gain
// handled.
void KelDinoTrainingSceneController::EndRun(bool won) {
    isGameRunning = false;
    phase_ = Phase::Ended;
    // The tutorial has to stop before the time scale is restored, or it could stop time again
    // after the run.
    if (tutorialRoutine.running()) stopRoutine(tutorialRoutine);
    if (timeStopped_) SetTimeScale(1);
    KelDinoTrainingPlayerAnimalData& record = *playerAnimalData;
    // Read before AddRunGain, so the summary can show the level before and after. With room for
    // only 2 levels, a gain of 15 moves 98 to 100, while the gain handed to the summary remains
    // 15.
    const std::int32_t start = record.CurrentTrainingLevel();
    const engine::Vector3 at = AnimalPosition();
    const std::int32_t gain = RunGain(settings, won, runProgress);
    if (won) {
        if (winParticles) {
            winParticles->transform().setPosition(at);
            winParticles->setActive(true);
        }
        // The second effect shows at a fixed point of the track, not at the animal, and is left
        // out when the track has no such point.
        if (winParticles2 && obstaclesWay && obstaclesWay->WinParticlesPoint()) {
            winParticles2->transform().setPosition(obstaclesWay->WinParticlesPoint()->transform().position());
            winParticles2->setActive(true);
        }
        if (dinoTrainingAnimal) dinoTrainingAnimal->UpdateStates(false, true, true, 1);
    } else {
        if (hitParticles) {
            hitParticles->transform().setPosition(at);
            hitParticles->setActive(true);
        }
        if (dinoTrainingAnimal) {
            dinoTrainingAnimal->UpdateStates(false, true, false, 1);
            if (engine::Rigidbody* body = dinoTrainingAnimal->Rigidbody()) {
                // Lifting the constraints lets the animal tumble; PrepareAnimal sets them again
                // before the next run.
                body->setConstraints(engine::RigidbodyConstraints::None);
                auto& random = engine::Random::global();
                engine::Vector3 direction{random.range(-1.f, 1.f), random.range(-1.f, 1.f), random.range(-1.f, 1.f)};
                // A random vector close to zero has no usable direction, so it gives no push
                // instead of a division by almost nothing.
                direction = direction.magnitude() > 0.00001f ? direction.normalized() : engine::Vector3::zero;
                body->addForce(direction * 20.f, engine::ForceMode::Force);
            }
        }
    }
    record.AddRunGain(gain);
    const std::int32_t end = record.CurrentTrainingLevel();
    if (uiController) uiController->HideRunView();
    startRoutine(EndOfRunRoutine(won, start, gain, end));
}

// Announces the result, then waits 2.5 seconds after a win or 1 after a fail before the summary,
// leaving time for the effects. The levels come in as arguments because the record already holds
// the new gain.
engine::Routine KelDinoTrainingSceneController::EndOfRunRoutine(bool won, std::int32_t start, std::int32_t runGain,
                                                               std::int32_t end) {
    if (KelDinoTrainingController* trainer = Trainer()) trainer->DinoTrainingEnd.emit(won);
    if (won) {
        for (const std::string& name : winSoundKeys) PlaySfx(name, false);
        co_await engine::waitSeconds(2.5);
    } else {
        PlaySfx(failSoundKey, false);
        co_await engine::waitSeconds(1.0);
    }
    const int againCost = settings.TrainAgainGoldCoinsCost;
    // Set only after the wait, so TryTrainAgain is refused until then. It is set even without a UI
    // controller, which lets the run be repeated from code.
    phase_ = Phase::Summary;
    if (!uiController) co_return;
    if (won) {
        uiController->ShowSummaryViewOnSuccess(activeTutorial, runDistanceInMeters, start, settings.TrainingLevelDefaultGain,
                                               settings.TrainingLevelExtraGain, end, againCost,
                                               runTime, [this] { LeaveDinoTraining(); }, [this] { TryTrainAgain(); });
    } else {
        if (dinoTrainingAnimal) dinoTrainingAnimal->gameObject().setActive(false);
        uiController->ShowSummaryViewOnFail(activeTutorial, runDistanceInMeters, start, runGain, end, againCost,
                                            [this] { LeaveDinoTraining(); }, runProgress, runTime,
                                            [this] { TryTrainAgain(); });
    }
}

// Works only from the summary. PrepareForRun leaves that phase, so a second press after a granted
// try does nothing.
void KelDinoTrainingSceneController::TryTrainAgain() {
    if (left_ || phase_ != Phase::Summary) return;
    KelGameManager* gm = Manager();
    // The video may finish after this component is destroyed, so the callback holds a reference it
    // can test rather than a bare pointer. It also checks left_ again, since the player may have
    // left in the meantime.
    engine::Ref<KelDinoTrainingSceneController> self(this);
    const auto granted = [self] {
        if (!self || self->left_) return;
        if (KelDinoTrainingController* trainer = Trainer()) trainer->DinoTrainingTryAgain.emit();
        if (self->uiController) self->uiController->HideSummaryView();
        self->isGameRunning = false;
        self->PrepareForRun();
    };
    // What the button shows is what the try takes: its gold price when one is authored, else a video.
    if (settings.TrainAgainGoldCoinsCost > 0) {
        // A payment that fails ends the attempt here; it does not fall back to the video.
        if (KelGameManager::PayGoldCoins(settings.TrainAgainGoldCoinsCost, false)) granted();
        return;
    }
    if (gm && gm->adsController) gm->adsController->PlayRewardVideoAd(granted, UIScreen::DinoTrainingSummary);
}

void KelDinoTrainingSceneController::TryAgain() {
    isGameRunning = false;
    PrepareForRun();
}

// Keeps timeStopped_ in step with the engine, so EndRun and RestoreWorld know whether time has to
// be set going again. A stop made without this method would not be undone by them.
void KelDinoTrainingSceneController::SetTimeScale(float scale) {
    engine::Time::setTimeScale(scale);
    timeStopped_ = scale == 0.f;
}

// Each flag is cleared once its value is restored, so the second call, from onDestroy after
// LeaveDinoTraining, changes nothing and cannot overwrite values set in between.
void KelDinoTrainingSceneController::RestoreWorld() {
    if (gravityReplaced_) {
        engine::Physics::setGravity({0, lastGravity, 0});
        gravityReplaced_ = false;
    }
    if (groundPlaneReplaced_) {
        engine::Physics::setGroundPlane(lastGroundPlane_);
        groundPlaneReplaced_ = false;
    }
    if (timeStopped_) SetTimeScale(1);
}

void KelDinoTrainingSceneController::LeaveDinoTraining() {
    if (left_) return;
    // Set before anything else, so a repeated call or a late video callback finds the scene
    // already left.
    left_ = true;
    isGameRunning = false;
    // Routines are stopped before the world is restored, since a tutorial still running could set
    // the time scale to 0 again.
    stopAllRoutines();
    RestoreWorld();
    phase_ = Phase::Left;
    // Published last, so listeners already find the old gravity, ground plane and time scale.
    engine::Messenger::global().publish(KelDinoTrainingController::DinoTrainingSceneExitEvent{});
}

void KelDinoTrainingSceneController::onDestroy() {
    // However the scene goes (left, reset, the game quitting), the world is the shelter's again.
    RestoreWorld();
    // The subscription and the tween both call lambdas that use this object, so they must end with
    // it.
    collisionSubscription_.reset();
    speedUpTween.kill();
    if (dinoTrainingAnimal) engine::GameObject::destroy(&dinoTrainingAnimal->gameObject());
    // The track was built without a parent, so it does not go away with this object and is
    // destroyed here.
    if (obstaclesWay) engine::GameObject::destroy(&obstaclesWay->gameObject());
}

// The collider that was hit may belong to a child, so the obstacle is searched upwards; hitObject
// receives the object that holds the component, not the one with the collider. A hit on something
// that is no obstacle counts as a miss.
bool KelDinoTrainingSceneController::Ray(float length, bool& big, engine::GameObject** hitObject) const {
    if (!dinoTrainingAnimal) return false;
    const engine::Transform& t = dinoTrainingAnimal->transform();
    const engine::Vector3 origin = t.position() + engine::Vector3{0, rayHeight, 0};
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin, t.forward().normalized(), hit, length, obstaclesLayerMask)) return false;
    big = false;
    for (engine::GameObject* o = &hit.collider->gameObject(); o; o = o->parent())
        if (auto* obstacle = o->getComponent<KelDinoTrainingObstacle>()) {
            big = obstacle->IsBigObstacle();
            if (hitObject) *hitObject = o;
            return true;
        }
    return false;
}

// The reference is tested after the wait because the effect may have been destroyed during it.
engine::Routine KelDinoTrainingSceneController::HideBurst(engine::Ref<engine::GameObject> burst) {
    co_await engine::waitSeconds(0.3);
    if (burst) burst->setActive(false);
}

engine::Routine KelDinoTrainingSceneController::WaitPromptPress() {
    while (!PressBegan()) co_await engine::nextFrame();
}

// Teaches three prompted jumps over small obstacles, then three over big ones. The long ray
// notices an obstacle early and blocks taps, so the player cannot jump too soon; the short ray
// then stops time, allows taps again and waits for one. The routine never jumps itself: the same
// press is read by update, which is why blockInput must be false before the prompt.
engine::Routine KelDinoTrainingSceneController::TutorialRoutine() {
    int small = 0, big = 0;
    tutorialPhase_ = TutorialPhase::SmallObstacles;
    co_await engine::fixedStep();
    while (small <= 2) {
        bool isBig = false, farBig = false;
        engine::GameObject* near = nullptr;
        const bool shortHit = Ray(rayDistance, isBig, &near);
        if (shortHit && !isBig) {
            // Ray only reports objects that hold an obstacle component, so this lookup finds one.
            // A collider left on could be met by the short ray again and prompt twice for the same
            // obstacle.
            near->getComponent<KelDinoTrainingObstacle>()->DisableCollider();
            blockInput = false;
            // A tap in the air has no effect during this lesson; the big obstacles switch it on.
            canDoubleJump = false;
            SetTimeScale(0);
            tutorialPhase_ = TutorialPhase::TapToJump;
            if (uiController) uiController->ShowTutorialView(KelDinoTrainingUITutorialView::Stages::TapToJump);
            co_await WaitPromptPress();
            ++small;
            if (uiController) uiController->HideTutorialView();
            SetTimeScale(1);
            tutorialPhase_ = TutorialPhase::SmallObstacles;
            // The pause gives the animal time to leave the ground. Without it the landing check
            // could pass at once on the ground state from before the jump.
            co_await engine::waitSeconds(0.25);
            co_await engine::waitUntil([this] { return isAnimalGrounded; });
        } else if (!shortHit && Ray(longRayDistance, farBig, nullptr) && !blockInput) {
            blockInput = true;
        }
        // Leaves right after the third landing, without waiting for another fixed step.
        if (small > 2) break;
        co_await engine::fixedStep();
    }
    tutorialPhase_ = TutorialPhase::BigObstacles;
    co_await engine::fixedStep();
    while (big <= 2) {
        bool isBig = false, farBig = false;
        const bool shortHit = Ray(rayDistance, isBig, nullptr);
        if (shortHit && isBig) {
            blockInput = false;
            // The prompt waits for the first tap only; the second one, in the air, is left to the
            // player and is read by update once time runs again.
            canDoubleJump = true;
            SetTimeScale(0);
            tutorialPhase_ = TutorialPhase::DoubleTapToJumpHigher;
            if (uiController) uiController->ShowTutorialView(KelDinoTrainingUITutorialView::Stages::DoubleTapToJumpHigher);
            co_await WaitPromptPress();
            ++big;
            if (uiController) uiController->HideTutorialView();
            SetTimeScale(1);
            tutorialPhase_ = TutorialPhase::BigObstacles;
            co_await engine::waitSeconds(0.25);
            co_await engine::waitUntil([this] { return isAnimalGrounded; });
        } else if (shortHit) {
            co_await engine::waitSeconds(0.25);
            co_await engine::waitUntil([this] { return isAnimalGrounded; });
        } else if (Ray(longRayDistance, farBig, nullptr) && !blockInput) {
            blockInput = true;
        }
        if (big > 2) break;
        co_await engine::fixedStep();
    }
    tutorialPhase_ = TutorialPhase::Done;
}

// Compares every obstacle, so the list need not be in track order. When none is left ahead,
// distance and big keep the caller's values.
bool KelDinoTrainingSceneController::NextObstacle(float& distance, bool& big) const {
    if (!obstaclesWay || !dinoTrainingAnimal) return false;
    // From the animal's front: the furthest point of its own colliders along the track.
    float x = AnimalPosition().x;
    for (const engine::Collider* c : dinoTrainingAnimal->gameObject().getComponentsInChildren<engine::Collider>())
        if (c->isActiveAndEnabled() && !c->isTrigger()) x = std::max(x, c->bounds().max().x);
    bool found = false;
    for (const auto& obstacle : obstaclesWay->obstacles) {
        if (!obstacle || !obstacle->collider) continue;
        const engine::Bounds b = obstacle->collider->bounds();
        // An obstacle counts as passed only when its far edge is behind the animal's front.
        if (b.max().x < x) continue;
        // With the front at 10.5 and an obstacle from 12 to 13 the distance is 1.5. It is negative
        // while the front is already between the obstacle's two edges, as at 12.4, which gives
        // -0.4.
        const float d = b.min().x - x;
        if (!found || d < distance) {
            distance = d;
            big = obstacle->IsBigObstacle();
            found = true;
        }
    }
    return found;
}

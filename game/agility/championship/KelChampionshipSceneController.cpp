/*
 * Drives a championship run from building the course to publishing the exit. OnSceneLoaded stores
 * the entrants and the track, spawns the course and prepares a run; the table's start button
 * begins the intro, which ends in StartRun. From then on update keeps the time and turns taps into
 * movement, while obstacle and finish-line events move nextObstacleIndex, the rings and the
 * arrow's target forward. The result table leads to the exit or to a retry, which keeps the course
 * but replaces the animal and the run data.
 */
#include "game/agility/championship/KelChampionshipSceneController.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/messenger.h"
#include "engine/core/routine.h"
#include "engine/physics/locomotion.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/tween.h"
#include "engine/ui/event_system.h"
#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/agility/championship/KelChampionshipAnimalSpeed.h"
#include "game/agility/championship/KelChampionshipAudienceController.h"
#include "game/agility/championship/KelChampionshipCameraController.h"
#include "game/agility/championship/KelChampionshipController.h"
#include "game/agility/championship/KelChampionshipControllerSettings.h"
#include "game/agility/championship/KelChampionshipFinishLine.h"
#include "game/agility/championship/KelChampionshipHelpArrow.h"
#include "game/agility/championship/KelChampionshipLevel.h"
#include "game/agility/championship/KelChampionshipLevelSo.h"
#include "game/agility/championship/KelChampionshipNavMeshHelper.h"
#include "game/agility/championship/KelChampionshipRing.h"
#include "game/agility/championship/KelChampionshipSo.h"
#include "game/agility/championship/KelChampionshipUIController.h"
#include "game/agility/championship/KelUIChampionshipRunView.h"
#include "game/animals/KelAnimalController.h"
#include "game/animals/KelAnimalFactory.h"
#include "game/animals/KelAnimalModel.h"
#include "game/animals/KelAnimalOutfitController.h"
#include "game/core/It.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/services/ads/KelAdsController.h"

using It = ItNamespace::It;
using Strength = KelChampionshipAudienceController::ApplauseStrength;

KelChampionshipSceneController* KelChampionshipSceneController::Instance = nullptr;

namespace {
// Looked up at each use and null without a game manager, so callers must test the result.
KelChampionshipController* Manager() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->championshipController : nullptr;
}
void PlaySfx(const std::string& name) {
    KelGameManager* gm = KelGameManager::instance.get();
    if (gm && gm->audioController) gm->audioController->PlaySFX(name);
}
// The training bounds the run reads: the manager's settings, else the authored defaults.
std::pair<int, int> TrainingBounds() {
    const KelChampionshipController* manager = Manager();
    if (manager) return {manager->Settings().AnimalMinTrainingLevel, manager->Settings().AnimalMaxEfectiveTrainingLevel};
    return {0, 100};
}
}  // namespace

KelChampionshipSceneController::KelChampionshipSceneController() { Instance = this; }

KelChampionshipSceneController::~KelChampionshipSceneController() {
    // A newer controller may already have taken Instance, and that entry must stay.
    if (Instance == this) Instance = nullptr;
    engine::Messenger& bus = engine::Messenger::global();
    // The handlers capture this, so none may stay on the global messenger after the object is
    // gone. Unlike UnsubscribeChampionshipGameplayEvents, this does not touch cameraController.
    bus.unsubscribe<ChampionshipObstacleCheckedEvent>(this);
    bus.unsubscribe<ChampionshipObstaclePartCheckedEvent>(this);
    bus.unsubscribe<ChampionshipObstacleExitedWithoutCheckEvent>(this);
    bus.unsubscribe<ChampionshipFinishLineEnterEvent>(this);
    bus.unsubscribe<ChampionshipAnimalJumpEvent>(this);
}

void KelChampionshipSceneController::onDestroy() {
    if (animal) engine::GameObject::destroy(&animal->gameObject());
    if (moveTarget) engine::GameObject::destroy(moveTarget.get());
    // The model is handed back only if a course was really built from it, which pairs one release
    // with the one build in SpawnObjects. levelSo must therefore outlive this controller.
    if (currentLevel) {
        if (levelSo) levelSo->ReleaseCourseModel();
        engine::GameObject::destroy(&currentLevel->gameObject());
    }
}

void KelChampionshipSceneController::OnSceneLoaded(bool tutorial, KelChampionshipPlayerAnimalData player,
                                                   std::vector<const KelChampionshipParticipant*> others,
                                                   const KelChampionshipSo* championship, KelChampionshipLevelSo* level) {
    // The order matters: SpawnObjects reads the levelSo stored here, and PrepareForRun needs the
    // course's spawn point and the move target made by SpawnObjects.
    SetData(tutorial, std::move(player), std::move(others), championship, level);
    SpawnObjects();
    PrepareForRun(true);
}

void KelChampionshipSceneController::SetData(bool tutorial, KelChampionshipPlayerAnimalData player,
                                             std::vector<const KelChampionshipParticipant*> others,
                                             const KelChampionshipSo* championship, KelChampionshipLevelSo* level) {
    agilityTutorialActive = tutorial;
    playerAnimalData = std::move(player);
    otherParticipants = std::move(others);
    championshipSo = championship;
    levelSo = level;
}

void KelChampionshipSceneController::SpawnObjects() {
    if (levelSo) {
        const KelChampionshipLevelSo::CourseModel& model = levelSo->GetCourseModel();
        engine::GameObject* course = model ? model(worldRoot) : nullptr;
        if (course) {
            course->transform().setPosition({0, 0, 0});
            course->transform().setRotation(engine::Quaternion{});
            // This stays null when the course's root has no KelChampionshipLevel. The other
            // methods test currentLevel, so the scene then goes on without a course after the
            // error is logged.
            currentLevel = course->getComponent<KelChampionshipLevel>();
        }
    }
    if (!currentLevel) engine::Log::error("The championship course could not be built");
    if (currentLevel && currentLevel->AudienceController()) currentLevel->AudienceController()->SpawnAudiences();
    if (currentLevel && currentLevel->NavMeshHelper()) currentLevel->NavMeshHelper()->BuildNavMesh();
    moveTarget = engine::GameObject::create("ChampionshipMoveTarget", worldRoot);
}

// Puts the run back to the point before the intro. It serves the first run and, through TryAgain,
// the later ones, which pass false to go without the table.
void KelChampionshipSceneController::PrepareForRun(bool showBeforeRunTable) {
    runStarted = runFinished = isPaused = false;
    introRunning = countdownRunning = resultShown = tutorialHintShown = false;
    engine::GameObject* spawn = currentLevel ? currentLevel->AnimalSpawnPoint() : nullptr;
    // The target starts on the spawn point, so update finds the animal already there and does not
    // wait for it to reach a place from the last run.
    if (moveTarget && spawn) moveTarget->transform().setPosition(spawn->transform().position());
    if (animal) engine::GameObject::destroy(&animal->gameObject());
    animal = SpawnAnimal();
    if (animal && spawn) {
        animal->transform().setPosition(spawn->transform().position());
        animal->transform().setRotation(spawn->transform().rotation());
    }
    // Called even when no animal could be spawned: the events, the cameras and the run view are
    // set up anyway, and only PrepareAnimal is left out.
    Setup(animal.get(), playerAnimalData.AnimalTrainingLevel);
    if (animal)
        if (engine::AnimalAI* ai = animal->MyAIController()) {
            // The body was placed directly through its transform, so the agent is brought to the
            // same spot and loses its path before the run starts.
            ai->agent()->warp(animal->transform().position());
            ai->agent()->resetPath();
        }
    // Replacing the data destroys the old entries, so the pointers into them are cleared and
    // collected again right below.
    championshipData = std::make_unique<KelChampionshipData>(playerAnimalData, otherParticipants);
    playerParticipantRunData = nullptr;
    notPlayerParticipantRunDatas.clear();
    for (auto& entry : championshipData->Participants) {
        // The first entry marked as the player's is taken; the rest go to the other list.
        if (entry.IsPlayer && !playerParticipantRunData)
            playerParticipantRunData = &entry;
        else
            notPlayerParticipantRunDatas.push_back(&entry);
    }
    if (showBeforeRunTable && championshipUIController)
        championshipUIController->ShowBeforeRunTable(championshipData->Participants, [this] { BeforeRunTableStartButtonClicked(); });
    DisableMoveTargetCircle();
}

KelAnimalModel* KelChampionshipSceneController::SpawnAnimal() {
    KelGameManager* gm = KelGameManager::instance.get();
    KelAnimalFactory* factory = gm ? gm->animalFactory : nullptr;
    const std::string& key = playerAnimalData.AnimalModel;
    // Without a factory this iterator is only a placeholder. The test below checks factory first,
    // so the placeholder is never compared.
    auto entry = factory ? factory->Animals.find(key) : KelAnimalFactory::OrderedDictionary<KelAnimalSo>::iterator{};
    if (!factory || entry == factory->Animals.end()) {
        engine::Log::error("Not found animal for animal model id: " + key);
        return nullptr;
    }
    // The material is checked before the body is built, so a model without one leaves nothing
    // behind in the scene.
    if (factory->AnimalMaterials.find(key) == factory->AnimalMaterials.end()) {
        engine::Log::error("Not found animal material for animal model id: " + key);
        return nullptr;
    }
    const KelAnimalSo::Template& make = entry->second.GetTemplate();
    engine::GameObject* body = make ? make(worldRoot) : nullptr;
    KelAnimalModel* model = body ? body->getComponent<KelAnimalModel>() : nullptr;
    if (!model) {
        engine::Log::error("Not found animal for animal model id: " + key);
        // A body without a KelAnimalModel is of no use to the run and is destroyed here, since
        // nobody would hold it after the return.
        if (body) engine::GameObject::destroy(body);
        return nullptr;
    }
    KelAnimalFactory::SetSelectedAnimalMaterial(model->MeshRenderer(),
                                                factory->GetAnimalMaterial(key, playerAnimalData.AnimalMaterialIndex));
    // The two calls take the key and the level in opposite order.
    model->SetDirtLevel(key, 1);
    model->SetWoundLevel(0, key);
    if (model->MyOutfitController) model->MyOutfitController->SetUp(key, playerAnimalData.AnimalId);
    if (gm->animalController) gm->animalController->LoadOutfits(playerAnimalData.AnimalId, model);
    return model;
}

void KelChampionshipSceneController::Setup(KelAnimalModel* body, int trainingLevel) {
    // This also calls UnsubscribeZoom on the camera controller, so it comes before that controller
    // is set up, not after.
    SubscribeGameplayEvents();
    if (cameraController) cameraController->Setup(body);
    // Without a course the run view is set up for 0 obstacles.
    const int obstacles = currentLevel ? static_cast<int>(currentLevel->Obstacles().size()) : 0;
    if (championshipUIController) championshipUIController->Setup(obstacles, [this] { OnRunViewBackClicked(); });
    if (helpArrow) helpArrow->gameObject().setActive(false);
    if (cameraController) {
        cameraController->SetRunCameraActive(true);
        cameraController->SetAnimalDetailCameraActive(false);
    }
    if (body) PrepareAnimal(body, trainingLevel);
}

void KelChampionshipSceneController::PrepareAnimal(KelAnimalModel* body, int trainingLevel) {
    KelGameManager* gm = KelGameManager::instance.get();
    KelAnimalFactory* factory = gm ? gm->animalFactory : nullptr;
    const auto entry = factory ? factory->Animals.find(playerAnimalData.AnimalModel)
                               : KelAnimalFactory::OrderedDictionary<KelAnimalSo>::iterator{};
    const KelAnimalSo* so = factory && entry != factory->Animals.end() ? &entry->second : nullptr;
    // Both speed settings are required. If one is missing, the animal keeps the speeds it has, and
    // the championship preparation and the smoke are left out too.
    if (!so || !so->ChampionshipWalkSpeedSettings || !so->ChampionshipTrotSpeedSettings) {
        engine::Log::error("Not found speeds settings for animal model id: " + playerAnimalData.AnimalModel);
        return;
    }
    const auto [minLevel, maxLevel] = TrainingBounds();
    // Both speeds are built before either is applied, so settings that Build rejects with
    // invalid_argument leave the locomotion as it was.
    try {
        const auto walk = KelChampionshipAnimalSpeed::Build("Walk", trainingLevel, *so->ChampionshipWalkSpeedSettings, minLevel, maxLevel);
        const auto trot = KelChampionshipAnimalSpeed::Build("Trot", trainingLevel, *so->ChampionshipTrotSpeedSettings, minLevel, maxLevel);
        if (engine::AnimalLocomotion* locomotion = body->MyAnimalController()) {
            // The walk is the plain speed, the trot the running one the course is run at.
            locomotion->setWalkSpeed(walk.Position);
            locomotion->setSprintSpeed(trot.Position);
            locomotion->setTurnSpeed(trot.Rotation);
        }
        // The agent turns twice as fast as the trot's rotation: a trot rotation of 120 gives it
        // 240.
        if (engine::AnimalAI* ai = body->MyAIController()) ai->agent()->setAngularSpeed(trot.Rotation * 2.f);
    } catch (const std::invalid_argument& e) {
        engine::Log::error(e.what());
        return;
    }
    if (body->MyChampionshipController) body->MyChampionshipController->PrepareForChampionship(*so);
    if (smokeParticleSystem) {
        smokeParticleSystem->setParent(&body->gameObject(), false);
        smokeParticleSystem->transform().setLocalPosition({0.f, 0.2f, -0.2f});
    }
}

void KelChampionshipSceneController::SubscribeGameplayEvents() {
    // Runs are prepared more than once on the same controller; clearing first keeps one set of
    // handlers, so a checked obstacle moves the run on by one and not by two.
    UnsubscribeChampionshipGameplayEvents();
    engine::Messenger& bus = engine::Messenger::global();
    bus.subscribe<ChampionshipObstacleCheckedEvent>(this, [this](const auto&) { OnObstacleChecked(); });
    bus.subscribe<ChampionshipObstaclePartCheckedEvent>(
        this, [this](const ChampionshipObstaclePartCheckedEvent& e) { SetHighlightRingPositions(e.RingPositions, false); });
    bus.subscribe<ChampionshipObstacleExitedWithoutCheckEvent>(
        this, [this](const ChampionshipObstacleExitedWithoutCheckEvent& e) { SetHighlightRingPositions(e.RingPositions, false); });
    bus.subscribe<ChampionshipFinishLineEnterEvent>(this, [this](const auto&) { OnFinishLineEnter(); });
    bus.subscribe<ChampionshipAnimalJumpEvent>(this, [this](const auto&) {
        // The lambda captures nothing and takes self as a parameter on purpose: a coroutine keeps
        // its parameters across a wait, while captures would be lost with the temporary lambda.
        // The routines below follow the same pattern.
        startRoutine([](KelChampionshipSceneController* self) -> engine::Routine {
            // A jump lasts 0.6 s, so the sound comes a little before its highest point at 0.3 s.
            co_await engine::waitSeconds(0.25);
            PlaySfx(self->jumpSfxKey);
        }(this));
    });
}

void KelChampionshipSceneController::UnsubscribeChampionshipGameplayEvents() {
    engine::Messenger& bus = engine::Messenger::global();
    bus.unsubscribe<ChampionshipObstacleCheckedEvent>(this);
    bus.unsubscribe<ChampionshipObstaclePartCheckedEvent>(this);
    bus.unsubscribe<ChampionshipObstacleExitedWithoutCheckEvent>(this);
    bus.unsubscribe<ChampionshipFinishLineEnterEvent>(this);
    bus.unsubscribe<ChampionshipAnimalJumpEvent>(this);
    if (cameraController) cameraController->UnsubscribeZoom();
}

void KelChampionshipSceneController::BeforeRunTableStartButtonClicked() {
    if (championshipUIController) championshipUIController->HideBeforeRunTable();
    StartIntro();
}

void KelChampionshipSceneController::StartIntro() {
    // An intro still under way must not run on beside the new one, or its end would call StartRun
    // a second time and set the time back to 0.
    stopAllRoutines();
    introRunning = true;
    // The waits add up to 0.5 + 2 + 1 + 3.75 = 7.25 s before the run starts. The detail camera is
    // on for the 2 s in the middle, and the run camera is back before the countdown.
    startRoutine([](KelChampionshipSceneController* self) -> engine::Routine {
        KelChampionshipUIController* ui = self->championshipUIController;
        KelChampionshipCameraController* cameras = self->cameraController;
        if (ui) ui->ShowRunView();
        co_await engine::waitSeconds(0.5);
        if (cameras) {
            cameras->SetRunCameraActive(false);
            cameras->SetAnimalDetailCameraActive(true);
        }
        co_await engine::waitSeconds(2.0);
        if (cameras) {
            cameras->SetRunCameraActive(true);
            cameras->SetAnimalDetailCameraActive(false);
        }
        co_await engine::waitSeconds(1.0);
        self->countdownRunning = true;
        if (ui) ui->StartCountingDown(3, 1.f);
        co_await engine::waitSeconds(3.75);
        // Both flags are cleared before StartRun; CurrentPhase reads them for the time in which
        // runStarted is still false.
        self->countdownRunning = false;
        self->introRunning = false;
        // The hint appears before the run starts. Taps are handled only once runStarted is set, so
        // a press during the countdown cannot hide it.
        if (self->agilityTutorialActive && ui && ui->RunView()) {
            ui->RunView()->ShowTapToRunInfo();
            self->tutorialHintShown = true;
        }
        if (ui && ui->RunView()) ui->RunView()->SetBackButtonActive(true);
        self->StartRun();
    }(this));
}

void KelChampionshipSceneController::StartRun() {
    runTime = 0.f;
    runStarted = true;
    runFinished = false;
    nextObstacleIndex = 0;
    // With no obstacles the time still runs, but no ring is shown and the arrow's target is not
    // set.
    if (!currentLevel || currentLevel->Obstacles().empty()) return;
    KelChampionshipObstacle* first = currentLevel->Obstacles().front();
    // An obstacle starts an attempt only while this flag is set, so without it the first one could
    // never be checked and the run could not go on.
    first->IsNextObstacle = true;
    // The pointing hand is shown only here, for the first obstacle of a tutorial run; later calls
    // pass false.
    SetHighlightRingPositions(first->GetUncheckedRingPositions(), agilityTutorialActive);
    arrowTargetPoint = first->transform().position();
}

void KelChampionshipSceneController::update() {
    if (runStarted && !runFinished && !isPaused) {
        runTime += KelGameManager::DeltaTime;
        // Taps come before the arrival test, so a new target set in this frame is the one the
        // distance is measured to.
        HandleTap();
        if (moveTarget && animal) {
            animal->AllowRunning(true);
            const engine::Vector3 d = animal->transform().position() - moveTarget->transform().position();
            // The limit applies to the squared distance on the ground, so the animal stops within
            // about 0.32 of the target. Offsets of 0.2 and 0.2 give 0.08 and stop it; 0.3 and 0.2
            // give 0.13 and do not. Height is left out.
            if (d.x * d.x + d.z * d.z < 0.1f) {
                animal->StopAnimalMovement();
                DisableMoveTargetCircle();
            }
        }
        if (championshipUIController) championshipUIController->UpdateTimeText(runTime);
        engine::Camera* camera = cameraController ? cameraController->Camera() : nullptr;
        if (helpArrow && animal && camera) {
            const engine::Vector3 at = animal->transform().position();
            const engine::Vector3 view = camera->worldToViewportPoint(arrowTargetPoint);
            // distanceToShowHelpArrow is compared with a squared distance: a value of 25 shows the
            // arrow beyond 5 units.
            const bool far = (arrowTargetPoint - at).sqrMagnitude() > distanceToShowHelpArrow;
            // The screen spans 0 to 1 on both viewport axes, so a target at x = 1.2 is off to the
            // right and shows the arrow even when it is near.
            const bool off = view.x < 0 || view.x > 1 || view.y < 0 || view.y > 1;
            helpArrow->gameObject().setActive(far || off);
            if (far || off) helpArrow->UpdateState(at, arrowTargetPoint);
        }
    }
    // This stands outside the run's condition, so it also catches an animal that sinks during the
    // intro or a pause. A body at y = -1.5 is put back to 0.1 with x and z unchanged.
    if (animal && animal->transform().position().y < -1.f) {
        engine::Vector3 p = animal->transform().position();
        p.y = 0.1f;
        animal->transform().setPosition(p);
    }
}

void KelChampionshipSceneController::HandleTap() {
    bool down = false;
    engine::Vector2 at{};
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began) {
            down = true;
            at = touch.position;
            break;
        }
    // The mouse counts only when no touch began in this frame, so a touch takes precedence over
    // it.
    if (!down && engine::Input::getMouseButtonDown(0)) {
        down = true;
        at = engine::Input::mousePosition();
    }
    if (!down) return;
    // The hint goes with the first press of the run, even one that lands on the interface or
    // misses the ground, because those tests come later.
    if (tutorialHintShown && championshipUIController && championshipUIController->RunView()) {
        championshipUIController->RunView()->HideTapToRunInfo();
        tutorialHintShown = false;
    }
    // A tap on the run view's buttons is theirs, not the ground's.
    if (engine::EventSystem::isPointerOverUI(at)) return;
    engine::Camera* camera = cameraController ? cameraController->Camera() : nullptr;
    if (!camera || !moveTarget || !animal) return;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera->screenPointToRay(at), hit, 9999.f, groundLayer, false)) return;
    // Being on the ground layer is not enough: the first collider hit must also carry the ground
    // tag, otherwise the tap is ignored and the animal keeps its present target.
    if (!hit.collider || !hit.collider->gameObject().compareTag(groundTag)) return;
    // update measures arrival against this object, so it must move together with the order to the
    // animal; left at the old place, it could stop the new run early or never stop it.
    moveTarget->transform().setPosition(hit.point);
    SetMoveTargetCircle(hit.point);
    animal->StopAnimalMovement();
    animal->MoveAnimalToTarget(hit.point);
}

void KelChampionshipSceneController::SetMoveTargetCircle(engine::Vector3 point) {
    if (!clickParticleSystem) return;
    clickParticleSystem->setActive(true);
    // The small lift keeps the effect from lying in the same plane as the ground.
    clickParticleSystem->transform().setPosition(point + engine::Vector3{0, 0.01f, 0});
    if (!clickHand) return;
    engine::GameObject* hand = clickHand;
    // The tween below loops without end, so the one from the last tap has to be killed before
    // another starts on the same hand.
    engine::Tweens::kill(hand);
    const auto setHeight = [hand](float y) {
        engine::Vector3 p = hand->transform().localPosition();
        p.y = y;
        hand->transform().setLocalPosition(p);
    };
    // The tween reads its start from the hand itself, so the hand is put at 1.75 first; it then
    // swings between 1.75 and 1.25, 0.3 s each way.
    setHeight(1.75f);
    engine::Tweens::to([hand] { return hand->transform().localPosition().y; }, setHeight, 1.25f, 0.3f)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setTarget(hand)
        .onKill([setHeight] { setHeight(1.75f); });
}

void KelChampionshipSceneController::DisableMoveTargetCircle() {
    if (clickParticleSystem) clickParticleSystem->setActive(false);
}

void KelChampionshipSceneController::OnObstacleChecked() {
    if (!currentLevel) return;
    const auto& obstacles = currentLevel->Obstacles();
    // After the last obstacle the index equals the size, so a further event is ignored here.
    if (nextObstacleIndex < 0 || nextObstacleIndex >= static_cast<int>(obstacles.size())) return;
    obstacles[static_cast<std::size_t>(nextObstacleIndex)]->IsNextObstacle = false;
    KelChampionshipAudienceController* crowd = currentLevel->AudienceController();
    // With five obstacles, checking index 3 makes 4 the next one; checking index 4 takes the other
    // branch and leads to the finish line.
    if (nextObstacleIndex + 1 < static_cast<int>(obstacles.size())) {
        ++nextObstacleIndex;
        KelChampionshipObstacle* next = obstacles[static_cast<std::size_t>(nextObstacleIndex)];
        next->IsNextObstacle = true;
        arrowTargetPoint = next->transform().position();
        if (crowd) crowd->ApplauseAudience(It::rand().range(0, 2) == 0 ? Strength::Low : Strength::Medium, 3.f);
        SetHighlightRingPositions(next->GetUncheckedRingPositions(), false);
    } else {
        // An index past the end tells NextTarget that no obstacle is left, so that it returns the
        // arrow's target.
        nextObstacleIndex = static_cast<int>(obstacles.size());
        if (crowd) crowd->ApplauseAudience(Strength::High, 0.f);
        engine::GameObject* finish = currentLevel->FinishLine() ? &currentLevel->FinishLine()->gameObject() : nullptr;
        if (finish) arrowTargetPoint = finish->transform().position();
        // Without a finish line the null point just switches the rings off.
        SetHighlightRingPosition(finish, 0.5f);
    }
    PlaySfx(obstacleCheckedSfxKey);
    // The count comes from the obstacles' own flags. The one just passed is included, since it
    // marks itself before it publishes the event.
    const int checked = static_cast<int>(std::count_if(obstacles.begin(), obstacles.end(), [](auto* o) { return o->IsChecked(); }));
    if (championshipUIController) championshipUIController->UpdateObstaclesText(checked, static_cast<int>(obstacles.size()));
}

void KelChampionshipSceneController::SetHighlightRingPositions(const std::vector<KelChampionshipObstacle::RingPosition>& positions,
                                                               bool showHand) {
    // The rings go off first because the new list may be shorter than the last. The entries of
    // highlightRings are not tested and must not be null.
    for (KelChampionshipRing* ring : highlightRings) ring->gameObject().setActive(false);
    // Positions beyond the number of rings are not shown, and a position without a point leaves
    // its own ring off instead of passing it to the next.
    for (std::size_t i = 0; i < positions.size() && i < highlightRings.size(); ++i) {
        if (!positions[i].Point) continue;
        KelChampionshipRing* ring = highlightRings[i];
        ring->gameObject().setActive(true);
        ring->transform().setPosition(positions[i].Point->transform().position());
        ring->SetScale(positions[i].Scale);
        ring->SetHandActive(showHand);
    }
}

void KelChampionshipSceneController::SetHighlightRingPosition(const engine::GameObject* point, float scale) {
    for (KelChampionshipRing* ring : highlightRings) ring->gameObject().setActive(false);
    if (!point || highlightRings.empty()) return;
    KelChampionshipRing* ring = highlightRings.front();
    ring->gameObject().setActive(true);
    ring->transform().setPosition(point->transform().position());
    ring->SetScale(scale);
    ring->SetHandActive(false);
}

void KelChampionshipSceneController::OnFinishLineEnter() {
    // A crossing before the start or after the finish has no effect, so one run ends only once.
    if (!currentLevel || !runStarted || runFinished) return;
    const auto& obstacles = currentLevel->Obstacles();
    // Crossing the line early changes nothing and the run goes on. On a course without obstacles
    // the test holds at once, so the first crossing ends the run.
    if (!std::all_of(obstacles.begin(), obstacles.end(), [](auto* o) { return o->IsChecked(); })) return;
    // This stops the clock and the tap handling in update, so runTime keeps the finishing time for
    // the routine below.
    runFinished = true;
    if (animal) {
        animal->StopAnimalMovement();
        if (engine::AnimalAI* ai = animal->MyAIController()) ai->dropTarget();
        if (engine::AnimalLocomotion* locomotion = animal->MyAnimalController()) {
            locomotion->setState(1, false);
            locomotion->setState(0, true);
            locomotion->setMode(4003, true);
        }
        if (animal->MyAnimationController) animal->MyAnimationController->blendPetting = true;
    }
    DisableMoveTargetCircle();
    if (helpArrow) helpArrow->gameObject().setActive(false);
    // Ends what is still waiting, such as a jump sound or a change of pause. It must come before
    // the start below, or it would stop the result routine as well.
    stopAllRoutines();
    startRoutine([](KelChampionshipSceneController* self) -> engine::Routine {
        self->UnsubscribeChampionshipGameplayEvents();
        if (self->championshipUIController) self->championshipUIController->HideRunView();
        // The player's time has to be in the entry before PlayerWins is asked, as the entry holds
        // 0 until then.
        if (self->playerParticipantRunData) self->playerParticipantRunData->Time = self->runTime;
        // Without a championship the price falls back to 10 and the prize to 100.
        const int price = self->championshipSo ? self->championshipSo->TryAgainGoldCoinsPrice : 10;
        const int prize = self->championshipSo ? self->championshipSo->GoldCoinsPrize : 100;
        const auto [minLevel, maxLevel] = TrainingBounds();
        if (self->levelSo)
            self->championshipData->DrawCompetitorTimes(self->levelSo->RunTime, self->levelSo->MaxTimeDeviation,
                                                        self->playerAnimalData.AnimalTrainingLevel, minLevel, maxLevel);
        // Asked after the competitors' times are drawn, and reported to the manager before the
        // wait, so the outcome is settled 1.5 s before the table shows it.
        const bool win = self->championshipData->PlayerWins();
        if (KelChampionshipController* manager = Manager())
            if (manager->ChampionshipEnd) manager->ChampionshipEnd(win);
        co_await engine::waitSeconds(1.5);
        self->resultShown = true;
        if (self->championshipUIController)
            self->championshipUIController->ShowAfterRunTable(
                self->championshipData->Participants, price, prize, [self] { self->OnAfterRunTableLeaveButtonClicked(); },
                [self](int cost) { self->OnAfterRunTableTryAgainButtonClicked(cost); },
                [self](int reward) { self->OnAfterRunTableClaimButtonClicked(reward); });
    }(this));
}

void KelChampionshipSceneController::OnAfterRunTableLeaveButtonClicked() { PublishExit(false); }

void KelChampionshipSceneController::OnAfterRunTableTryAgainButtonClicked(int cost) {
    // A retry is paid with a rewarded video and nothing else, so the button shows the video and no
    // gold-coin price: what the player sees is what the retry takes.
    (void)cost;
    KelGameManager* gm = KelGameManager::instance.get();
    // Without an ads controller the button does nothing and the result table stays.
    if (!gm || !gm->adsController) return;
    // The new run starts from the callback and not from the click, so the table remains until the
    // ad controller calls back.
    gm->adsController->PlayRewardVideoAd(
        [this] {
            if (KelChampionshipController* manager = Manager())
                if (manager->ChampionshipTryAgain) manager->ChampionshipTryAgain();
            TryAgain();
        },
        UIScreen::ChampionshipAfterRunFail);
}

void KelChampionshipSceneController::OnAfterRunTableClaimButtonClicked(int reward) {
    // The test also protects the cast: a reward of -1 would turn into 4294967295 coins as an
    // unsigned number.
    if (reward > 0) KelGameManager::AddGoldCoins(static_cast<std::uint32_t>(reward), true, true);
    PublishExit(true);
}

// Leaving, claiming and quitting end here; only a claim reports a win. The event also carries the
// tutorial flag to its listeners.
void KelChampionshipSceneController::PublishExit(bool win) {
    ++exitsPublished;
    engine::Messenger::global().publish(KelChampionshipController::ChampionshipSceneExitEvent{win, agilityTutorialActive});
}

void KelChampionshipSceneController::OnRunViewBackClicked() {
    OnPauseChanged(true);
    if (championshipUIController) {
        championshipUIController->HideRunView();
        championshipUIController->ShowPauseView([this] { OnPauseViewResumeClicked(); }, [this] { OnPauseViewRestartClicked(); },
                                                [this] { OnPauseViewQuitClicked(); });
    }
}

void KelChampionshipSceneController::OnPauseChanged(bool paused) {
    if (animal) {
        // The agent and the mesh change at once, while isPaused follows a frame later. On
        // resuming, update therefore does not yet handle taps in the frame of the click on the
        // button.
        if (engine::AnimalAI* ai = animal->MyAIController()) ai->agent()->setStopped(paused);
        if (engine::Renderer* renderer = animal->MeshRenderer()) renderer->gameObject().setActive(!paused);
    }
    startRoutine([](KelChampionshipSceneController* self, bool value) -> engine::Routine {
        co_await engine::nextFrame();
        self->isPaused = value;
    }(this, paused));
}

void KelChampionshipSceneController::OnPauseViewResumeClicked() {
    OnPauseChanged(false);
    if (championshipUIController) {
        championshipUIController->ShowRunView();
        championshipUIController->HidePauseView();
    }
}

void KelChampionshipSceneController::OnPauseViewRestartClicked() { TryAgain(); }

void KelChampionshipSceneController::OnPauseViewQuitClicked() {
    if (KelChampionshipController* manager = Manager())
        if (manager->ChampionshipQuit) manager->ChampionshipQuit();
    // After quitting, triggers on the course must not move the run on or finish it any more.
    UnsubscribeChampionshipGameplayEvents();
    PublishExit(false);
}

void KelChampionshipSceneController::TryAgain() {
    // The obstacles are reset before the new run: their checked flags would otherwise let the
    // finish line end it at once, and a leftover IsNextObstacle would let a later obstacle be
    // checked out of turn.
    if (currentLevel) currentLevel->ResetObstacles();
    for (KelChampionshipRing* ring : highlightRings) ring->gameObject().setActive(false);
    // This also clears the pause and result flags, so a restart from the pause view begins
    // unpaused and goes straight to the intro.
    PrepareForRun(false);
    stopAllRoutines();
    StartIntro();
}

KelChampionshipSceneController::Phase KelChampionshipSceneController::CurrentPhase() const {
    // The latest stage is tested first because earlier flags stay set: at the result table
    // runStarted, runFinished and resultShown are all true, and only this order gives Result.
    if (resultShown) return Phase::Result;
    if (runFinished) return Phase::Finished;
    if (runStarted) return isPaused ? Phase::Paused : Phase::Running;
    if (countdownRunning) return Phase::Countdown;
    if (introRunning) return Phase::Intro;
    return Phase::Table;
}

engine::Vector3 KelChampionshipSceneController::NextTarget() const {
    if (currentLevel && nextObstacleIndex < static_cast<int>(currentLevel->Obstacles().size())) {
        // The lower bound guards against a negative index, which the size test above lets through.
        const KelChampionshipObstacle* next = currentLevel->Obstacles()[static_cast<std::size_t>(std::max(0, nextObstacleIndex))];
        // The first unchecked ring with a point is the target; if none has one, the obstacle's own
        // position is used.
        for (const auto& ring : next->GetUncheckedRingPositions())
            if (ring.Point) return ring.Point->transform().position();
        return next->transform().position();
    }
    return arrowTargetPoint;
}

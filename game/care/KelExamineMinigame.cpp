/*
 * Turns time spent holding a stethoscope over a target into points, at three spots of the animal
 * in turn. The constructor draws the spots and starts the camera routine; its end places the first
 * target, brings in the stethoscope and opens the input, and touches before that are refused. From
 * then on one routine eases the tool towards the wanted position and tests it against the target
 * each frame. Reaching a stage's goal moves the target to the next spot, and a full bar offers the
 * finish button.
 */
#include "game/care/KelExamineMinigame.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "game/care/CareMinigameParts.h"
#include "game/care/KelUIExamineMinigameMenu.h"
#include "game/core/KelCameraController.h"
#include "game/core/Species.h"

using namespace careparts;
using engine::Vector2;
using engine::Vector3;

namespace {
engine::Camera* DetailCamera() {
    KelGameManager* gm = Manager();
    return gm && gm->cameraController ? gm->cameraController->GetAnimalDetailCamera() : nullptr;
}
}  // namespace

std::array<int, 3> KelExamineMinigame::DrawLocations() {
    std::vector<int> left{0, 1, 2, 3};
    std::array<int, 3> drawn{};
    for (int& d : drawn) {
        // Each pick is taken out of the list, so the three slots differ: picks 1, 1, 0 draw the
        // slots 1, 2, 0. The upper bound has to be exclusive, as i indexes the list directly.
        const int i = engine::Random::global().range(0, static_cast<int>(left.size()));
        d = left[static_cast<std::size_t>(i)];
        left.erase(left.begin() + i);
    }
    return drawn;
}

// A straight line through two points: a height of 0.18 gives 0.7 and 0.5 gives 1. Heights outside
// that range run on along the line and are not clamped.
float KelExamineMinigame::TargetScaleFor(float h) { return (h - 0.18f) * 0.3f / 0.32f + 0.7f; }

float KelExamineMinigame::SquareRadiusAroundTarget() {
    // This is already a squared distance in pixels: a screen 1200 wide gives 3600, a radius of 60.
    // It is worked out once, from the width at the first call.
    static const float radius = 3.f * static_cast<float>(engine::Screen::width());
    return radius;
}

KelExamineMinigame::KelExamineMinigame(KelUIExamineMinigameMenu* menu, Template stethoscope, KelAnimal* a,
                                       Template particles)
    : healthParticlesPrefab(std::move(particles)), stethoscopePrefab(std::move(stethoscope)), minigameMenu(menu),
      animal(a) {
    tutorialController = HandOf(menu);
    yOffset = 0.5f * HeightOf(animal);
    if (minigameMenu) minigameMenu->UpdateProgressBar(0, maxProgressValue);
    examineLocationIndexes = DrawLocations();
    currentExamineLocation = 0;
    if (KelAnimalModel* model = ModelOf(animal)) currentTarget = model->GetWoundSlotPosition(examineLocationIndexes[0]);
    // The menu carries the routine, so without an active menu no set-up starts here and touches
    // stay refused until FinishCameraSetUp is called.
    if (minigameMenu && minigameMenu->isActiveAndEnabled()) minigameMenu->startRoutine(SetUpCamera());
}

KelExamineMinigame::~KelExamineMinigame() {
    StopStethoscope();
    if (engine::GameObject* p = healthParticlesInstance.get()) engine::Destroy(p);
}

Vector2 KelExamineMinigame::ScreenPoint(Vector3 world) const {
    engine::Camera* camera = DetailCamera();
    if (!camera) return {0, 0};
    const Vector3 s = camera->worldToScreenPoint(world);
    return {s.x, s.y};
}

engine::Routine KelExamineMinigame::SetUpCamera() {
    BindRoutine();
    co_await engine::waitSeconds(1.0);
    KelGameManager* gm = Manager();
    KelAnimalModel* model = ModelOf(animal);
    KelCameraController* cameras = gm ? gm->cameraController : nullptr;
    const float xOffset = animal && animal->Species() == Species::Rabbit ? -0.2f : 0.f;
    // Comes to -2 * yOffset - 0.2, so the camera stands further back for a taller animal: a
    // yOffset of 0.2 gives -0.6.
    const float zOffset = yOffset / -0.2f * 0.4f - 0.2f;
    for (float t = 0.f; t < 1.1f;) {
        if (cameras && model) {
            const Vector3 p = model->transform().position();
            // The moves end at 1 while the turning goes on to 1.1, so the last steps only aim the
            // camera at the animal.
            if (t < 1.f) cameras->MoveAnimalDetailsCameraToTarget(p + Vector3{xOffset, yOffset, zOffset}, 3, false);
            cameras->TurnAnimalDetailCameraTowardsTarget(p + Vector3{xOffset, yOffset, 0});
        }
        co_await engine::waitSeconds(0.01);
        t += KelGameManager::DeltaTime;
    }
    FinishCameraSetUp();
}

void KelExamineMinigame::FinishCameraSetUp() {
    // Screen points depend on where the camera stands, so this waits until its travel is over.
    tutorialHandPosition = ScreenPoint(currentTarget);
    if (tutorialController) tutorialController->PlayBandageTutorialAnimation(tutorialHandPosition.x, tutorialHandPosition.y, false);
    SetReticle();
    allowInteractions = true;
    engine::Camera* camera = DetailCamera();
    if (!camera) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The stethoscope appears a third across and a quarter up the screen, then glides 0.9 along z
    // to its resting place without any touch.
    const Vector3 at = camera->screenToWorldPoint({static_cast<float>(static_cast<int>(w / 3)),
                                                   static_cast<float>(static_cast<int>(h / 4)), -0.5f});
    StartStethoscope(at);
    desiredStethoscopePosition = at + Vector3{0, 0, 0.9f};
    // With the routine already running, the first touch only has to change the wanted position.
    if (minigameMenu && minigameMenu->isActiveAndEnabled() && !running) minigameMenu->startRoutine(MoveStethoscope());
}

void KelExamineMinigame::SetReticle() {
    KelAnimalModel* model = ModelOf(animal);
    engine::Camera* camera = DetailCamera();
    const int slot = examineLocationIndexes[static_cast<std::size_t>(currentExamineLocation)];
    const Vector3 slotPosition = model ? model->GetWoundSlotPosition(slot) : currentTarget;
    currentTarget = slotPosition;
    if (camera) {
        const Vector3 from = camera->transform().position();
        // The ray only tells which collider of the animal lies towards the slot; the target is
        // then taken from that collider's bounds, not from the hit point. On a miss the slot
        // itself stays the target.
        engine::RaycastHit hit;
        if (engine::Physics::raycast(from, (slotPosition - from).normalized(), hit, 999.f,
                                     1 << KelAnimalModel::AnimalLayer)) {
            const float r = engine::Random::global().value();
            const float s = engine::Random::global().value() < 0.5f ? -1.f : 1.f;
            const engine::Bounds b = hit.collider->bounds();
            // One factor moves all three axes, so the target lies on a diagonal of the box. With a
            // size of 0.4, r of 0.5 and s of -1, each axis shifts by -0.05 from the centre.
            currentTarget = b.center + b.size() * (0.25f * r * s);
        }
    }
    // Must follow the final choice of currentTarget: the reticle, the hint hand and the progress
    // test all use this screen point.
    tutorialHandPosition = ScreenPoint(currentTarget);
    targetScale = TargetScaleFor(HeightOf(animal));
    // The emitter of the last location goes with it.
    if (engine::GameObject* old = healthParticlesInstance.get()) engine::Destroy(old);
    healthParticlesInstance = Spawn(healthParticlesPrefab, currentTarget);
    if (minigameMenu) minigameMenu->ShowTargetReticle(tutorialHandPosition.x, tutorialHandPosition.y, targetScale);
}

void KelExamineMinigame::StartStethoscope(Vector3 position) {
    engine::GameObject* s = Spawn(stethoscopePrefab, position);
    if (!s) return;
    const engine::Quaternion up = engine::lookRotation({0, 1, 0});
    s->transform().setRotation(up * engine::Quaternion::angleAxis(180, {0, 0, 1}) *
                               engine::Quaternion::angleAxis(45, {0, -1, 0}));
    stethoscopeInstance = s;
}

bool KelExamineMinigame::PrepForStethoscopeMovement(Vector3 position) {
    if (!allowInteractions) return false;
    if (_progressValue < maxProgressValue && tutorialController) tutorialController->PauseAnimations();
    // Covers a set-up that left no stethoscope; the new one starts at the touch instead of gliding
    // to it.
    if (!stethoscopeInstance) StartStethoscope(position + stethoscopePositionOffset);
    desiredStethoscopePosition = position + stethoscopePositionOffset;
    return !running;
}

engine::Routine KelExamineMinigame::MoveStethoscope() {
    BindRoutine();
    running = true;
    velocity = {0, 0, 0};
    while (true) {
        engine::GameObject* s = stethoscopeInstance.get();
        // StopStethoscope clears the reference, which ends the loop when the routine next wakes.
        if (!s) break;
        s->transform().setPosition(engine::smoothDamp(s->transform().position(), desiredStethoscopePosition, velocity,
                                                      smoothTime, engine::Time::deltaTime()));
        // Comes after the move, so the test sees this frame's position.
        CheckForProgressIncrease();
        co_await engine::nextFrame();
    }
    running = false;
}

void KelExamineMinigame::SetParticles(bool play) {
    engine::GameObject* o = healthParticlesInstance.get();
    auto* p = o ? o->getComponentInChildren<KelParticleSystem>() : nullptr;
    if (!p) return;
    // This is called frame after frame, so the state is checked first and a playing effect is left
    // to run.
    if (play && !p->isPlaying()) p->Play();
    if (!play && p->isPlaying()) p->Stop();
}

void KelExamineMinigame::CheckForProgressIncrease() {
    engine::GameObject* s = stethoscopeInstance.get();
    if (!s) return;
    // Both points are compared on the screen, so the depth between the tool and the animal doesn't
    // count.
    const Vector2 d = ScreenPoint(s->transform().position()) - tutorialHandPosition;
    const bool inside = targetScale * d.sqrMagnitude() <= SquareRadiusAroundTarget();
    if (inside) {
        // Leaving the target pauses the count but doesn't reset it, so several short holds can add
        // up to one point.
        timePassed += KelGameManager::DeltaTime;
        if (_progressValue < maxProgressValue) SetParticles(true);
    } else {
        SetParticles(false);
    }
    if (timePassed > scoreInterval) {
        // Time beyond the interval is dropped, so a long frame still gives a single point.
        timePassed = 0.f;
        IncreaseProgress(1);
    } else if (!inside && _progressValue < maxProgressValue && tutorialController) {
        tutorialController->PlayBandageTutorialAnimation(tutorialHandPosition.x, tutorialHandPosition.y, true);
    }
}

void KelExamineMinigame::IncreaseProgress(std::uint8_t n) {
    _progressValue = static_cast<std::uint8_t>(_progressValue + n);
    if (_progressValue >= nextStageProgress) {
        // Holding the value at the stage's goal keeps any surplus from counting towards the next
        // spot.
        _progressValue = nextStageProgress;
        // Index 2 is the last of the three drawn spots, so the target stays there from then on.
        if (currentExamineLocation < 2) {
            ++currentExamineLocation;
            SetReticle();
        }
        nextStageProgress = static_cast<std::uint8_t>(nextStageProgress + stageStep);
    }
    if (_progressValue >= maxProgressValue) {
        _progressValue = maxProgressValue;
        if (minigameMenu) minigameMenu->ShowFinishButton();
        ShowFinishedHint(tutorialController, minigameMenu);
        // Needed here because the progress test no longer touches the particles while the tool is
        // inside and the bar is full.
        SetParticles(false);
    }
    if (minigameMenu) minigameMenu->UpdateProgressBar(_progressValue, maxProgressValue);
}

void KelExamineMinigame::StopStethoscope() {
    // Cleared at once, so the next touch can ask for a new routine without waiting for the old one
    // to wake.
    running = false;
    velocity = {0, 0, 0};
    if (engine::GameObject* s = stethoscopeInstance.get()) engine::Destroy(s);
    stethoscopeInstance = nullptr;
}

void KelExamineMinigame::StopMinigame() {
    StopStethoscope();
    if (tutorialController) tutorialController->EndAnimations();
    if (engine::GameObject* p = healthParticlesInstance.get()) engine::Destroy(p);
    // With the reference cleared, the destructor finds nothing left to destroy after a normal
    // stop.
    healthParticlesInstance = nullptr;
}

engine::Routine KelExamineMinigame::TouchMove(engine::Vector3 point, engine::Vector3, engine::Vector2) {
    if (PrepForStethoscopeMovement(point)) return MoveStethoscope();
    return {};
}

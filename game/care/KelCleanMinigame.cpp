/*
 * Sweeps a cage with a broom: a touch sets the wanted position, and a routine eases the broom
 * there frame by frame and paints the cage's dirt texture under it. Progress is not counted from
 * the movement; each poll reads the remaining dirt back from the cage and turns it into the bar's
 * value. During the play the wash textures of the cage's animals are off and their dirt levels are
 * kept aside, to be put back by a stop or a skip.
 */
#include "game/care/KelCleanMinigame.h"

#include <cmath>

#include "engine/core/messenger.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/render/paint.h"
#include "game/animals/KelAnimalController.h"
#include "game/care/CareMinigameParts.h"
#include "game/care/CleanMinigameStartEvent.h"
#include "game/core/KelAudioController.h"
#include "game/shelter/KelCage.h"

using namespace careparts;
using engine::Vector3;

KelCleanMinigame::KelCleanMinigame(KelUIStandartMinigameMenu* menu, const KelBroom& broom, Template dirt,
                                   KelCage* c, engine::Camera* camera, engine::GameObject* paint)
    : broomData(broom),
      paintObject(paint),
      dirtParticleEffectPrefab(std::move(dirt)),
      minigameMenu(menu),
      MinigameCamera(camera),
      cage(c) {
    tutorialController = HandOf(menu);
    if (cage) cage->cleaningInProgress = true;
    DisableAnimalsWashTexture();
    if (tutorialController) tutorialController->PlayCleanTutorialAnimation(false);
    // The broom appears at the cage's spawn position before any touch. The answer is ignored, so
    // no routine runs and the broom stands still until the first TouchMove.
    PrepForBroomMovement(cage ? cage->SpawnPosition : Vector3{0, 0, 0});
    engine::Messenger::global().publish(CleanMinigameStartEvent{});
    if (cage) cage->SetDirtThreshold(dirtThreshold);
}

KelCleanMinigame::~KelCleanMinigame() {
    StopBroom();
}

void KelCleanMinigame::DisableAnimalsWashTexture() {
    cageAnimalsDirt.clear();
    KelGameManager* gm = Manager();
    if (!gm || !gm->animalController || !cage) return;
    std::vector<KelAnimal*> animals;
    int index = -1;
    if (!gm->animalController->GetAnimalsFromCage(cage, animals, index)) return;
    for (KelAnimal* a : animals) {
        if (KelAnimalModel* model = ModelOf(a)) {
            model->washingInProgress = false;
            if (engine::PaintableTexture* wash = model->WashPaintableTexture()) wash->setEnabled(false);
        }
        // Kept for EnableAnimalsWashTexture, which writes this level back to the animal's model.
        cageAnimalsDirt.emplace_back(a, a->GetDirtLevels().first);
    }
}

void KelCleanMinigame::EnableAnimalsWashTexture() {
    for (auto& [a, level] : cageAnimalsDirt) {
        KelAnimalModel* model = ModelOf(a);
        if (!model) continue;
        model->washingInProgress = false;
        if (engine::PaintableTexture* wash = model->WashPaintableTexture()) wash->setEnabled(true);
        // The list is not cleared here, so a skip followed by a stop writes the same saved levels
        // twice, with the same result.
        model->SetDirtLevel(a->ModelName, level);
    }
}

bool KelCleanMinigame::PrepForBroomMovement(Vector3 position) {
    if (!broomInstance) InstantiateBroom(position);
    desiredBroomPosition = position;
    // While a routine is running it reads the new position on its next frame, so a second one is
    // asked for only when none runs.
    return !running;
}

void KelCleanMinigame::InstantiateBroom(Vector3 position) {
    engine::GameObject* broom = Spawn(broomData.ToolPrefab(), position);
    if (!broom) return;
    broom->transform().setRotation(engine::Quaternion::identity);
    broomInstance = broom;
}

float KelCleanMinigame::SweptShare() const {
    // The cage answers the share not yet wiped.
    return cage ? 1.f - cage->CheckDirtLevel() : 0.f;
}

// Does nothing until the broom, the paint object and the cage's dirt are all there. The sphere is
// put on the broom before it paints, so the stroke follows the eased position and not the finger.
void KelCleanMinigame::Paint() {
    engine::GameObject* broom = broomInstance.get();
    engine::GameObject* paint = paintObject.get();
    if (!broom || !paint || !cage || !cage->GetDirt()) return;
    auto* sphere = paint->getComponent<engine::PaintSphere>();
    auto* target = cage->GetDirt()->getComponent<engine::PaintableTexture>();
    if (!sphere || !target) return;
    paint->transform().setPosition(broom->transform().position());
    sphere->paintOn(*target);
}

engine::Routine KelCleanMinigame::MoveBroom() {
    BindRoutine();
    running = true;
    velocity = {0, 0, 0};
    // Each run takes its own number. StopBroom raises the counter, so a routine still suspended at
    // that time ends when it wakes, even if a newer one has started since.
    const int mine = ++movement;
    while (movement == mine) {
        engine::GameObject* broom = broomInstance.get();
        if (!broom) break;
        // This is still the speed of the last frame, as smoothDamp updates velocity further down.
        // The first pass therefore sees zero and shows the hint. The squared limit of 0.001 is a
        // speed of about 0.03 units per second.
        const float speed2 = velocity.sqrMagnitude();
        if (_progressValue < maxProgressValue && tutorialController) {
            if (speed2 <= 0.001f)
                tutorialController->PlayCleanTutorialAnimation(true);
            else
                tutorialController->PauseAnimations();
        }
        CheckForSound(speed2);
        const float dt = engine::Time::deltaTime();
        engine::Transform& t = broom->transform();
        const Vector3 toTarget = desiredBroomPosition - t.position();
        // Height is left out of the heading. Within about 0.0001 units of the target the direction
        // means nothing, so the broom keeps its yaw instead of jerking round.
        if (toTarget.x * toTarget.x + toTarget.z * toTarget.z > 1e-8f) {
            const float yaw = t.eulerAngles().y;
            // The yaw is measured from the z axis, hence x before z: a target straight along +x
            // gives 90 degrees.
            const float wanted = std::atan2(toTarget.x, toTarget.z) * 57.29577951308232f;
            // Adding the signed difference makes the broom turn the short way: from 350 to a
            // wanted 10 it aims at 370.
            const float turned = engine::smoothDampAngle(yaw, yaw + engine::deltaAngle(yaw, wanted), angleVelocity,
                                                         angleSmoothTime, dt);
            t.setEulerAngles({0, turned, 0});
        }
        t.setPosition(engine::smoothDamp(t.position(), desiredBroomPosition, velocity, smoothTime, dt));
        Paint();
        co_await engine::nextFrame();
    }
    // A routine that was replaced must leave the flag alone, as it may now stand for the newer
    // one.
    if (movement == mine) running = false;
}

void KelCleanMinigame::CheckForSound(float speed2) {
    KelGameManager* gm = Manager();
    if (!gm || !gm->audioController) return;
    // Chosen once and then kept, so the stop below names the same clip that was played.
    if (clipName.empty()) clipName = broomData.AudioClipName().empty() ? defaultSoundClip : broomData.AudioClipName();
    if (speed2 > 0.001f)
        gm->audioController->PlaySFX(clipName);
    else
        gm->audioController->StopSFXThreadSafe(clipName);
}

std::uint8_t KelCleanMinigame::ProgressValueOf(float sweptShare) {
    // Half swept gives 66 and a share of 0.76 gives 101, the value that finishes the action. A
    // full sweep gives 133, which still fits the byte.
    return static_cast<std::uint8_t>(std::floor(sweptShare * progressValueFunctionCoeff));
}

void KelCleanMinigame::CheckForProgress() {
    // After the finish the bar stays full and the menu is told once, however often this is polled.
    if (finished) return;
    IncreaseProgress(ProgressValueOf(SweptShare()));
}

void KelCleanMinigame::CheckForDirtParticles(std::uint8_t value) {
    if (value <= 99 && value > _progressValue) {
        // Each gain sets the delay anew, so the effect plays on between gains and stops only when
        // the delay runs out without one.
        dirtParticlesDelay = 0.1f;
        engine::GameObject* broom = broomInstance.get();
        const Vector3 at = broom ? broom->transform().position() : Vector3{0, 0, 0};
        if (!dirtParticleEffectInstance) dirtParticleEffectInstance = Spawn(dirtParticleEffectPrefab, at);
        if (engine::GameObject* effect = dirtParticleEffectInstance.get()) {
            effect->transform().setPosition(at);
            auto* p = effect->getComponentInChildren<KelParticleSystem>();
            if (p && !p->isPlaying()) p->Play();
        }
        return;
    }
    dirtParticlesDelay -= KelGameManager::DeltaTime;
    if (dirtParticlesDelay <= 0.f) {
        dirtParticlesDelay = 0.f;
        if (engine::GameObject* effect = dirtParticleEffectInstance.get())
            if (auto* p = effect->getComponentInChildren<KelParticleSystem>(); p && p->isPlaying()) p->Stop();
    }
}

void KelCleanMinigame::IncreaseProgress(std::uint8_t value) {
    // Must come before _progressValue changes: the particles show only when the new value is above
    // the old one.
    CheckForDirtParticles(value);
    _progressValue = value;
    if (value >= 101) {
        finished = true;
        // Values from 101 to 133 are brought back to 100, so the bar never shows more than its
        // goal.
        _progressValue = maxProgressValue;
        if (minigameMenu) minigameMenu->HandleMinigameFinished();
        ShowFinishedHint(tutorialController, minigameMenu);
    }
    if (minigameMenu) minigameMenu->UpdateProgressBar(_progressValue, maxProgressValue);
}

void KelCleanMinigame::StopBroom() {
    running = false;
    ++movement;
    velocity = {0, 0, 0};
    if (engine::GameObject* broom = broomInstance.get()) {
        engine::Destroy(broom);
        if (engine::GameObject* effect = dirtParticleEffectInstance.get()) engine::Destroy(effect);
    }
    broomInstance = nullptr;
    dirtParticleEffectInstance = nullptr;
}

void KelCleanMinigame::StopMinigame() {
    if (tutorialController) tutorialController->EndAnimations();
    if (cage) cage->cleaningInProgress = false;
    EnableAnimalsWashTexture();
    StopBroom();
}

void KelCleanMinigame::SkipMinigame() {
    // The dirt goes first, so that the check at the end measures a swept cage and finishes through
    // the same path as normal play.
    if (cage) cage->SetDirtLevel(0, true);
    EnableAnimalsWashTexture();
    CheckForProgress();
}

engine::Routine KelCleanMinigame::TouchMove(engine::Vector3 point, engine::Vector3, engine::Vector2) {
    if (PrepForBroomMovement(point)) return MoveBroom();
    return {};
}

/*
 * Runs one wash from its construction to StopMinigame. Each touch comes in through TouchMove,
 * which aims the hose, fires a droplet when the interval has passed and hands back a movement
 * routine if none is running. The droplets paint the coat texture by themselves; CheckForProgress
 * reads the same texture back, turns the washed share into a percentage and passes it to the menu
 * and the event's listeners. PauseHose halts spray, sound and animation but keeps the hose for the
 * next touch, while StopMinigame destroys it.
 */
#include "game/care/KelWashMinigame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messenger.h"
#include "engine/core/screen.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/physics/ballistics.h"
#include "engine/physics/physics.h"
#include "engine/render/paint.h"
#include "engine/scene/camera.h"
#include "game/animals/KelAnimalPositionController.h"
#include "game/care/CareMinigameParts.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelWashDroplet.h"
#include "game/care/WashDropletHitEvent.h"
#include "game/care/WashHoseStartEvent.h"
#include "game/care/WashMinigameCrosshair.h"
#include "game/core/KelAudioController.h"
#include "game/core/Species.h"
#include "game/core/IKelTutorialProgress.h"

using namespace careparts;
using engine::Vector2;
using engine::Vector3;

namespace {
// Layers 0 and 13: the scene and the animals.
constexpr int AimMask = 8193;
}  // namespace

// The second number is the part of the coat that may stay unwashed: a dog is done at 75% of the
// coat, counted at level 0.6, a rabbit at 50%, but counted at the stricter level 0.9.
KelWashMinigame::SpeciesValues KelWashMinigame::ValuesFor(int species) {
    switch (static_cast<Species>(species)) {
        case Species::Cat:
        case Species::Dog: return {0.6f, 0.25f, 0.75f};
        case Species::Rabbit: return {0.9f, 0.5f, 0.5f};
        default: return {0.5f, 0.25f, 0.75f};
    }
}

// Divides by the part that has to be washed, so the goal comes before the whole coat is done: with
// a threshold of 0.25, a share of 0.6 gives 0.6 / 0.75 = 0.8, and 0.75 or more gives 1.
float KelWashMinigame::ScaledShare(float ratio, float threshold) {
    // A threshold of 1 would divide by zero and a larger one would turn the sign.
    if (threshold >= 1.f) return 0.f;
    return std::clamp(ratio / (1.f - threshold), 0.f, 1.f);
}

KelWashMinigame::KelWashMinigame(KelUIStandartMinigameMenu* menu, KelAnimal* a, const KelHose& hose,
                                 Template droplet, const WashSignal* events, Vector3 hosePositionOffset,
                                 WashMinigameCrosshair* crosshair, engine::Camera* camera)
    : hoseData(hose), waterDropletPrefab(std::move(droplet)), HosePositionOffset(hosePositionOffset),
      minigameMenu(menu), animal(a), Crosshair(crosshair), Camera(camera) {
    startTime = engine::Time::realtimeSinceStartup();
    tutorialController = HandOf(menu);
    if (tutorialController && tutorialController->isActiveAndEnabled()) tutorialController->startRoutine(LookAtAnimal());
    KelAnimalModel* model = ModelOf(animal);
    // Without an animal the member's initial values stay, which equal the default case of
    // ValuesFor.
    if (animal) values = ValuesFor(static_cast<int>(animal->Species()));
    if (model) model->washingInProgress = true;
    finished = false;
    if (tutorialController) tutorialController->PlayWashTutorialAnimation(false);
    if (model) targetTexture = model->WashPaintableTexture();
    lastProgress = 0;
    WashEvent = events;
    // Has to follow the assignment of WashEvent, since Raise is silent without a signal.
    Raise(0, 0, MinigamePhase::Start);
    // The angle solver and the droplets' start velocity share this speed; if they differed, the
    // water would miss the aim.
    WaterVelocity = hoseData.ParticleStartSpeed();
    SetUpFromToolData();
}

// After StopMinigame the hose reference is already empty and only droplets still in flight are
// left to remove.
KelWashMinigame::~KelWashMinigame() {
    if (engine::GameObject* h = hoseInstance.get()) engine::Destroy(h);
    for (auto& d : droplets)
        if (engine::GameObject* o = d.get()) engine::Destroy(o);
}

// Until the main tutorial chain is completed, or when there is no manager to ask, the radius
// shrinks to 0.8 of its size: a tool radius of 1 with an x scale of 0.1 gives 0.04 instead of
// 0.05.
void KelWashMinigame::SetUpFromToolData() {
    KelGameManager* gm = Manager();
    const bool tutorialDone = gm && gm->TutorialProgress() && gm->TutorialProgress()->IsTutorialCompleted(TutorialChain::Main);
    const float f = tutorialDone ? 1.f : 0.8f;
    // The sphere is flat (its scale's z is tiny): on the coat's top-down grid it reaches half its width.
    dropletRadius = hoseData.Radius() * f * hoseData.Scale().x * 0.5f;
    dropletStrength = std::clamp(hoseData.Opacity(), 0.f, 1.f);
}

void KelWashMinigame::Raise(std::uint8_t previous, std::uint8_t current, MinigamePhase phase) {
    if (WashEvent) WashEvent->emit(previous, current, phase, animal);
}

// Sends the animal's place on the screen as fractions of its size, so x 540 on a width of 1080
// becomes 0.5. The pointers are fetched anew in each pass because frames go by in between.
engine::Routine KelWashMinigame::LookAtAnimal() {
    BindRoutine();
    for (int i = 0; i < 5; ++i) co_await engine::nextFrame();
    co_await engine::waitSeconds(0.2);
    const float begun = engine::Time::realtimeSinceStartup();
    for (int frames = 0;; ++frames) {
        co_await engine::endOfFrame();
        KelGameManager* gm = Manager();
        KelAnimalModel* model = ModelOf(animal);
        if (Camera && model && gm && gm->minigameController) {
            const Vector3 v = Camera->worldToScreenPoint(model->transform().position());
            gm->minigameController->SendDataForInMinigameCameraOrbit(
                v.x / static_cast<float>(engine::Screen::width()), v.y / static_cast<float>(engine::Screen::height()));
        }
        // Both limits must be met: at 60 frames per second the half second decides, at 10 the
        // frame count does, after about 1.5 seconds.
        if (engine::Time::realtimeSinceStartup() - begun >= 0.5f && frames >= 15) co_return;
        co_await engine::nextFrame();
    }
}

float KelWashMinigame::WashedShare() const {
    engine::PaintableTexture* t = targetTexture.get();
    return t ? t->shareAtLeast(values.counterThreshold) : 0.f;
}

// Has to run once per frame: it adds one DeltaTime to the side timer, so a second call in the same
// frame would turn the animal early.
void KelWashMinigame::CheckForProgress() {
    timeSinceLastSwitchSides += KelGameManager::DeltaTime;
    const float v = ScaledShare(WashedShare(), values.completedDirtRatioThreshold);
    if (engine::Time::realtimeSinceStartup() - startTime > timeMarginBeforeProgressCheck)
        _progressValue = static_cast<std::uint8_t>(v * 100.f);
    flash = 0.f;
    if (!finished && v >= values.completedDirtFlashRatio) {
        const float t = engine::Time::realtimeSinceStartup();
        const float f = std::min(1.f, std::max(0.f, std::pow(std::sin(4.f * t), 9.f)));
        if (f > 0.1f) flash = f;
    }
    if (!finished) IncreaseProgress();
}

// Raises the event at each call, even when the value has not moved, so a listener that wants
// changes only must compare the two numbers.
void KelWashMinigame::IncreaseProgress() {
    Raise(lastProgress, _progressValue, MinigamePhase::InProgress);
    lastProgress = _progressValue;
    if (timeSinceLastSwitchSides > timeToSwitchSides) {
        SwitchAnimalSides();
        timeSinceLastSwitchSides = 0.f;
    }
    if (_progressValue < maxProgressValue) {
        if (minigameMenu) minigameMenu->HideFinishButton();
    } else {
        // Nothing resets this after construction, and CheckForProgress stops calling here once it
        // is set, so the menu hears of the finish and CanFinish goes out a single time.
        finished = true;
        _progressValue = maxProgressValue;
        if (minigameMenu) minigameMenu->HandleMinigameFinished();
        ShowFinishedHint(tutorialController, minigameMenu);
        Raise(100, 100, MinigamePhase::CanFinish);
    }
    if (minigameMenu) minigameMenu->UpdateProgressBar(_progressValue, maxProgressValue);
}

// The angle follows from the flag's old value: the first call turns the animal to 180 degrees, the
// second back to 0.
void KelWashMinigame::SwitchAnimalSides() {
    if (KelAnimalModel* model = ModelOf(animal))
        model->RotateAnimalModelToSpecificAngle(onCorrectSide ? Vector3{0, 180, 0} : Vector3{0, 0, 0});
    onCorrectSide = !onCorrectSide;
}

// When the spawn fails nothing is stored, so the next touch tries again.
void KelWashMinigame::StartHose(Vector3 position, Vector3 rotation) {
    engine::GameObject* hose = Spawn(hoseData.ToolPrefab(), position);
    if (!hose) return;
    hose->transform().setEulerAngles(rotation);
    hoseInstance = hose;
    hoseParticles = hose->getComponentInChildren<KelParticleSystem>();
    engine::Messenger::global().publish(WashHoseStartEvent{hose, hoseParticles});
}

// Turns the hose and fires at once, but only sets the position it should reach; MoveHose glides it
// there. The result is true while no movement routine is running, which keeps a second one from
// being started.
bool KelWashMinigame::PrepForHoseMovement(Vector3 position, Vector3 rotation, Vector2 screen) {
    const Vector3 p = position + hoseOffset;
    if (!hoseInstance) StartHose(p, rotation);
    if (_progressValue <= 99 && tutorialController) tutorialController->PauseAnimations();
    if (hoseParticles && !hoseParticles->isPlaying()) hoseParticles->Play();
    StartAnimation();

    // The crosshair projects its landing points through this camera, so aiming through it keeps
    // the mark and the aim in one view.
    engine::Camera* aimCamera = Crosshair && Crosshair->MinigameCamera ? Crosshair->MinigameCamera : Camera;
    if (aimCamera) {
        const engine::Ray ray =
            aimCamera->screenPointToRay({screen.x, screen.y + 0.2f * static_cast<float>(engine::Screen::height())});
        engine::RaycastHit hit;
        // With no hit within 10 units the aim falls on the ray's point at 3. Without a camera the
        // previous target stays.
        aimTarget = engine::Physics::raycast(ray, hit, 10.f, AimMask, false) ? hit.point : ray.getPoint(3);
    }
    // The lower limit applies after hoseOffset and before HosePositionOffset: a position at y 0.1
    // drops to -0.1, is lifted to 0.06 and ends at 0.08 with an offset of 0.02.
    desiredHosePosition = {p.x + HosePositionOffset.x, std::max(0.06f, p.y) + HosePositionOffset.y,
                           p.z + HosePositionOffset.z};
    engine::GameObject* hose = hoseInstance.get();
    const Vector3 h = hose ? hose->transform().position() : p;
    const Vector3 f = hose ? hose->transform().forward() : Vector3{0, 0, 1};
    // A hose closer than 0.0001 to its target has no usable direction and keeps its rotation.
    if (hose && (aimTarget - h).sqrMagnitude() > 1e-8f) hose->transform().setRotation(engine::lookRotation(aimTarget - h));
    const Vector3 start = h + f * 0.4f;
    // When neither branch applies, because the target lies on the start point, the last direction
    // stays in use for the particles and the droplet.
    if (const auto angles = engine::ballisticAngles(start, aimTarget, WaterVelocity))
        waterDirection = engine::ballisticDirection(start, aimTarget, angles->second);
    else if ((aimTarget - start).sqrMagnitude() > 1e-8f)
        // Out of reach: the water goes straight at the target and falls short.
        waterDirection = (aimTarget - start).normalized();
    if (hoseParticles) hoseParticles->transform().setRotation(engine::lookRotation(waterDirection));

    timePast += KelGameManager::DeltaTime;
    // The timer restarts at 0 and drops the remainder, so with frames of 0.03 seconds a droplet
    // leaves at every fourth call, 0.12 seconds apart.
    if (timePast > dropletInterval) {
        timePast = 0.f;
        if (engine::GameObject* drop = Spawn(waterDropletPrefab, start)) {
            drop->transform().setRotation(engine::Quaternion::identity);
            auto* body = drop->getComponent<engine::Rigidbody>();
            if (body) body->setVelocity(body->velocity() + waterDirection * WaterVelocity);
            if (auto* sphere = drop->getComponent<engine::PaintSphere>()) {
                sphere->setRadius(dropletRadius);
                sphere->setStrength(dropletStrength);
            }
            auto* paint = drop->getComponent<KelWashDroplet>();
            // Without this component a droplet would neither paint nor disappear after its
            // lifetime.
            if (!paint) paint = drop->addComponent<KelWashDroplet>();
            paint->target = targetTexture.get();
            // Clears out references to droplets that are gone, so the list does not grow through a
            // long wash.
            droplets.erase(std::remove_if(droplets.begin(), droplets.end(), [](const auto& d) { return !d; }),
                           droplets.end());
            droplets.push_back(drop);
            ++dropletsFired;
            // Comes after the velocity is set, because the crosshair predicts the flight from it.
            // The body is null when the template has no Rigidbody.
            engine::Messenger::global().publish(WashDropletHitEvent{body});
        }
    }
    return !running;
}

engine::Routine KelWashMinigame::MoveHose() {
    BindRoutine();
    running = true;
    velocity = {0, 0, 0};
    // Each start takes a new number; a later start or StopMinigame changes it, and the older
    // routine leaves its loop when it next resumes.
    const int mine = ++movement;
    while (movement == mine) {
        engine::GameObject* hose = hoseInstance.get();
        if (!hose) break;
        hose->transform().setPosition(engine::smoothDamp(hose->transform().position(), desiredHosePosition, velocity,
                                                         smoothTime, engine::Time::deltaTime()));
        co_await engine::nextFrame();
    }
    // An outdated routine must not clear the flag, or the next touch would start another routine
    // beside the current one.
    if (movement == mine) running = false;
}

// Runs at each touch, but `animating` lets the sound, the mode and the blend start just once until
// StopAnimation clears it.
void KelWashMinigame::StartAnimation() {
    KelGameManager* gm = Manager();
    // Chosen once and kept, so that pausing and stopping name the same clip that was started.
    if (sfxName.empty()) sfxName = hoseData.AudioClipName().empty() ? "Wash01" : hoseData.AudioClipName();
    if (!animating && gm && gm->audioController) gm->audioController->PlaySFX(sfxName);
    if (animating) return;
    animating = true;
    // StopAnimation switches off this same mode number; the two have to stay equal.
    if (engine::AnimalLocomotion* l = LocomotionOf(animal)) l->setMode(4003, true);
    if (KelAnimalModel* m = ModelOf(animal))
        if (m->MyAnimationController) m->MyAnimationController->blendPetting = true;
}

// Leaves the sound alone: PauseHose and StopMinigame each stop it in their own way.
void KelWashMinigame::StopAnimation() {
    animating = false;
    if (engine::AnimalLocomotion* l = LocomotionOf(animal)) {
        l->setMode(4003, false);
        l->interruptMode();
    }
    if (KelAnimalModel* m = ModelOf(animal))
        if (m->MyAnimationController) m->MyAnimationController->blendPetting = false;
}

// The movement routine goes on, so the hose still glides to its last wanted position.
void KelWashMinigame::PauseHose() {
    StopAnimation();
    if (hoseParticles) hoseParticles->Stop();
    if (_progressValue < maxProgressValue && tutorialController) tutorialController->PlayWashTutorialAnimation(true);
    // Only the hose's own sound: the other sound effects play on.
    KelGameManager* gm = Manager();
    if (gm && gm->audioController && !sfxName.empty()) gm->audioController->StopSFX(sfxName);
}

void KelWashMinigame::StopMinigame() {
    // Sent as 100 and 100 whatever progress was reached, so listeners must go by the phase.
    Raise(100, 100, MinigamePhase::Finished);
    if (tutorialController) tutorialController->EndAnimations();
    if (KelAnimalModel* model = ModelOf(animal)) model->washingInProgress = false;
    StopAnimation();
    running = false;
    ++movement;
    velocity = {0, 0, 0};
    KelGameManager* gm = Manager();
    if (gm && gm->audioController && !sfxName.empty()) gm->audioController->StopSFXThreadSafe(sfxName);
    if (gm && gm->animalPositionController && animal) gm->animalPositionController->ForceAnimalRotation(animal, {0, 0, 0});
    if (engine::GameObject* h = hoseInstance.get()) engine::Destroy(h);
    hoseInstance = nullptr;
    // A plain pointer does not notice that the hose is destroyed; left set, a later PauseHose
    // would call into it.
    hoseParticles = nullptr;
}

// Only hides the dirt: the progress value stays and no event goes out.
void KelWashMinigame::SkipMinigame() {
    if (KelAnimalModel* model = ModelOf(animal)) model->HideDirtTexture();
}

engine::Routine KelWashMinigame::TouchMove(engine::Vector3 point, engine::Vector3 direction, engine::Vector2 screen) {
    if (PrepForHoseMovement(point, direction, screen)) return MoveHose();
    // An empty routine is enough here, as the running MoveHose picks up the new wanted position.
    return {};
}

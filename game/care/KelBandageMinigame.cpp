/*
 * Treats a wound in two stages, rinsing it with a hose and then covering it with a band-aid. Once
 * the camera has settled on the wound, touches set a goal position and a coroutine glides the hose
 * or the band-aid toward it. Both stages share that goal, the glide velocity, the running flag and
 * the progress value, so NextStage resets them through StopHose before the band-aid starts to
 * move. Hits are judged by distance on the screen between the wound's surface and the droplet or
 * band-aid.
 */
#include "game/care/KelBandageMinigame.h"

#include <algorithm>

#include "engine/core/messenger.h"
#include "engine/core/screen.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/physics/ballistics.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "game/animals/KelAnimalModel.h"
#include "game/care/CareMinigameParts.h"
#include "game/care/KelBandageBandAid.h"
#include "game/care/KelMinigameController.h"
#include "game/care/KelUIBandageMinigameMenu.h"
#include "game/care/WashDropletHitEvent.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"

using namespace careparts;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr const char* HoseSound = "Wash02";

float Lerp(Vector2 range, float t) { return range.x + (range.y - range.x) * t; }
float W() { return static_cast<float>(engine::Screen::width()); }
float H() { return static_cast<float>(engine::Screen::height()); }

// Looked up afresh on each call; null while the manager or its camera controller is missing.
engine::Camera* DetailCamera() {
    KelGameManager* gm = Manager();
    return gm && gm->cameraController ? gm->cameraController->GetAnimalDetailCamera() : nullptr;
}
}  // namespace

// Here a is the finger's fraction across the screen and c its fraction up. The height drives the
// tilt about x and the sideways position the turn about y, so the two range names cross over.
Vector3 KelBandageMinigame::HoseAngles(float a, float c) {
    return {Lerp(HoseRotateYRange, c), Lerp(HoseRotateXRange, a), 0};
}

Vector2 KelBandageMinigame::HoseMove(float a, float c) { return {Lerp(HoseMoveXRange, a), Lerp(HoseMoveYRange, c)}; }

KelBandageMinigame::KelBandageMinigame(KelUIBandageMinigameMenu* menu, KelAnimal* a, Template hose, Template droplet,
                                       Template bandAid, Template burst, engine::Camera* camera)
    : hosePrefab(std::move(hose)), waterDropletPrefab(std::move(droplet)), bandAidPrefab(std::move(bandAid)),
      particleSystemPrefab(std::move(burst)), minigameMenu(menu), minigameCamera(camera ? camera : DetailCamera()),
      animal(a) {
    tutorialController = HandOf(menu);
    // Half the animal's height, from which SetUpCamera derives how far above and away from the
    // wound the camera goes.
    yOffset = 0.5f * HeightOf(animal);
    if (KelAnimalModel* model = ModelOf(animal)) model->bandageInProgress = true;
    if (minigameMenu) minigameMenu->UpdateProgressBar(0, maxProgressValue);
    if (engine::AnimalLocomotion* l = LocomotionOf(animal)) {
        l->setState(11, false);
        l->setState(12, false);
        l->setState(0, true);
        l->setState(1, false);
    }
    if (minigameMenu && minigameMenu->isActiveAndEnabled()) minigameMenu->startRoutine(SetUpCamera());
}

KelBandageMinigame::~KelBandageMinigame() {
    if (engine::GameObject* h = hoseInstance.get()) engine::Destroy(h);
    // The band-aid goes at the end of the frame; until then it may still land, and must not call back.
    if (engine::GameObject* b = bandAidInstance.get()) {
        if (auto* aid = b->getComponent<KelBandageBandAid>()) aid->onCollision = nullptr;
        engine::Destroy(b);
    }
}

// Gives fractions of the screen instead of pixels, so the hit radii mean the same at any
// resolution.
Vector2 KelBandageMinigame::Viewport(Vector3 world) const {
    if (!minigameCamera) return {0, 0};
    const Vector3 s = minigameCamera->worldToScreenPoint(world);
    return {s.x / W(), s.y / H()};
}

// Casts a ray from the wound's first child through its second and takes the point where it meets
// the animal's body. There is no result without a wound, with fewer than two children, or when
// nothing is hit within 5 units.
std::optional<Vector3> KelBandageMinigame::WoundSurfacePoint() const {
    KelAnimalModel* model = ModelOf(animal);
    engine::GameObject* wound = model ? model->CurrentWound() : nullptr;
    if (!wound || wound->childCount() < 2) return std::nullopt;
    const Vector3 from = wound->child(0)->transform().position();
    const Vector3 to = wound->child(1)->transform().position();
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(from, (to - from).normalized(), hit, 5.f, 1 << KelAnimalModel::AnimalLayer, false))
        return std::nullopt;
    return hit.point;
}

engine::Routine KelBandageMinigame::SetUpCamera() {
    BindRoutine();
    co_await engine::waitSeconds(1.0);
    KelGameManager* gm = Manager();
    KelCameraController* cameras = gm ? gm->cameraController : nullptr;
    KelAnimalModel* model = ModelOf(animal);
    // For an animal 1 unit high, yOffset is 0.5 and this gives -1.2, so the camera stands farther
    // off for larger animals.
    const float zOffset = -1.6f * yOffset - 0.4f;
    for (float t = 0.f; t < 1.1f;) {
        // Read again on each pass, so the camera follows the wound if the animal moves.
        const auto wound = model ? model->CurrentWoundLocation() : std::nullopt;
        if (cameras && wound) {
            // Movement stops once t reaches 1, while turning goes on for the last 0.1, so the view
            // still ends up facing the wound.
            if (t < 1.f) cameras->MoveAnimalDetailsCameraToTarget(*wound + Vector3{0, yOffset, zOffset}, 3, false);
            cameras->TurnAnimalDetailCameraTowardsTarget(*wound);
        }
        co_await engine::waitSeconds(0.01);
        t += KelGameManager::DeltaTime;
    }
    FinishCameraSetUp();
}

void KelBandageMinigame::FinishCameraSetUp() {
    engine::Camera* camera = DetailCamera();
    KelAnimalModel* model = ModelOf(animal);
    if (!camera) return;
    if (const auto wound = model ? model->CurrentWoundLocation() : std::nullopt) {
        const Vector3 s = camera->worldToScreenPoint(*wound);
        // Kept for later: PauseHose and NextStage show the hint hand at this same point.
        tutorialHandPosition = {s.x, s.y};
    }
    // The hose starts at the bottom centre with a negative depth and glides to 0.2 in front of the
    // camera. It has to exist before MoveHose starts, as that loop ends at once without a hose.
    StartHose(camera->screenToWorldPoint({W() / 2, 0, -0.5f}), engine::lookRotation(camera->transform().forward()).toEuler());
    desiredObjectPosition = camera->screenToWorldPoint({W() / 2, 0, 0.2f});
    if (minigameMenu && minigameMenu->isActiveAndEnabled()) minigameMenu->startRoutine(MoveHose());
    if (tutorialController) tutorialController->PlayBandageTutorialAnimation(tutorialHandPosition.x, tutorialHandPosition.y, false);
}

void KelBandageMinigame::StartHose(Vector3 position, Vector3 rotation) {
    engine::GameObject* hose = Spawn(hosePrefab, position);
    if (!hose) return;
    hose->transform().setEulerAngles(rotation);
    hoseInstance = hose;
    hoseParticleSystem = hose->getComponentInChildren<KelParticleSystem>();
}

engine::Routine KelBandageMinigame::MoveHose() {
    BindRoutine();
    running = true;
    velocity = {0, 0, 0};
    // Each run takes a new number and goes on only while that number is current. A later run or
    // StopHose raises the counter, so two loops never move the hose together.
    const int mine = ++movement;
    while (movement == mine) {
        engine::GameObject* hose = hoseInstance.get();
        if (!hose) break;
        hose->transform().setPosition(engine::smoothDamp(hose->transform().position(), desiredObjectPosition, velocity,
                                                         hoseSmoothTime, engine::Time::deltaTime()));
        co_await engine::nextFrame();
    }
}

bool KelBandageMinigame::PrepForHoseMovement(Vector3, Vector3, Vector2 screen) {
    const float a = std::clamp(screen.x / W(), 0.f, 1.f);
    const float c = std::clamp(screen.y / H(), 0.f, 1.f);
    engine::GameObject* hose = hoseInstance.get();
    if (!hose) return false;
    // Hides the hint while the player sprays. The limit of 49 lies just under the 51 points that
    // complete the stage.
    if (_progressValue <= 49 && tutorialController) tutorialController->PauseAnimations();
    // Spray and sound start together, only when the spray is not already playing, so a finger that
    // keeps moving does not restart the sound on each call.
    if (hoseParticleSystem && !hoseParticleSystem->isPlaying()) {
        hoseParticleSystem->Play();
        KelGameManager* gm = Manager();
        if (gm && gm->audioController) gm->audioController->PlaySFX(HoseSound);
        soundStarted = true;
    }
    const Vector3 from = minigameCamera ? minigameCamera->transform().position() : Vector3{0, 0, 0};
    const Vector2 move = HoseMove(a, c);
    // Only the goal is set here and MoveHose glides the hose toward it, while the rotation below
    // applies at once.
    desiredObjectPosition = from + hoseOffset + Vector3{move.x, move.y, 0};
    hose->transform().setEulerAngles(HoseAngles(a, c));
    timePast += KelGameManager::DeltaTime;
    // Lets out at most one droplet per call, and only after more than 0.1 seconds of spraying have
    // built up. The timer restarts from zero, so a long frame does not cause a burst.
    if (timePast > 0.1f) {
        timePast = 0.f;
        const Vector3 forward = hose->transform().forward();
        if (engine::GameObject* drop = Spawn(waterDropletPrefab, hose->transform().position() + forward * 0.3f)) {
            drop->transform().setRotation(engine::Quaternion::identity);
            auto* body = drop->getComponent<engine::Rigidbody>();
            if (body) body->addForce(forward * dropletForce, engine::ForceMode::Force);
            engine::Messenger::global().publish(WashDropletHitEvent{body});
        }
    }
    // True tells TouchMove that no movement loop is running and that it should return one to
    // start.
    return !running;
}

// Repeats the aiming of PrepForHoseMovement without spawning anything, so the offset, the ranges,
// the 0.3 lead and the force must stay the same in both. It assumes the hose has already reached
// its goal, and gives the landing point in screen pixels.
std::optional<Vector2> KelBandageMinigame::PredictLanding(Vector2 finger) const {
    if (!hoseInstance || !minigameCamera) return std::nullopt;
    const float a = std::clamp(finger.x / W(), 0.f, 1.f);
    const float c = std::clamp(finger.y / H(), 0.f, 1.f);
    const Vector2 move = HoseMove(a, c);
    const Vector3 hose = minigameCamera->transform().position() + hoseOffset + Vector3{move.x, move.y, 0};
    const Vector3 forward = engine::Quaternion::fromEuler(HoseAngles(a, c)) * Vector3{0, 0, 1};
    // The push of one fixed step on a droplet of mass 1.
    const Vector3 velocity = forward * (dropletForce * engine::Time::fixedDeltaTime());
    const auto hit = engine::predictTrajectory(hose + forward * 0.3f, velocity, 0.01f, 300);
    if (!hit) return std::nullopt;
    const Vector3 s = minigameCamera->worldToScreenPoint(hit->point);
    return Vector2{s.x, s.y};
}

// Works backwards from the wound to the finger position whose droplet lands nearest to it. There
// is no direct formula here, so it tries positions through PredictLanding and keeps the closest;
// on a tie the earlier one stays.
std::optional<Vector2> KelBandageMinigame::FingerForWound() const {
    const auto surface = WoundSurfacePoint();
    if (!surface || !hoseInstance || !minigameCamera) return std::nullopt;
    const Vector3 w = minigameCamera->worldToScreenPoint(*surface);
    const Vector2 wound{w.x, w.y};
    std::optional<Vector2> best;
    float bestD = 0.f;
    const auto tryFinger = [&](Vector2 finger) {
        const auto landing = PredictLanding(finger);
        if (!landing) return;
        const float d = (*landing - wound).sqrMagnitude();
        if (!best || d < bestD) best = finger, bestD = d;
    };
    // A coarse look over the whole screen, then finer looks around the best point, the step halved each
    // time down to a 192nd of the screen (each prediction follows a droplet's flight: a few hundred of
    // them, not a thousand).
    constexpr int Steps = 12;
    for (int i = 0; i <= Steps; ++i)
        for (int j = 0; j <= Steps; ++j)
            tryFinger({W() * static_cast<float>(i) / Steps, H() * static_cast<float>(j) / Steps});
    // The coarse grid tries 13 * 13 = 169 points, and the four rounds here add 24 each, 265 in
    // all. On a screen 1920 wide the step shrinks from 160 pixels to 80, 40, 20 and 10.
    for (int divisions = 2 * Steps; best && divisions <= 16 * Steps; divisions *= 2) {
        // Copied because best can change during the round, and the grid must stay around one
        // point.
        const Vector2 centre = *best;
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j)
                if (i != 0 || j != 0)
                    tryFinger({centre.x + W() / static_cast<float>(divisions) * static_cast<float>(i),
                               centre.y + H() / static_cast<float>(divisions) * static_cast<float>(j)});
    }
    return best;
}

// Adds one point when the contact lies close to the wound as seen on the screen. Depth plays no
// part in the comparison. The result tells whether the contact counted.
bool KelBandageMinigame::CheckForProgress(Vector3 contactPoint) {
    const auto surface = WoundSurfacePoint();
    if (!surface) return false;
    const Vector2 d = Viewport(*surface) - Viewport(contactPoint);
    if (d.sqrMagnitude() >= AreaSqrRadiusAroundWoundToTriggerProgress) return false;
    IncreaseProgress(1);
    return true;
}

void KelBandageMinigame::IncreaseProgress(std::uint8_t n) {
    // Added as an int, since a sum above 255 would wrap around in a byte and lose progress.
    const int sum = _progressValue + n;
    _progressValue = static_cast<std::uint8_t>(std::min(sum, 255));
    // A sum of 51 completes the stage and the bar jumps to its maximum: 49 + 1 = 50 only moves the
    // bar, while 50 + 1 = 51 fills it.
    if (sum >= 51) {
        _progressValue = maxProgressValue;
        ShowFinishedHint(tutorialController, minigameMenu);
        if (minigameMenu) {
            if (firstStageCompleted)
                minigameMenu->ShowFinishButton();
            else
                minigameMenu->ShowNextButton();
        }
    }
    if (minigameMenu) minigameMenu->UpdateProgressBar(_progressValue, maxProgressValue);
}

void KelBandageMinigame::StopWash02() {
    KelGameManager* gm = Manager();
    if (gm && gm->audioController && soundStarted) gm->audioController->StopSFX(HoseSound);
}

// Stops the spray and sound but keeps the hose and its movement loop, so the next touch goes on
// from the same place.
void KelBandageMinigame::PauseHose() {
    if (hoseParticleSystem && hoseInstance) hoseParticleSystem->Stop();
    // Only the rinse hose's own sound.
    StopWash02();
    if (_progressValue < maxProgressValue && tutorialController)
        tutorialController->PlayBandageTutorialAnimation(tutorialHandPosition.x, tutorialHandPosition.y, true);
}

void KelBandageMinigame::StopHose() {
    if (tutorialController) tutorialController->EndAnimations();
    StopWash02();
    // Clearing this flag lets the band-aid stage start its own loop, and raising the counter ends
    // MoveHose. The particle pointer is cleared below because it belongs to the destroyed hose.
    running = false;
    ++movement;
    velocity = {0, 0, 0};
    if (engine::GameObject* h = hoseInstance.get()) engine::Destroy(h);
    hoseInstance = nullptr;
    hoseParticleSystem = nullptr;
}

void KelBandageMinigame::SpawnBandAid(Vector3 position, Vector3 euler) {
    engine::GameObject* aid = Spawn(bandAidPrefab, position);
    if (!aid) return;
    aid->transform().setEulerAngles(euler);
    if (auto* b = aid->getComponent<KelBandageBandAid>()) {
        // The band-aid is told to forget this call when the minigame goes (see the destructor).
        b->SetUp([this] { OnBandAidLanded(); }, animal ? std::get<0>(animal->GetWoundStats()) : 0);
    }
    bandAidInstance = aid;
}

void KelBandageMinigame::NextStage() {
    _progressValue = 0;
    if (minigameMenu) minigameMenu->UpdateProgressBar(0, maxProgressValue);
    // From here on TouchMove sends touches to the band-aid, and a completed stage shows the finish
    // button instead of the next button.
    firstStageCompleted = true;
    StopHose();
    if (engine::Camera* camera = DetailCamera()) {
        const Vector3 at = camera->screenToWorldPoint({0.4f * W(), 0.6f * H(), -1.f});
        SpawnBandAid(at, engine::lookRotation(camera->transform().up()).toEuler());
        // The band-aid appears at a negative depth, left of centre and above the middle, and
        // glides 1.35 units along world z.
        desiredObjectPosition = at + Vector3{0, 0, 1.35f};
    }
    if (minigameMenu && minigameMenu->isActiveAndEnabled()) minigameMenu->startRoutine(MoveBandAid());
    if (tutorialController) tutorialController->PlayBandageTutorialAnimation(tutorialHandPosition.x, tutorialHandPosition.y, true);
}

bool KelBandageMinigame::PrepForBandAidMovement(Vector3 position, Vector3 rotation) {
    if (_progressValue < maxProgressValue && tutorialController) tutorialController->PauseAnimations();
    // Once the band-aid has started its approach, the finger no longer steers it.
    if (triggerBandAidApproach) return false;
    if (!bandAidInstance && !running) SpawnBandAid(position - Vector3{0, 0, 0.5f}, rotation);
    desiredObjectPosition = position;
    return !running;
}

// Like CheckForProgress, but for the band-aid's own position and with its own radius. MoveBandAid
// stops asking after the first true, so its point is added once.
bool KelBandageMinigame::CheckForLocation() {
    const auto surface = WoundSurfacePoint();
    engine::GameObject* aid = bandAidInstance.get();
    if (!surface || !aid) return false;
    const Vector2 d = Viewport(*surface) - Viewport(aid->transform().position());
    if (d.sqrMagnitude() >= AreaSqrRadiusAroundWoundToTriggerBandage) return false;
    IncreaseProgress(1);
    return true;
}

engine::Routine KelBandageMinigame::MoveBandAid() {
    BindRoutine();
    running = true;
    velocity = {0, 0, 0};
    // First phase: the band-aid follows the goal set by the finger until it comes close enough to
    // the wound on the screen.
    while (bandAidInstance && !triggerBandAidApproach) {
        engine::Transform& t = bandAidInstance->transform();
        t.setPosition(engine::smoothDamp(t.position(), desiredObjectPosition, velocity, hoseSmoothTime,
                                         engine::Time::deltaTime()));
        triggerBandAidApproach = CheckForLocation();
        co_await engine::nextFrame();
    }
    velocity = {0, 0, 0};
    KelAnimalModel* model = ModelOf(animal);
    const auto wound = model ? model->CurrentWoundLocation() : std::nullopt;
    if (engine::GameObject* aid = bandAidInstance.get(); aid && wound)
        desiredObjectPosition = *wound * 2.f - aid->transform().position();
    // Ends when the band-aid has landed and is gone, or when it is within 0.01 units of the goal.
    while (bandAidInstance &&
           (bandAidInstance->transform().position() - desiredObjectPosition).sqrMagnitude() > 0.0001f) {
        engine::Transform& t = bandAidInstance->transform();
        t.setPosition(engine::smoothDamp(t.position(), desiredObjectPosition, velocity, bandAidSmoothTime,
                                         engine::Time::deltaTime()));
        co_await engine::nextFrame();
    }
}

void KelBandageMinigame::OnBandAidLanded() {
    // Adding 51 completes the stage by itself, whatever the progress was before.
    IncreaseProgress(51);
    if (engine::GameObject* aid = bandAidInstance.get()) SpawnEffect(particleSystemPrefab, aid->transform().position());
}

void KelBandageMinigame::StopMinigame() {
    KelGameManager* gm = Manager();
    if (gm && gm->audioController && soundStarted) gm->audioController->StopSFXThreadSafe(HoseSound);
    // Takes back the mark set on the model by the constructor.
    if (KelAnimalModel* model = ModelOf(animal)) model->bandageInProgress = false;
    if (engine::GameObject* b = bandAidInstance.get()) engine::Destroy(b);
    bandAidInstance = nullptr;
    if (engine::GameObject* h = hoseInstance.get()) engine::Destroy(h);
    // The movement loops check these references on each pass, so emptying them also ends any loop
    // still running.
    hoseInstance = nullptr;
}

// Gives the animal its bandage without either stage being played, using the controller's decal in
// place of the one on a band-aid object.
void KelBandageMinigame::SkipMinigame() {
    StopHose();
    KelGameManager* gm = Manager();
    KelAnimalModel* model = ModelOf(animal);
    if (model && gm && gm->minigameController)
        model->DrawBandage(gm->minigameController->BandageDecal, animal ? std::get<0>(animal->GetWoundStats()) : 0);
}

// Returns a movement loop only when none is running; otherwise the running loop picks up the new
// goal and the returned routine is empty.
engine::Routine KelBandageMinigame::TouchMove(engine::Vector3 point, engine::Vector3 direction,
                                              engine::Vector2 screen) {
    if (!FirstStageCompleted()) {
        if (PrepForHoseMovement(point, direction, screen)) return MoveHose();
    } else if (PrepForBandAidMovement(point, direction)) {
        return MoveBandAid();
    }
    return {};
}

// The decal a bandaged wound is drawn with, when a model restores or loads its band-aid.
engine::PaintDecal* KelAnimalModel::BandageDecal() {
    // Gives null while there is no game manager or it has no minigame controller.
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->minigameController ? gm->minigameController->BandageDecal : nullptr;
}

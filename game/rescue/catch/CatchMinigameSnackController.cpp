/*
 * Runs a snack from purchase to verdict as a state machine stepped once per frame: None, Waiting,
 * Aiming, Flying, OnGround and back to None. Init fills the throws and hands the snacks to the
 * buttons; a purchase then creates the model and places it before the camera. Aim keeps
 * recomputing the start, end, height and duration of one parabola, and Fly later follows exactly
 * those stored values. Landing starts a delay, after which Judge either gives the snack to the pet
 * or destroys it. Throw counts and results reach other components through the global messenger,
 * and the pet's eaten event advances the stage.
 */
#include "game/rescue/catch/CatchMinigameSnackController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/smooth_damp.h"
#include "engine/physics/ballistics.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/core/time.h"
#include "game/core/It.h"
#include "game/core/KelAudioController.h"
#include "game/core/KelGameManager.h"
#include "game/rescue/catch/CatchMinigameAnimalEvents.h"
#include "game/rescue/catch/CatchMinigameAudioController.h"
#include "game/rescue/catch/CatchMinigameSnack.h"
#include "game/rescue/catch/CatchMinigameSnackButton.h"
#include "game/rescue/catch/CatchMinigameSnackEvents.h"
#include "game/rescue/catch/CatchMinigameTutorial.h"
#include "game/rescue/catch/CatchPointer.h"
#include "game/rescue/catch/KelThrowRegion.h"

using ItNamespace::It;

namespace {
float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
// One smoothing step toward a target at rate 10 per second.
float Step() { return Clamp01(KelGameManager::DeltaTime * 10.f); }
// A direction of almost zero length has no meaningful rotation, so the node keeps the one it has.
void LookAt(engine::GameObject* node, engine::Vector3 at) {
    if (!node) return;
    const engine::Vector3 d = at - node->transform().position();
    if (d.sqrMagnitude() > 1e-10f) node->transform().setRotation(engine::lookRotation(d));
}
// Gives nullptr while no game manager exists, so callers must test the result.
KelAudioController* Audio() {
    KelGameManager* gm = KelGameManager::instance.get();
    return gm ? gm->audioController : nullptr;
}
}  // namespace

CatchMinigameSnack* CatchMinigameSnackController::ThrownSnack() const { return thrownSnack.get(); }
void CatchMinigameSnackController::SetThrownSnack(CatchMinigameSnack* snack) { thrownSnack = snack; }

// Must run before the first purchase, since LeftThrows starts at 0 and a button refuses to sell
// without throws.
void CatchMinigameSnackController::Init() {
    LeftThrows = DefaultThrowsCount;
    if (catchMinigameTutorial) {
        const auto& buttons = catchMinigameTutorial->SnackButtonsArray();
        // Pairs snacks and buttons by index up to the shorter list; surplus buttons keep what they
        // had. The buttons hold pointers into snackSos, so that vector must not grow, shrink or be
        // reassigned while they are in use.
        for (std::size_t i = 0; i < snackSos.size() && i < buttons.size(); ++i) buttons[i]->SetSnack(&snackSos[i]);
    }
    ateSubscription = engine::Messenger::global().subscribe<CatchMinigameAnimalAteSnackEvent>(
        [this](const CatchMinigameAnimalAteSnackEvent&) { OnAteSnack(); });
    startRoutine(PublishPreparedAtEndOfFrame());
}

// Waiting for the end of the frame lets components that subscribe later in the same frame still
// receive the first snack list and throw count.
engine::Routine CatchMinigameSnackController::PublishPreparedAtEndOfFrame() {
    co_await engine::endOfFrame();
    engine::Messenger::global().publish(CatchMinigamePrepUIEvent{&snackSos});
    engine::Messenger::global().publish(CatchMinigameLeftThrowsChanged{LeftThrows, DefaultThrowsCount});
}

// The snack is remembered even when no throw is left, so a later call with a region index can
// still build it.
void CatchMinigameSnackController::PrepareSnackForThrow(const KelSnackSo& snack) {
    snackSo = snack;
    hasSnackSo = true;
    if (LeftThrows > 0) PrepareSnackForThrow(throwRegionIndex);
}

bool CatchMinigameSnackController::TryPrepareSnackForThrow(int regionIndex) {
    if (LeftThrows <= 0) return false;
    PrepareSnackForThrow(regionIndex);
    return true;
}

// Puts a snack in hand for the given stage. An index outside throwRegions, or a call before any
// snack was bought, leaves everything unchanged. An object already in hand is reused and reset
// rather than created again.
void CatchMinigameSnackController::PrepareSnackForThrow(int regionIndex) {
    if (regionIndex < 0 || regionIndex >= ThrowRegionsCount() || !hasSnackSo) return;
    if (!thrownSnack) thrownSnack = InstantiateSnack(snackSo);
    CatchMinigameSnack* snack = thrownSnack.get();
    if (!snack) return;
    // A multiple snack loses its main body when its parts fly apart, so a reused one needs a new
    // body here.
    if (!snack->Rigidbody()) snack->AddRigidbody();
    throwRegionIndex = regionIndex;
    snack->PartsExploded = false;
    // Without gravity and velocity the snack hangs at the hold point until it is grabbed. The drag
    // is cleared because Land raises it.
    if (engine::Rigidbody* body = snack->Rigidbody()) {
        body->setVelocity({0, 0, 0});
        body->setUseGravity(false);
        body->setIsKinematic(false);
        body->setDrag(0.f);
    }
    // The hold point is taken from the camera once, at the first snack. Later snacks use the same
    // point even if the camera has moved since.
    if (!savedPoints && camera) {
        cameraPoint = camera->transform().position();
        SnackSpawnPoint = GetSnackSpawnPoint();
        savedPoints = true;
    }
    snack->transform().setPosition(SnackSpawnPoint);
    snack->ResetRotation();
    snack->ResetParts();
    // Hides the visible points of every stage first, so that the point shown below is the only
    // target on display.
    for (KelThrowRegion* region : throwRegions)
        for (KelThrowPoint* p : region->GetThrowPoints())
            if (p && p->IsVisible()) p->SetVisible(false, true);
    throwPoint = throwRegions[static_cast<std::size_t>(throwRegionIndex)]->GetThrowPoint();
    if (throwPoint) throwPoint->SetVisible(true, true);
    SnackState = SnackStates::Waiting;
    // Waiting is what lets update accept a grab, so it is set once the snack and its target are in
    // place.
    lastSnackLandTime = 0.f;
}

// The event carries the new total beside the fixed grant size: with 1 throw left, adding 3
// publishes 4 and 3.
void CatchMinigameSnackController::AddThrows(int count) {
    LeftThrows += count;
    engine::Messenger::global().publish(CatchMinigameLeftThrowsChanged{LeftThrows, DefaultThrowsCount});
}

// Grants one more full set of throws and returns to None, where update does nothing until another
// snack is prepared.
void CatchMinigameSnackController::AddExtraThrows() {
    AddThrows(DefaultThrowsCount);
    SnackState = SnackStates::None;
}

void CatchMinigameSnackController::DecreaseLeftThrows() {
    --LeftThrows;
    engine::Messenger::global().publish(CatchMinigameLeftThrowsChanged{LeftThrows, DefaultThrowsCount});
}

// Half a unit ahead of the point under the screen centre and a tenth below it, both along the
// camera's own axes. Without a camera the result is the default vector.
engine::Vector3 CatchMinigameSnackController::GetSnackSpawnPoint() const {
    if (!camera) return {};
    const engine::Vector3 centre = camera->screenToWorldPoint(
        {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, 0.f});
    const engine::Transform& t = camera->transform();
    return centre + t.forward() * 0.5f - t.up() * 0.1f;
}

// Gives nullptr when the snack has no template, the template makes nothing, or the model lacks the
// snack component. The scale multiplies the model's own scale, so its proportions are kept.
CatchMinigameSnack* CatchMinigameSnackController::InstantiateSnack(const KelSnackSo& snack) {
    if (!snack.ModelTemplate) return nullptr;
    engine::GameObject* made = snack.ModelTemplate(&gameObject());
    if (!made) return nullptr;
    made->transform().setLocalScale(made->transform().localScale() * snack.ModelScale);
    auto* component = made->getComponent<CatchMinigameSnack>();
    if (component) component->Initialize();
    return component;
}

// Samples the same parabola function that Fly uses, so the preview and the flight share one path.
// With a resolution of 20 the parameter runs 0, 0.05, 0.1 up to 0.95.
void CatchMinigameSnackController::DrawParabola(CatchMinigameSnack& snack, engine::Vector3 start, engine::Vector3 end,
                                               float height, int resolution,
                                               const CatchTrajectoryLine::Gradient& gradient) {
    CatchTrajectoryLine* line = snack.TrajectoryLine();
    if (!line) return;
    line->SetEnabled(true);
    std::vector<engine::Vector3> points;
    for (int i = 0; i < resolution; ++i)
        points.push_back(engine::parabola(start, end, height, static_cast<float>(i) / static_cast<float>(resolution)));
    line->SetPoints(points, gradient);
}

bool CatchMinigameSnackController::CanPlayerBuyAnySnack() const {
    return std::any_of(snackSos.begin(), snackSos.end(), [](const KelSnackSo& s) {
        return static_cast<std::int64_t>(KelGameManager::Money) >= s.PriceMoney &&
               static_cast<std::int64_t>(KelGameManager::GoldCoins) >= s.PriceCoins;
    });
}

// The first pass looks at snacks priced in money alone; the second, run when the first finds none,
// admits those that also cost coins. With a money-only snack at 100, a mixed one at 40 and a
// balance of 70, the first pass settles on 100 and the result is 30.
int CatchMinigameSnackController::MissingMoney() const {
    const KelSnackSo* cheapest = nullptr;
    for (bool moneyOnly : {true, false}) {
        for (const KelSnackSo& s : snackSos)
            if ((!moneyOnly || !s.HasCoinPrice()) && s.HasMoneyPrice() && (!cheapest || s.PriceMoney < cheapest->PriceMoney))
                cheapest = &s;
        if (cheapest) break;
    }
    if (!cheapest) return 0;
    return static_cast<int>(static_cast<std::int64_t>(cheapest->PriceMoney) - static_cast<std::int64_t>(KelGameManager::Money));
}

void CatchMinigameSnackController::update() {
    CatchMinigameSnack* snack = thrownSnack.get();
    switch (SnackState) {
        case SnackStates::None:
            break;
        case SnackStates::Waiting:
            // Presses in the upper part of the screen don't grab: on a screen 1000 pixels high, y
            // must be below 600.
            if (snack && !snack->Grabbing && CatchPointer::Down() &&
                CatchPointer::Position().y < 0.6f * static_cast<float>(engine::Screen::height())) {
                Grab(CatchPointer::Position());
            } else if (snack && snack->Renderer()) {
                // After an aborted pull the model is still displaced from its node, so it glides
                // back to the node's origin while waiting.
                engine::Transform& t = snack->Renderer()->transform();
                t.setLocalPosition(t.localPosition() + (engine::Vector3{} - t.localPosition()) * Step());
            }
            break;
        case SnackStates::Aiming:
            // Release is tested before Aim, so in the frame the finger lifts the throw uses the
            // values of the last aiming frame.
            if (snack && snack->Grabbing && CatchPointer::Released())
                Release();
            else if (snack && snack->Grabbing)
                Aim(CatchPointer::Position());
            break;
        case SnackStates::Flying:
            Fly();
            break;
        case SnackStates::OnGround:
            Judge();
            break;
    }
}

// Clears what the previous throw left behind, so power and arc build up from zero with every grab.
// The touch position stored here is the origin from which Aim measures the pull.
void CatchMinigameSnackController::Grab(engine::Vector2 p) {
    CatchMinigameSnack* snack = thrownSnack.get();
    snack->Grabbing = true;
    if (SnackState != SnackStates::Waiting) return;
    throwStartPoint = throwEndPoint = {};
    throwHeight = ThrowPower = throwAnimationTime = 0.f;
    startTouchPosition = lastTouchPosition = p;
    snack->transform().setPosition(SnackSpawnPoint);
    snack->StopRotation();
    snack->StartRotate();
    SnackState = SnackStates::Aiming;
}

// Shifts the visible model with the pull while the snack's own node stays at the hold point. Power
// 0 brings the goal back to SnackSpawnPoint, which is how Aim relaxes the model when the pull is
// cancelled or too weak.
void CatchMinigameSnackController::EaseModel(float power, float dir) {
    CatchMinigameSnack* snack = thrownSnack.get();
    if (!snack || !snack->Pivot() || !snack->Renderer()) return;
    LookAt(snack->Pivot(), cameraPoint);
    const engine::Transform& pivot = snack->Pivot()->transform();
    const engine::Vector3 goal =
        SnackSpawnPoint + (pivot.forward() * 0.05f - pivot.up() * 0.1f + pivot.right() * (0.1f * dir)) * power;
    engine::Transform& model = snack->Renderer()->transform();
    model.setPosition(model.position() + (goal - model.position()) * Step());
}

void CatchMinigameSnackController::Aim(engine::Vector2 p) {
    if (SnackState != SnackStates::Aiming || !throwPoint) return;
    CatchMinigameSnack* snack = thrownSnack.get();
    lastTouchPosition = p;
    CatchTrajectoryLine* line = snack->TrajectoryLine();
    // A finger above its starting height cancels the pull. Clearing hasProperInputY makes Release
    // put the snack back in hand instead of throwing it, and the early return skips the aiming
    // event.
    if (p.y > startTouchPosition.y) {
        ThrowPower = 0.f;
        hasProperInputY = false;
        if (line) line->SetEnabled(false);
        snack->throwMultiplier = 0.f;
        EaseModel(0.f, 0.f);
        return;
    }
    hasProperInputY = true;
    // Turns the pivot toward the player, so its forward axis points from the target to the hand;
    // the offsets below depend on that.
    LookAt(throwPoint->Pivot(), SnackSpawnPoint);
    // The vector runs from the finger back to the start, so dragging left gives a positive dir.
    // Power grows with the squared length and is full at about 265 pixels. From (500, 400) to
    // (400, 200), d is (100, 200), s is 50000, dir about 0.45 and the target power about 0.71.
    const engine::Vector2 d = startTouchPosition - p;
    const float s = d.x * d.x + d.y * d.y;
    // The length test avoids a division by zero when the finger hasn't moved.
    const float dir = std::sqrt(s) > 0.00001f ? d.x / std::sqrt(s) : 0.f;
    const float target = Clamp01(It::Map(s, 0.f, 70000.f, 0.f, 1.f));
    ThrowPower += (target - ThrowPower) * Step();
    // The sign of dir picks which side's offset scales the sideways shift. With the default
    // offsets, depth goes from -1 at no power to 1 at full power; since forward faces the player,
    // a weak throw falls a unit short of the target and a full one goes a unit past it.
    const float side = dir * (dir < 0 ? throwSnackLeftOffset : throwSnackRightOffset);
    const float depth = It::Map(ThrowPower, 0.f, 1.f, -throwSnackBackOffset, throwSnackForward);
    const engine::Transform& pivot = throwPoint->Pivot() ? throwPoint->Pivot()->transform() : throwPoint->transform();
    engine::Vector3 aim = throwPoint->transform().position() - pivot.right() * side - pivot.forward() * depth;
    // Keeps the end point at the target's height, whatever the tilt of the pivot's axes.
    aim.y = throwPoint->transform().position().y;
    throwStartPoint = SnackSpawnPoint;
    throwEndPoint = throwEndPoint + (aim - throwEndPoint) * Step();
    // A harder pull gives a higher arc and a longer flight: by default the height goes from 0.1 to
    // 2 and the duration from 0.5 to 1.75 seconds.
    throwHeight = It::Map(ThrowPower, 0.f, 1.f, parabolaDrawMinMaxHeight.x, parabolaDrawMinMaxHeight.y);
    throwAnimationTime = It::Map(ThrowPower, 0.f, 1.f, parabolaFlyAnimationMinMax.x, parabolaFlyAnimationMinMax.y);
    if (ThrowPower > MinThrowPower) {
        EaseModel(ThrowPower, dir);
        snack->throwMultiplier = ThrowPower;
        // The other gradient marks the last stage, when no further throw region follows.
        DrawParabola(*snack, throwStartPoint, throwEndPoint, throwHeight, 20,
                     HasNextThrowRegion() ? defaultParabolaGradient : lastThrowParabolaGradient);
    } else {
        snack->throwMultiplier = 0.f;
        EaseModel(0.f, 0.f);
        if (line) line->SetEnabled(false);
    }
    static const CatchMinigameSnackAiming aiming{};
    engine::Messenger::global().publish(aiming);
}

// Ends the grab in every state, but throws only from Aiming, with enough power and the finger not
// above its start. Any other release from Aiming returns the snack to Waiting at no cost.
void CatchMinigameSnackController::Release() {
    CatchMinigameSnack* snack = thrownSnack.get();
    snack->Grabbing = false;
    if (SnackState == SnackStates::None || SnackState == SnackStates::Flying || SnackState == SnackStates::OnGround)
        return;
    if (SnackState == SnackStates::Aiming && ThrowPower >= MinThrowPower && hasProperInputY) {
        // The throw is spent at the moment of release, whether or not the snack reaches the pet.
        DecreaseLeftThrows();
        SnackState = SnackStates::Flying;
        if (CatchTrajectoryLine* line = snack->TrajectoryLine()) line->SetEnabled(false);
        throwAnimationCounter = 0.f;
        lastSnackLandTime = 0.f;
        snack->AddRotationOnThrow(ThrowPower);
        snack->ResetRendererPosition();
        snack->SetMainTrailEmitting(true);
        if (KelAudioController* audio = Audio(); audio && catchMinigameAudioController)
            audio->PlaySFX(catchMinigameAudioController->ThrowSnackSoundSo);
        return;
    }
    SnackState = SnackStates::Waiting;
    snack->StopRotate();
}

// Ends the flight at the given position and starts the delay before judging. Fly calls it both
// when the snack comes close to its end point and when the flight time runs out.
void CatchMinigameSnackController::Land(engine::Vector3 at) {
    CatchMinigameSnack* snack = thrownSnack.get();
    snack->transform().setPosition(at);
    snack->StopRotation();
    if (!snack->IsMultiple())
        if (engine::Rigidbody* body = snack->Rigidbody()) {
            body->setUseGravity(true);
            // The ground here has no friction: the drag lets the snack roll on a little and stop.
            body->setDrag(20.f);
            // Carries the flight's final motion over into the roll. The last tenth of the arc
            // times 10 is its displacement per whole parameter, so a final step of 0.3 units
            // becomes a speed of 3.
            body->setVelocity((engine::parabola(throwStartPoint, throwEndPoint, throwHeight, 1.f) -
                               engine::parabola(throwStartPoint, throwEndPoint, throwHeight, 0.9f)) * 10.f);
        }
    lastSnackLandTime = engine::Time::time();
    SnackState = SnackStates::OnGround;
}

void CatchMinigameSnackController::Fly() {
    CatchMinigameSnack* snack = thrownSnack.get();
    if (!snack) {
        SnackState = SnackStates::None;
        return;
    }
    // Guards the division below: a flight without a duration takes the shortest configured one.
    const float length = throwAnimationTime > 0.f ? throwAnimationTime : parabolaFlyAnimationMinMax.x;
    const float advanced = throwAnimationCounter + KelGameManager::DeltaTime;
    // A flight that ran its whole time without coming near its end lands at its end instead of
    // starting over from the hand with the throw already used.
    if (advanced >= length) {
        if (snack->IsMultiple() && !snack->PartsExploded) snack->PartsExploded = true;
        Land(engine::parabola(throwStartPoint, throwEndPoint, throwHeight, 1.f));
        return;
    }
    throwAnimationCounter = advanced;
    const float fraction = throwAnimationCounter / length;
    // The curve reshapes the pace along the arc, not the arc itself. Without one, a flight of 1
    // second is at t = 0.5 after half a second.
    const float t = throwAnimationCurve ? throwAnimationCurve(fraction) : fraction;
    const engine::Vector3 at = engine::parabola(throwStartPoint, throwEndPoint, throwHeight, t);
    snack->transform().setPosition(at);
    // PartsExploded makes this burst happen once per throw. The main body is removed before the
    // parts get theirs, and those must exist before gravity and force are applied to them.
    if (snack->IsMultiple() && t > whenMultipleSnackShouldExplodeParts && !snack->PartsExploded) {
        snack->PartsExploded = true;
        snack->RemoveRigidbody();
        snack->AddRigidbodiesToParts();
        snack->SetUseGravityRigidbodies(true);
        snack->AddRandomForceToParts(multipleSnackExplodeForce);
        snack->SetMainTrailEmitting(false);
        snack->SetPartsTrailsEmitting(true);
    }
    // The distance is squared, so the snack lands once it is within about 0.55 units of the end
    // point.
    if ((at - throwEndPoint).sqrMagnitude() < 0.3f) Land(at);
}

// Stays in OnGround for 1.5 seconds after landing, which gives a rolling snack or scattered parts
// time to settle before the radius is checked.
void CatchMinigameSnackController::Judge() {
    if (engine::Time::time() - lastSnackLandTime <= 1.5f) return;
    CatchMinigameSnack* snack = thrownSnack.get();
    if (!snack) {
        SnackState = SnackStates::None;
        return;
    }
    if (engine::Rigidbody* body = snack->Rigidbody()) body->setVelocity({0, 0, 0});
    // The state is cleared before the event is published, so a state set by a subscriber isn't
    // overwritten here.
    SnackState = SnackStates::None;
    if (throwPoint && throwPoint->IsVisible()) throwPoint->SetVisible(false, true);
    engine::GameObject* target = nullptr;
    if (throwPoint && throwPoint->IsSnackInRadius(*snack, target)) {
        // The snack on the ground is the pet's now; the next purchase makes a new one.
        thrownSnack = nullptr;
        engine::Messenger::global().publish(CatchMinigameSnackGoodThrownEvent{snack, target});
    } else {
        thrownSnack = nullptr;
        engine::Destroy(&snack->gameObject());
    }
}

// Opens the next stage for the next purchase. On the last stage the index stays where it is, which
// keeps it valid for throwRegions.
void CatchMinigameSnackController::OnAteSnack() {
    if (throwRegionIndex + 1 < ThrowRegionsCount()) {
        ++throwRegionIndex;
        SnackState = SnackStates::None;
    }
}

void CatchMinigameSnackController::onDestroy() {
    ateSubscription.reset();
    // Destroys just a snack this controller still holds. One handed over to the pet has already
    // been released by Judge.
    if (CatchMinigameSnack* snack = thrownSnack.get()) engine::Destroy(&snack->gameObject());
}

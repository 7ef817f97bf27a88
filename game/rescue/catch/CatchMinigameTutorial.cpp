/*
 * Guides an idle player with a moving hand and a stroke hint attached to the pet. Messenger events
 * supply the pet, start the guide and reset the idle clock whenever the player aims or strokes.
 * Each frame, update reads the pet's state and the snack's state and chooses one hint: pick a
 * snack, pull it down, or stroke the pet. The hand's motion is computed directly from the clock,
 * while the stroke hint appears and vanishes through scale tweens.
 */
#include "game/rescue/catch/CatchMinigameTutorial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/smooth_damp.h"
#include "engine/core/time.h"
#include "engine/scene/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui_graphics.h"
#include "engine/ui/rect_transform.h"
#include "game/rescue/catch/CatchMinigameAnimal.h"
#include "game/rescue/catch/CatchMinigameAnimalEvents.h"
#include "game/rescue/catch/CatchMinigameSnack.h"
#include "game/rescue/catch/CatchMinigameSnackButton.h"
#include "game/rescue/catch/CatchMinigameSnackController.h"
#include "game/rescue/catch/CatchMinigameSnackEvents.h"

using AnimalState = CatchMinigameAnimal::CatchAnimalState;
using SnackState = CatchMinigameSnackController::SnackStates;

namespace {
// Hints are timed by real time since startup, not by the frame delta that drives the snack's
// flight.
double Now() { return static_cast<double>(engine::Time::realtimeSinceStartup()); }
}  // namespace

// Searches the container once and then serves the cached list, so buttons added later aren't
// picked up. While the container is unset the list is empty and the next call tries again. The
// order matters, because the snack controller assigns snacks by index.
const std::vector<CatchMinigameSnackButton*>& CatchMinigameTutorial::SnackButtonsArray() {
    if (!buttonsFound && snackButtonsContainer) {
        snackButtons = snackButtonsContainer->getComponentsInChildren<CatchMinigameSnackButton>(true);
        buttonsFound = true;
    }
    return snackButtons;
}

void CatchMinigameTutorial::start() {
    if (TutorialHand) TutorialHand->setActive(false);
    auto& bus = engine::Messenger::global();
    // The guide stays off until the scene reports itself prepared; update returns early until
    // GetReady has run.
    prepared = bus.subscribe<CatchMinigamePrepUIEvent>([this](const CatchMinigamePrepUIEvent&) { startRoutine(GetReady()); });
    petting = bus.subscribe<CatchMinigameAnimalPettingEvent>(
        [this](const CatchMinigameAnimalPettingEvent&) { lastInputTime = Now(); });
    aiming = bus.subscribe<CatchMinigameSnackAiming>([this](const CatchMinigameSnackAiming&) { lastInputTime = Now(); });
    spawned = bus.subscribe<CatchMinigameAnimalSpawnedEvent>([this](const CatchMinigameAnimalSpawnedEvent& e) {
        animal = e.Animal;
        if (strokeWorldUI && animal) {
            // The hint becomes a child of the pet so that it moves along with it, and starts
            // hidden at scale zero.
            strokeWorldUI->setParent(&animal->gameObject(), false);
            strokeWorldUI->transform().setLocalPosition({0, 0.4f, 0});
            HideStrokeWorldUI(true);
        }
    });
}

void CatchMinigameTutorial::onDestroy() {
    prepared.reset();
    petting.reset();
    aiming.reset();
    spawned.reset();
}

// Starts the idle clock together with the guide, so time spent loading doesn't count as hesitation
// and trigger a hint at once.
engine::Routine CatchMinigameTutorial::GetReady() {
    co_await engine::endOfFrame();
    lastInputTime = Now();
    ready = true;
}

void CatchMinigameTutorial::ShowStrokeWorldUI(bool instant) {
    if (!strokeWorldUI) return;
    strokeWorldUIActive = true;
    // Places the hint before it grows, so it doesn't appear for a frame where it was last drawn.
    UpdateStrokeWorldUI();
    if (instant) {
        strokeWorldUI->transform().setLocalScale({1, 1, 1});
        return;
    }
    // Stops a shrink still under way, which would otherwise pull the scale against this one.
    engine::Tweens::kill(strokeWorldUI);
    engine::Tweens::scale(*strokeWorldUI, 1.f, 0.3f).setEase(engine::Ease::OutBack).setTarget(strokeWorldUI);
}

void CatchMinigameTutorial::HideStrokeWorldUI(bool instant) {
    if (!strokeWorldUI) return;
    strokeWorldUIActive = false;
    if (instant) {
        strokeWorldUI->transform().setLocalScale({0, 0, 0});
        return;
    }
    engine::Tweens::kill(strokeWorldUI);
    engine::Tweens::scale(*strokeWorldUI, 0.f, 0.3f).setTarget(strokeWorldUI);
}

// Draws the hint's first child a tenth of the way from the pet toward the camera and turns it
// along that line. With the camera 5 units away it sits 0.5 units in front of its anchor.
void CatchMinigameTutorial::UpdateStrokeWorldUI() {
    if (!strokeWorldUI || !camera || strokeWorldUI->childCount() == 0) return;
    engine::GameObject* drawn = strokeWorldUI->child(0);
    const engine::Vector3 from = strokeWorldUI->transform().position();
    const engine::Vector3 to = camera->transform().position();
    drawn->transform().setPosition(from + (to - from) * 0.1f);
    drawn->transform().setRotation(engine::lookRotation(to - drawn->transform().position()));
}

engine::Vector2 CatchMinigameTutorial::ScreenOf(engine::Vector3 world) const {
    if (!camera) return {};
    const engine::Vector3 s = camera->worldToScreenPoint(world);
    return {s.x, s.y};
}

void CatchMinigameTutorial::PlaceHand(engine::Vector2 screen) {
    if (auto* rect = TutorialHand ? TutorialHand->getComponent<engine::RectTransform>() : nullptr)
        rect->setAnchoredPosition(rect->screenToCanvasPoint(screen));
}

// Resets scale and tilt, since the shop hint leaves the hand pulsing and turned the other way.
// Callers must make sure TutorialHand is set; update checks it first.
void CatchMinigameTutorial::ShowHand() {
    TutorialHand->setActive(true);
    TutorialHand->transform().setLocalScale({1, 1, 1});
    TutorialHand->transform().setLocalEulerAngles({0, 0, 20});
}

void CatchMinigameTutorial::HandOff() {
    if (TutorialHand) TutorialHand->setActive(false);
}

void CatchMinigameTutorial::update() {
    if (!ready || !animal || !TutorialHand || !snackController) return;
    const double now = Now();
    const float t = static_cast<float>(now);
    const double idle = now - lastInputTime;
    switch (animal->State) {
        case AnimalState::Hiding:
        case AnimalState::WaitingForNextSnack: {
            const auto& buttons = SnackButtonsArray();
            // Two buttons are needed because the hand alternates between the first two.
            if (snackController->SnackState == SnackState::None && idle > 2.0 && buttons.size() >= 2) {
                TutorialHand->setActive(true);
                // A six-second cycle with three seconds per button. After 6 idle seconds k is 4
                // and the hand is on the second button; after 9 seconds k is 1 and it is back on
                // the first.
                const double k = std::fmod(idle - 2.0, 6.0);
                const CatchMinigameSnackButton* b = buttons[k < 3.0 ? 0 : 1];
                const engine::GameObject* picture = b->SnackImage ? &b->SnackImage->gameObject() : &b->gameObject();
                if (auto* r = picture->getComponent<engine::RectTransform>()) PlaceHand(r->screenCenter());
                TutorialHand->transform().setLocalEulerAngles({0, 0, 220});
                // The sine is brought into the range 0 to 1, so the hand pulses between 0.8 and
                // 1.2 of its size.
                const float s = 0.8f + 0.4f * std::clamp(std::sin(2.f * t) * 0.5f + 0.5f, 0.f, 1.f);
                TutorialHand->transform().setLocalScale({s, s, s});
            } else if (snackController->SnackState == SnackState::Waiting && idle > 1.0 && snackController->ThrownSnack()) {
                ShowHand();
                const engine::Vector2 s = ScreenOf(snackController->ThrownSnack()->transform().position());
                // The fraction of the current second drives a repeated downward stroke: the hand
                // starts 25 pixels below the snack, slides to nearly 212.5 below it, then jumps
                // back. This shows the pull that Aim turns into power.
                const float c = std::clamp(t - std::floor(t), 0.f, 1.f) * 0.75f;
                PlaceHand({s.x, s.y - (25.f + 250.f * c)});
            } else {
                HandOff();
            }
            break;
        }
        case AnimalState::EatingSnack: {
            // Repeated every frame because both the pet and the camera may move while the hint is
            // visible.
            if (strokeWorldUIActive) UpdateStrokeWorldUI();
            if (animal->CanBePetting() && idle > 1.0) {
                ShowHand();
                const engine::Transform& body = animal->Node();
                const engine::Vector2 p1 = ScreenOf(body.position() + body.up() * 0.3f + body.forward() * 0.2f);
                const engine::Vector2 p2 = ScreenOf(body.position() + body.up() * 0.3f - body.forward() * 0.4f);
                // A triangle wave of two seconds: t mod 2 of 0, 0.5, 1 and 1.5 gives 0, 0.5, 1 and
                // 0.5, so the hand strokes from one end of the body to the other and back.
                const float w = 1.f - std::fabs(std::fmod(t, 2.f) - 1.f);
                PlaceHand(p1 + (p2 - p1) * w);
                if (!strokeWorldUIActive) ShowStrokeWorldUI(false);
            } else {
                HandOff();
                if (strokeWorldUIActive) HideStrokeWorldUI(false);
            }
            break;
        }
        default:
            HandOff();
            // Other pet states keep restarting the idle clock, so the next hint waits its full
            // delay once the player can act again.
            lastInputTime = now;
            if (strokeWorldUIActive) HideStrokeWorldUI(false);
            break;
    }
}

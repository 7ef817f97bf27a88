/*
 * Drives a hint hand by switching boolean parameters of its animator. The Play methods make the
 * hand if needed, raise a flag for their hint, place the hand and end in TurnOn, which starts the
 * wait before the parameter is set. The flags record which hint was asked for, while currentDelay
 * tells whether a parameter is still to come. SetBool is the single way to the animator and
 * creates the hand when there is none, so the order of steps matters when the hand is removed.
 */
#include "game/care/KelTutorialAnimationController.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_graphics.h"
#include "game/care/KelHintHandAnimator.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

GameObject* KelTutorialAnimationController::BuildDefaultHand(GameObject* parent) {
    GameObject* hand = GameObject::create("HintHand", parent);
    auto* rect = hand->addComponent<engine::RectTransform>();
    rect->setSizeDelta({160, 160});
    auto* image = hand->addComponent<engine::Image>();
    image->setSpriteName("HintHand");
    // The hand lies over the things it points at, so it must not catch the touches meant for them.
    image->setRaycastTarget(false);
    hand->addComponent<KelHintHandAnimator>();
    return hand;
}

// ---- hints ----

void KelTutorialAnimationController::PlayPetTutorialAnimation(bool delay) {
    // ShowHand has to come before the placing, which does nothing while there is no hand rect.
    // This hint has no early return, so a repeated call starts the wait again.
    ShowHand();
    DisableActiveAnimation();
    PetExamineAnimationPlaying = true;
    PlaceAtCentre();
    TurnOn(PetAndExamineParameter, delay, true);
}

void KelTutorialAnimationController::PlayWalkTutorialAnimation(bool delay) {
    if (WalkAnimationPlaying) return;
    ShowHand();
    DisableActiveAnimation();
    WalkAnimationPlaying = true;
    PlaceAtCentre();
    // The taps run beside the hint's own delay, and a second run is not started while one is
    // going. PauseAnimations does not stop them; EndAnimations does.
    if (!WalkTapTapTapCoroutine.running() && gameObject().activeInHierarchy())
        WalkTapTapTapCoroutine = startRoutine(WalkTapTapTap());
    TurnOn(WalkParameter, delay, true);
}

void KelTutorialAnimationController::PlayBallTutorialAnimation(bool delay) {
    if (BallAnimationPlaying) return;
    ShowHand();
    DisableActiveAnimation();
    BallAnimationPlaying = true;
    PlaceAtCentre();
    TurnOn(BallParameter, delay, true);
}

void KelTutorialAnimationController::PlayWashTutorialAnimation(bool delay) {
    // Tests the pending wait of any hint, not the wash flag: a call during the wait is dropped,
    // while a later one starts the hint anew.
    if (DelayPending()) return;
    ShowHand();
    DisableActiveAnimation();
    WashAnimationPlaying = true;
    PlaceAtCentre();
    TurnOn(WashParameter, delay, true);
}

void KelTutorialAnimationController::PlayCleanTutorialAnimation(bool delay) {
    if (CleanAnimationPlaying) return;
    ShowHand();
    DisableActiveAnimation();
    CleanAnimationPlaying = true;
    PlaceAtCentre();
    TurnOn(CleanParameter, delay, true);
}

void KelTutorialAnimationController::PlayBandageTutorialAnimation(float screenX, float screenY, bool delay) {
    ShowHand();
    // Placed before the flag test, so a repeated call moves the hand without restarting the wait.
    PlaceAtScreenPoint({screenX, screenY});
    if (BandageAnimationPlaying) return;
    DisableActiveAnimation();
    BandageAnimationPlaying = true;
    TurnOn(BandageParameter, delay, true);
}

void KelTutorialAnimationController::PlayMinigameFinishedTutorialAnimation(Vector3 worldPosition) {
    if (FinishedAnimationPlaying) return;
    ShowHand();
    DisableActiveAnimation();
    FinishedAnimationPlaying = true;
    PlaceAtScreenPoint({worldPosition.x, worldPosition.y});
    // Set after the anchored position, so the world position decides where the hand ends up.
    if (GameObject* hand = tutorialHandInstance.get()) hand->transform().setPosition(worldPosition);
    TurnOn(FinishedParameter, true, false);
}

// With delay the parameter is set after 2 seconds; with neither delay nor a false setAtOnce it is
// set now and again after 2 seconds. While the object is inactive no wait is started.
void KelTutorialAnimationController::TurnOn(const char* parameter, bool delay, bool setAtOnce) {
    if (!delay && setAtOnce) SetBool(parameter, true);
    if (gameObject().activeInHierarchy()) currentDelay = startRoutine(DelayedParameter(parameter));
}

// The parameter is taken by value so that the coroutine keeps its own string; a reference to a
// temporary would dangle after the first co_await.
engine::Routine KelTutorialAnimationController::DelayedParameter(std::string parameter) {
    co_await engine::waitSeconds(tutorialDelay);
    // Emptied first, so that from here on DelayPending is false and DisableActiveAnimation clears
    // the hint instead of stopping a wait.
    currentDelay = {};
    SetBool(parameter, true);
}

// ---- switching off ----

void KelTutorialAnimationController::PauseAnimations() { DisableActiveAnimation(); }

void KelTutorialAnimationController::EndAnimations() {
    // Must run before the hand is destroyed: clearing a hint goes through SetBool, which would
    // otherwise make a new hand.
    DisableActiveAnimation();
    if (WalkTapTapTapCoroutine.running()) stopRoutine(WalkTapTapTapCoroutine);
    WalkTapTapTapCoroutine = {};
    if (GameObject* hand = tutorialHandInstance.get()) engine::Destroy(hand);
    // With the references empty, the next ShowHand builds a fresh hand.
    tutorialHandInstance.reset();
    tutorialHandAnimator.reset();
    tutorialHandRectTransform.reset();
}

void KelTutorialAnimationController::DisableActiveAnimation() {
    if (currentDelay.running()) {
        stopRoutine(currentDelay);
        currentDelay = {};
        return;
    }
    if (PetExamineAnimationPlaying) {
        ClearHint(PetExamineAnimationPlaying, PetAndExamineParameter);
        return;
    }
    if (WalkAnimationPlaying) ClearHint(WalkAnimationPlaying, WalkParameter);
    if (BallAnimationPlaying) ClearHint(BallAnimationPlaying, BallParameter);
    if (WashAnimationPlaying) ClearHint(WashAnimationPlaying, WashParameter);
    if (CleanAnimationPlaying) ClearHint(CleanAnimationPlaying, CleanParameter);
    if (FinishedAnimationPlaying) {
        ClearHint(FinishedAnimationPlaying, FinishedParameter);
        return;
    }
    if (BandageAnimationPlaying) ClearHint(BandageAnimationPlaying, BandageParameter);
}

void KelTutorialAnimationController::ClearHint(bool& flag, const char* parameter) {
    flag = false;
    SetBool(parameter, false);
}

// ---- the hand ----

void KelTutorialAnimationController::ShowHand() {
    GameObject* hand = tutorialHandInstance.get();
    if (!hand) {
        KelGameManager* gm = KelGameManager::instance.get();
        KelUIController* ui = gm ? gm->uiController : nullptr;
        // The UI controller's prefab is preferred; the plain hand is used when there is no
        // manager, controller or prefab, or when the prefab returns null.
        hand = ui && ui->TutorialHandPrefab ? ui->TutorialHandPrefab(&gameObject()) : nullptr;
        if (!hand) hand = BuildDefaultHand(&gameObject());
        if (hand->parent() != &gameObject()) hand->setParent(&gameObject(), false);
        KelHintHandAnimator* animator = hand->getComponentInChildren<KelHintHandAnimator>(true);
        // A prefab without an animator gets one, since SetBool has nothing to switch otherwise.
        if (!animator) animator = hand->addComponent<KelHintHandAnimator>();
        tutorialHandInstance = hand;
        tutorialHandAnimator = animator;
        tutorialHandRectTransform = hand->getComponent<engine::RectTransform>();
    }
    hand->setActive(true);
}

void KelTutorialAnimationController::SetBool(const std::string& parameter, bool value) {
    ShowHand();
    if (KelHintHandAnimator* animator = tutorialHandAnimator.get()) animator->SetBool(parameter, value);
}

void KelTutorialAnimationController::PlaceAtCentre() {
    if (engine::RectTransform* rect = tutorialHandRectTransform.get()) rect->setAnchoredPosition({0, 0});
}

void KelTutorialAnimationController::PlaceAtScreenPoint(Vector2 screenPoint) {
    engine::RectTransform* rect = tutorialHandRectTransform.get();
    if (!rect) return;
    GameObject* parent = rect->gameObject().parent();
    auto* parentRect = parent ? parent->getComponent<engine::RectTransform>() : nullptr;
    // Anchored positions are relative to the parent, so the pixels are converted to its space;
    // without a parent rect they are used as they are.
    rect->setAnchoredPosition(parentRect ? parentRect->screenToLocalPoint(screenPoint) : screenPoint);
}

engine::Camera* KelTutorialAnimationController::HintCamera() const {
    if (engine::alive(UICamera)) return UICamera;
    KelGameManager* gm = KelGameManager::instance.get();
    return gm && gm->cameraController ? gm->cameraController->GetUICamera() : nullptr;
}

// Moves the hand to five random spots on a circle round the screen centre, 0.3 seconds apart, so
// the run takes about 1.5 seconds of real time.
engine::Routine KelTutorialAnimationController::WalkTapTapTap() {
    engine::Random& random = engine::Random::global();
    for (int i = 0; i < WalkTaps; ++i) {
        co_await engine::waitRealSeconds(WalkTapInterval);
        Vector2 p;
        // Draws again until the point lies in the unit circle, which makes all directions equally
        // likely. (0.9, 0.9) has a squared length of 1.62 and is rejected; keeping such corners
        // would favour the diagonals.
        do {
            p = {random.range(-1.f, 1.f), random.range(-1.f, 1.f)};
        } while (p.sqrMagnitude() > 1.f);
        // A point almost at the centre has no usable direction, so the hand goes to the centre
        // instead of dividing by a length near zero.
        const Vector2 d = p.magnitude() < 0.00001f ? Vector2::zero : p.normalized();
        // Viewport coordinates run from 0 to 1: direction (1, 0) gives (0.75, 0.5), which is x =
        // 750 on a screen 1000 pixels wide.
        const Vector2 viewport = Vector2{0.5f, 0.5f} + d * WalkTapRadius;
        engine::Camera* camera = HintCamera();
        const Vector2 screen = camera ? Vector2{viewport.x * camera->pixelWidth(), viewport.y * camera->pixelHeight()}
                                      : Vector2{viewport.x * engine::Screen::width(), viewport.y * engine::Screen::height()};
        PlaceAtScreenPoint(screen);
        if (GameObject* hand = tutorialHandInstance.get())
            hand->transform().setPosition(camera ? camera->viewportPointToRay(viewport).getPoint(1.f)
                                                 : Vector3{screen.x, screen.y, 0.f});
    }
    WalkTapTapTapCoroutine = {};
}

/*
 * Turns the touch or mouse state of each frame into a press phase and passes it to the minigame
 * controller in the form the active minigame expects. ProcessInput first picks the camera, then
 * updates InputPosition and Phase, and only then acts: a press counts for walking, a held press
 * goes through RouteActive, and a release stops the current action. RouteActive and
 * StopCurrentAction rely on the checks ProcessInput has made before calling them.
 */
#include "game/care/KelInputController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/event_system.h"
#include "game/care/KelMinigameController.h"
#include "game/core/KelCameraController.h"
#include "game/core/KelGameManager.h"
#include "game/ui/KelUIController.h"
#include "game/ui/UIScreen.h"

namespace {

KelGameManager* Manager() { return KelGameManager::instance.get(); }

// Brings an angle into one positive turn. fmod keeps the sign of its input, so -30 stays -30 and
// needs the extra 360 to become 330; 750 becomes 30.
float Positive(float degrees) {
    float d = std::fmod(degrees, 360.f);
    return d < 0.f ? d + 360.f : d;
}

}  // namespace

// Gives pitch and yaw in degrees for a direction. Looking up is a negative pitch, so (0, 1, 0)
// gives -90, wrapped to 270, with yaw 0; (1, 0, 0) gives pitch 0 and yaw 90. The clamp keeps
// rounding from pushing asin out of its range, which would yield NaN.
engine::Vector3 KelInputController::LookAngles(engine::Vector3 direction) {
    const engine::Vector3 d = direction.normalized();
    constexpr float toDegrees = 57.29577951308232f;
    const float pitch = -std::asin(std::clamp(d.y, -1.f, 1.f)) * toDegrees;
    const float yaw = (d.x == 0.f && d.z == 0.f) ? 0.f : std::atan2(d.x, d.z) * toDegrees;
    return {Positive(pitch), Positive(yaw), 0.f};
}

void KelInputController::update() { ProcessInput(); }

void KelInputController::ChooseRaycastCamera() {
    KelGameManager* gm = Manager();
    KelCameraController* cameras = gm ? gm->cameraController : nullptr;
    // The fallback value never selects the shelter camera, since the test below asks for the UI
    // controller again. The shelter and photo screens win over an active minigame.
    const UIScreen screen = gm && gm->uiController ? gm->uiController->ActiveScreen() : UIScreen::ShelterMenu;
    if (gm && gm->uiController && (screen == UIScreen::ShelterMenu || screen == UIScreen::PhotoMode))
        raycastCamera = cameras ? cameras->GetShelter3DCamera() : nullptr;
    else if (ActiveMinigame == MinigameType::Null)
        raycastCamera = nullptr;
    else
        raycastCamera = cameras ? cameras->GetAnimalDetailCamera() : nullptr;
}

void KelInputController::ProcessInput() {
    ChooseRaycastCamera();

    bool pressed = false;
    if (engine::Input::touchCount() > 0) {
        InputPosition = engine::Input::getTouch(0).position;
        pressed = true;
    } else {
        InputPosition = engine::Input::mousePosition();
        pressed = engine::Input::getMouseButton(0);
    }

    // Began and Ended last one frame each. Held for three frames and then released, a press runs
    // Began, Active, Active, Ended, None; a press seen in one frame only goes from Began straight
    // to Ended.
    if (Phase == InputPhase::None || Phase == InputPhase::Ended)
        Phase = pressed ? InputPhase::Began : InputPhase::None;
    else
        Phase = pressed ? InputPhase::Active : InputPhase::Ended;

    KelGameManager* gm = Manager();
    KelMinigameController* minigames = gm ? gm->minigameController : nullptr;
    // Leaves only after Phase is updated, so the phase keeps following the press while no minigame
    // is active.
    if (!minigames || ActiveMinigame == MinigameType::Null) return;

    switch (Phase) {
        case InputPhase::Began:
            if (ActiveMinigame == MinigameType::Walk) minigames->IncreaseWalk();
            break;
        case InputPhase::Ended:
            if (ActiveMinigame == MinigameType::Ball) minigames->ExecuteBallToss(InputPosition);
            StopCurrentAction();
            break;
        case InputPhase::Active:
            // Without a camera a held press is ignored, while presses and releases still act.
            if (raycastCamera)
                RouteActive(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
            break;
        case InputPhase::None:
            break;
    }
}

bool KelInputController::InterfaceElementSelected() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->currentSelected();
}

// Needs a live manager and minigame controller, as neither is checked here.
void KelInputController::StopCurrentAction() {
    KelMinigameController* minigames = Manager()->minigameController;
    switch (ActiveMinigame) {
        case MinigameType::Pet: minigames->StopPettingHand(); break;
        case MinigameType::Wash: minigames->StopWashingHoseWater(); break;
        case MinigameType::Bandage: minigames->StopBandageHose(); break;
        case MinigameType::Examine:
        case MinigameType::Medicine:
        case MinigameType::BandageStageTwo:
        case MinigameType::Food:
        case MinigameType::Water:
        case MinigameType::Snack:
        case MinigameType::Clean:
        case MinigameType::Walk:
        case MinigameType::Ball:
        case MinigameType::Null:
        case MinigameType::Nutriment:
            break;
    }
}

// Needs raycastCamera to be set. The second argument of MoveMinigameObject differs by minigame: a
// surface normal, a ray direction, or pitch and yaw in degrees.
void KelInputController::RouteActive(float width, float height) {
    KelMinigameController* minigames = Manager()->minigameController;
    engine::Camera& camera = *raycastCamera;
    const engine::Ray ray = camera.screenPointToRay(InputPosition);
    const float x = InputPosition.x;
    const float y = InputPosition.y;
    const engine::Vector3 zero3{0, 0, 0};
    const engine::Vector2 zero2{0, 0};
    engine::RaycastHit hit;

    switch (ActiveMinigame) {
        case MinigameType::Examine:
            if (engine::Physics::raycast(ray, hit, engine::Physics::Infinity, AnimalLayerMask))
                minigames->MoveMinigameObject(hit.point, hit.normal, zero2);
            else
                minigames->MoveMinigameObject(camera.screenToWorldPoint({x, y, 0.4f}), zero3, zero2);
            break;
        case MinigameType::Pet:
            if (engine::Physics::raycast(ray, hit, engine::Physics::Infinity, AnimalLayerMask))
                minigames->MoveMinigameObject(hit.point, hit.normal, zero2);
            else
                minigames->StopPettingHand();
            break;
        case MinigameType::Medicine:
        case MinigameType::Food:
        case MinigameType::Water:
        case MinigameType::Snack:
        case MinigameType::Nutriment:
            // Ignored while a UI element is selected. The shift puts the vertical zero a third of
            // the way up: y / height runs from -0.33 at the bottom to 0.67 at the top.
            if (!InterfaceElementSelected()) minigames->SendDataForInMinigameCameraOrbit(x / width, y / height - 0.33f);
            break;
        case MinigameType::Bandage: {
            const engine::Vector3 aim = LookAngles(camera.transform().forward());
            // Pixels become degrees around the camera's aim. On a screen 1000 high, y = 600 gives
            // (600 - 200) * -0.15 = -60, a tilt upwards; 100 pixels right of centre turns by 8.
            const engine::Vector3 direction = aim + engine::Vector3{(y - 0.2f * height) * -0.15f,
                                                                    (x - 0.5f * width) * 0.08f, 0};
            minigames->MoveMinigameObject(camera.screenToWorldPoint({x, 600.f, 0.2f}), direction, {x, y});
            break;
        }
        case MinigameType::BandageStageTwo:
            minigames->MoveMinigameObject(camera.screenToWorldPoint({x, y, 0.35f}),
                                          LookAngles(camera.transform().up()), zero2);
            break;
        case MinigameType::Clean:
            // Off the cage floor nothing is sent for that frame.
            if (engine::Physics::raycast(ray, hit, engine::Physics::Infinity, CageFloorLayerMask))
                minigames->MoveMinigameObject(hit.point, ray.direction, zero2);
            break;
        case MinigameType::Wash: {
            const engine::Vector3 aim = LookAngles(camera.transform().forward());
            // The pitch is capped at 1 degree. With an aim of 10 and a height of 1000, y = 800
            // gives 10 - 500 * 0.05 = -15, while y = 300 gives 10 and is cut to 1.
            const engine::Vector3 direction{std::min(aim.x - (y - 0.3f * height) * 0.05f, 1.f),
                                            aim.y + (x - 0.5f * width) * 0.05f, aim.z};
            // The hose moves sideways at half the finger's distance from the centre: at a width of
            // 1000, x = 900 puts it at 700.
            const engine::Vector3 position =
                camera.screenToWorldPoint({0.5f * width + (x - 0.5f * width) * 0.5f, 0.f, 0.35f});
            minigames->MoveMinigameObject(position, direction, {x, y});
            minigames->SendDataForInMinigameCameraOrbit(x / width, y / height);
            break;
        }
        case MinigameType::Ball:
            minigames->MoveMinigameObject(zero3, zero3, InputPosition);
            break;
        case MinigameType::Walk:  // a tap counts (Began), a drag does nothing
        case MinigameType::Null:
            break;
    }
}

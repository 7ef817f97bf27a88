/*
 * Stands two walls at the left and right edges of the ball minigame's view. start subscribes to
 * two global messages: an active ball game shows and places the walls through MoveWalls, and the
 * start of a clean hides them. onDestroy drops both subscriptions, because their callbacks capture
 * this object.
 */
#include "game/care/BallWallsMover.h"

#include "engine/core/messenger.h"
#include "engine/core/screen.h"
#include "engine/core/smooth_damp.h"
#include "engine/scene/camera.h"
#include "game/core/BallMinigameEvent.h"
#include "game/care/CleanMinigameStartEvent.h"

void BallWallsMover::start() {
    engine::Messenger::global().subscribe<BallMinigameEvent>(this, [this](const BallMinigameEvent& e) { MoveWalls(e); });
    engine::Messenger::global().subscribe<CleanMinigameStartEvent>(this, [this](const CleanMinigameStartEvent&) { HideWalls(); });
}

void BallWallsMover::onDestroy() { engine::Messenger::global().unsubscribeAll(this); }

void BallWallsMover::MoveWalls(const BallMinigameEvent& e) {
    // An ended ball game leaves the walls where they are.
    if (!e.MinigameActive || !e.MinigameCamera || !Walls) return;
    engine::Camera& camera = *e.MinigameCamera;
    Walls->setActive(true);
    Walls->transform().setPosition(camera.transform().position());
    engine::Vector3 forward = camera.transform().forward();
    // Flattened so that a tilted camera does not tilt the walls. Looking straight down leaves no
    // direction, and the old rotation stays.
    forward.y = 0;
    if (forward.sqrMagnitude() > 1e-8f) Walls->transform().setRotation(engine::lookRotation(forward.normalized()));
    // The side walls come after their parent, since moving the parent afterwards would carry them
    // away from the screen edges.
    MoveSideWall(camera, LeftWallSpinner, 0.f);
    MoveSideWall(camera, RightWallSpinner, 1.f);
}

void BallWallsMover::MoveSideWall(engine::Camera& camera, engine::GameObject* wall, float viewportX) {
    if (!wall) return;
    // On a screen 1000 pixels wide, viewportX 0 and 1 give rays through x = 0 and x = 1000, at
    // half the height.
    const engine::Ray ray = camera.screenPointToRay(
        {viewportX * static_cast<float>(engine::Screen::width()), 0.5f * static_cast<float>(engine::Screen::height())});
    engine::Vector3 at = ray.getPoint(WallPosDistanceCalculation);
    // The ray sets only x and z; the wall keeps its own height.
    at.y = wall->transform().position().y;
    wall->transform().setPosition(at);
    engine::Vector3 facing = ray.getPoint(1.f) - camera.transform().position();
    facing.y = 0;
    if (facing.sqrMagnitude() > 1e-8f) wall->transform().setRotation(engine::lookRotation(facing.normalized()));
}

void BallWallsMover::HideWalls() {
    if (Walls) Walls->setActive(false);
}

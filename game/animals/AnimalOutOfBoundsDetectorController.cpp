/*
 * Switches the detector object from two minigame events through one shared setter. The latest
 * event of either kind decides the state, since no count of running minigames is kept.
 */
#include "game/animals/AnimalOutOfBoundsDetectorController.h"

#include "game/core/BallMinigameEvent.h"
#include "game/core/KelWalkMinigameEvent.h"

void AnimalOutOfBoundsDetectorController::start() {
    SetDetectorActive(false);
    ballSubscription_ = engine::Messenger::global().subscribe<BallMinigameEvent>(
        [this](const BallMinigameEvent& e) { SetDetectorActive(e.MinigameActive); });
    walkSubscription_ = engine::Messenger::global().subscribe<KelWalkMinigameEvent>(
        [this](const KelWalkMinigameEvent& e) { SetDetectorActive(e.MinigameActive); });
}

void AnimalOutOfBoundsDetectorController::onDestroy() {
    // The handlers capture this, so neither subscription may outlive the component.
    ballSubscription_.reset();
    walkSubscription_.reset();
}

void AnimalOutOfBoundsDetectorController::SetDetectorActive(bool active) {
    if (animalOutOfBoundsDetector) animalOutOfBoundsDetector->setActive(active);
}

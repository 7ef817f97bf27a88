#pragma once

namespace engine {
class Camera;
}

// Published when the ball minigame is built (active) and when it stops.
struct BallMinigameEvent {
    engine::Camera* MinigameCamera = nullptr;
    bool MinigameActive = false;
};

#pragma once
#include "engine/scene/object.h"

namespace engine {
class Camera;
}
struct BallMinigameEvent;

// Places two side walls at the left and right edges of the ball minigame's
// view, so thrown balls stay in sight; a clean minigame takes them away.
class BallWallsMover : public engine::Component {
public:
    engine::GameObject* Walls = nullptr;
    engine::GameObject* LeftWallSpinner = nullptr;
    engine::GameObject* RightWallSpinner = nullptr;
    // Distance from the camera at which the walls stand.
    float WallPosDistanceCalculation = 2.f;

    void MoveWalls(const BallMinigameEvent& e);
    void HideWalls();

protected:
    void start() override;
    void onDestroy() override;

private:
    void MoveSideWall(engine::Camera& camera, engine::GameObject* wall, float viewportX);
};

#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

class KelDinoTrainingObstacle;

// One jump-runner track: a start point, obstacles in a row along +x and an end point.
class KelDinoTrainingObstaclesWay : public engine::Component {
public:
    engine::Ref<engine::GameObject> startPoint;
    engine::Ref<engine::GameObject> endPoint;
    /// Where the second win effect shows.
    engine::Ref<engine::GameObject> winParticlesPoint;
    /// The obstacles in track order.
    std::vector<engine::Ref<KelDinoTrainingObstacle>> obstacles;
    /// Distance of the first obstacle from the start.
    float firstObstaclePosition = 5.f;
    /// Distance of the end point from the last obstacle.
    float endPointDistanceFromLastObstacle = 5.f;

    engine::GameObject* StartPoint() const { return startPoint.get(); }
    engine::GameObject* EndPoint() const { return endPoint.get(); }
    engine::GameObject* WinParticlesPoint() const { return winParticlesPoint.get(); }
    /// |x of the start - x of the end| in the world.
    float TotalRunDistance() const;

    /// Fills `obstacles` with every active obstacle among the way's descendants, in hierarchy order.
    void GetObstacles();
    /// Lays the obstacles out: the start at 0, the first obstacle at firstObstaclePosition, each
    /// further one its distance before it past the previous one's distance after it, the end point
    /// endPointDistanceFromLastObstacle past the last obstacle's distance after it.
    void OrderObstacles();
};

/*
 * Collects a track's active obstacles and spaces them along local x. OrderObstacles places only
 * what is in the list, in list order, so GetObstacles or another filling of the list has to come
 * first.
 */
#include "game/agility/jumprunner/KelDinoTrainingObstaclesWay.h"

#include <cmath>
#include <functional>

#include "game/agility/jumprunner/KelDinoTrainingObstacle.h"

float KelDinoTrainingObstaclesWay::TotalRunDistance() const {
    if (!startPoint || !endPoint) return 0.f;
    return std::abs(startPoint->transform().position().x - endPoint->transform().position().x);
}

void KelDinoTrainingObstaclesWay::GetObstacles() {
    obstacles.clear();
    const std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        for (engine::GameObject* child : o.children()) {
            // Skipping an inactive object skips its whole subtree, even children that are active
            // themselves.
            if (!child->activeSelf()) continue;
            if (auto* obstacle = child->getComponent<KelDinoTrainingObstacle>()) obstacles.emplace_back(obstacle);
            walk(*child);
        }
    };
    walk(gameObject());
}

void KelDinoTrainingObstaclesWay::OrderObstacles() {
    if (startPoint) startPoint->transform().setLocalPosition({0, 0, 0});
    float position = firstObstaclePosition;
    bool first = true;
    // With the default distances the obstacles land at 5, 10 and 15 (5 + 1 + 4 = 10), and the end
    // point at 15 + 1 + 5 = 21.
    for (const auto& obstacle : obstacles) {
        if (!obstacle) continue;
        if (!first) position += obstacle->DistanceBeforeThisObstacle();
        first = false;
        obstacle->transform().setLocalPosition({position, 0, 0});
        position += obstacle->DistanceAfterThisObstacle();
    }
    if (endPoint) endPoint->transform().setLocalPosition({position + endPointDistanceFromLastObstacle, 0, 0});
}

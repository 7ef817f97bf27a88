#pragma once
#include <vector>

#include "engine/scene/object.h"

class KelChampionshipAudienceController;
class KelChampionshipFinishLine;
class KelChampionshipNavMeshHelper;
class KelChampionshipObstacle;

// The root of a course model: its obstacles in course order, the finish line, the spawn point, the
// crowd and the way.
class KelChampionshipLevel : public engine::Component {
public:
    KelChampionshipAudienceController* audienceController = nullptr;
    KelChampionshipNavMeshHelper* navMeshHelper = nullptr;
    std::vector<KelChampionshipObstacle*> obstacles;
    KelChampionshipFinishLine* finishLine = nullptr;
    engine::GameObject* animalSpawnPoint = nullptr;

    KelChampionshipAudienceController* AudienceController() const { return audienceController; }
    KelChampionshipNavMeshHelper* NavMeshHelper() const { return navMeshHelper; }
    const std::vector<KelChampionshipObstacle*>& Obstacles() const { return obstacles; }
    KelChampionshipFinishLine* FinishLine() const { return finishLine; }
    engine::GameObject* AnimalSpawnPoint() const { return animalSpawnPoint; }

    // Resets every obstacle in course order.
    void ResetObstacles();
};

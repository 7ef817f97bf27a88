#pragma once
#include <vector>

#include "engine/physics/physics.h"

class KelChampionshipJumpTrigger;
class KelChampionshipKnockPipeTrigger;
class KelChampionshipObstaclePartTrigger;

// One obstacle of a course: a volume over the whole of it, and the parts the animal must pass while it
// stays inside. Only the next obstacle of the run counts; it reports its progress on the messenger.
class KelChampionshipObstacle : public engine::Component, public engine::CollisionListener {
public:
    enum class ObstacleTypes { Default = 0, Jump = 1 };
    // Where a highlight ring stands and its scale there.
    struct RingPosition {
        engine::GameObject* Point = nullptr;
        float Scale = 1.f;
    };

    ObstacleTypes obstacleType = ObstacleTypes::Default;
    std::vector<KelChampionshipObstaclePartTrigger*> partTriggers;
    std::vector<KelChampionshipKnockPipeTrigger*> knockPipeTriggers;
    std::vector<KelChampionshipJumpTrigger*> jumpTriggers;
    // One for the whole obstacle, or one per part (same index).
    std::vector<RingPosition> ringPositions;

    bool IsNextObstacle = false;
    bool IsChecked() const { return isChecked; }
    bool isJumpType() const { return obstacleType == ObstacleTypes::Jump; }
    // The indices of the parts passed in this attempt, in the order passed.
    const std::vector<int>& Parts() const { return parts; }
    bool AttemptInProgress() const { return attemptToChecked; }

    // With one ring position, that one; else those whose part is not passed yet, in index order.
    std::vector<RingPosition> GetUncheckedRingPositions() const;
    // Unchecked, not next, no attempt, every part and jump armed and every bar standing.
    void CustomReset();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void OnPartEnter(KelChampionshipObstaclePartTrigger& part);
    void OnPipeKnockedOver();

    bool isChecked = false;
    bool attemptToChecked = false;
    std::vector<int> parts;
};

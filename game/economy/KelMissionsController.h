#pragma once
#include <vector>

#include "engine/object.h"
#include "game/economy/MissionType.h"

// Daily and weekly missions; none are set until that feature is built.
class KelMissionsController : public engine::Component {
public:
    int GetNumberOfPendingMissions() const { return pendingMissions; }
    int GetNumberOfCompletedMissions() const { return completedMissions; }
    int pendingMissions = 0;
    int completedMissions = 0;
    // One action of that kind was performed; kept in order of report.
    void OnMissionActionPerforemd(MissionType type) { reportedActions.push_back(type); }
    std::vector<MissionType> reportedActions;
};

#pragma once
#include "engine/object.h"

// Daily and weekly missions; none are set until that feature is built.
class KelMissionsController : public engine::Component {
public:
    int GetNumberOfPendingMissions() const { return pendingMissions; }
    int GetNumberOfCompletedMissions() const { return completedMissions; }
    int pendingMissions = 0;
    int completedMissions = 0;
};

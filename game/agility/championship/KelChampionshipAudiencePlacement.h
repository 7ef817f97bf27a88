#pragma once
#include "engine/scene/object.h"

class KelChampionshipAudience;

// A seat of the stands.
class KelChampionshipAudiencePlacement : public engine::Component {
public:
    engine::Transform& T() { return transform(); }
    // Puts the spectator on the seat, facing the way the seat faces.
    void SetAudience(KelChampionshipAudience& audience);
};

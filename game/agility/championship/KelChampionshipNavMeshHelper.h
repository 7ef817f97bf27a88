#pragma once
#include <vector>

#include "engine/scene/object.h"

class KelChampionshipKnockPipeTrigger;

// Builds the course's walkable way with the bars left out.
class KelChampionshipNavMeshHelper : public engine::Component {
public:
    std::vector<KelChampionshipKnockPipeTrigger*> knockPipeTriggers;
    // The way is made from the course's obstacles to walk around (the navigation of this engine has no
    // baked surface): the bars are switched off while it is taken, so the animal runs through the jumps.
    void BuildNavMesh();
    // Fills knockPipeTriggers with every bar below this object.
    void FindKnockPipeTriggers();
    int builds = 0;
};

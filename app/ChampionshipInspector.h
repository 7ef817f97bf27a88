#pragma once
#include <nlohmann/json.hpp>

// The championship field of the driver's dump: the manager's current championship and, while the
// championship scene is loaded, the run (phase, obstacles, where to touch next, times and result).
class ChampionshipInspector {
public:
    static void AddTo(nlohmann::ordered_json& dump);
};

#pragma once
#include <nlohmann/json.hpp>

// The jump-runner training's field of the driver's dump.
class TrainingInspector {
public:
    // Adds "training" to `dump`: the manager's state and, while the scene is open, the run as the player sees it.
    static void AddTo(nlohmann::ordered_json& dump);
};

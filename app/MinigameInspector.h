#pragma once
#include <nlohmann/json.hpp>

// What a script needs to play the running care minigame: its kind, progress
// and phase, and the screen points to touch or drag. Null when none runs.
class MinigameInspector {
public:
    static nlohmann::ordered_json Describe();
    // The care tools of each kind: the default (last used) id and the unlocked ids, in catalogue order.
    static nlohmann::ordered_json Tools();
};

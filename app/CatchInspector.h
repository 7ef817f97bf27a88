#pragma once
#include <nlohmann/json.hpp>

// What a script needs to play the open catch scene: the pet's state, the throws, the snack in
// hand, the progress, and the screen points to drag for a throw and to stroke the pet.
class CatchInspector {
public:
    // Adds "catch" (null while no catch scene is open).
    static void AddTo(nlohmann::ordered_json& j);
};

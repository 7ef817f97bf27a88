#pragma once
#include <nlohmann/json.hpp>

// What the driver's `dump` shows of the 3D world: where the objects a player can see and touch
// lie on the screen.
class ViewInspector {
public:
    // The interactive objects that the active 3D camera sees (built cages, the animal pen and
    // the bought equipment stages), each `name`, `kind` ("cage", "pen", "equipment"), `id` (the
    // cage id, else the object's name) and `rect` ([x, y, width, height] in screen pixels from
    // the lower-left corner: the box around what draws it, not cut to the screen). An object
    // wholly off the screen or behind the camera is left out.
    static nlohmann::ordered_json Objects();
};

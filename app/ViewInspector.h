#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// The "view" field of the driver's dump: where what a player can touch in the 3D
// world shows on the screen, in the camera the frame is drawn with.
class ViewInspector {
public:
    // A rectangle of screen pixels, lower-left origin.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    // Adds "view" to `dump`: `camera` (the drawn camera's object, or null), `screen`
    // ([width, height]) and `objects`, one per visible object: `kind` ("animal", "cage",
    // "pen", "equipment"), for an animal `animal` (its id) and `model`, for the others
    // `name` and `id` (the cage id, else the object's name), and `rect` ([x, y, width,
    // height] in screen pixels from the lower-left corner: the box around what draws it,
    // not cut to the screen). An object wholly off the screen or behind the camera is left out.
    static void AddTo(nlohmann::ordered_json& dump);

    // The screen rectangle around every shown mesh of `root` and its children in
    // `camera` (their boxes' corners projected), or none when no corner lies in front
    // of the camera or the rectangle misses the screen.
    static std::optional<Rect> ScreenRect(const engine::Camera& camera, const engine::GameObject& root);

private:
    // Every visible object of the world, in a fixed order: the animals (by roster
    // order), then the built cages, the animal pen and the bought equipment stages.
    static nlohmann::ordered_json Objects(const engine::Camera& camera);
};

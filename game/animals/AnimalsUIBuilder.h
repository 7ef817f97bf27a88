#pragma once

#include <string>

namespace engine {
class GameObject;
}
class KelUIController;

// Builds the animal screens of the main interface: the animals list, the
// details and rename screens and the prize-animal screens.
class AnimalsUIBuilder {
public:
    // Builds the screens that lie under the HUD menus (the animals list).
    static void BuildHud(engine::GameObject* hud, KelUIController& ui);
    // Builds this room's screens into the screen canvas `name`; other canvases are left alone.
    static void BuildCanvas(engine::GameObject* canvas, const std::string& name, KelUIController& ui);
};

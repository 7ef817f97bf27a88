#pragma once

#include <string>

namespace engine {
class GameObject;
}
class KelUIController;

// Builds the care screens of the main interface: the stats menu with its
// trays, the item choice, the minigame screens and the hint hand.
class CareUIBuilder {
public:
    // Builds this room's screens into the screen canvas `name`; other canvases are left alone.
    static void BuildCanvas(engine::GameObject* canvas, const std::string& name, KelUIController& ui);
    // Builds the minigame screens on their own root canvas under the interface root.
    static void BuildRoot(engine::GameObject* uiRoot, KelUIController& ui);
    // Builds the hint hand under the overlay canvas.
    static void BuildOverlay(engine::GameObject* overlay, KelUIController& ui);
};

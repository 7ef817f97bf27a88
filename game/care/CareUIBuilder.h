#pragma once

namespace engine {
class GameObject;
}
class KelUIController;

// Builds the care screens of the main interface: the stats menu with its
// trays, the item choice, the minigame screens and the hint hand.
class CareUIBuilder {
public:
    // The builders of this room's screens, each filling its canvas (the screen registry, game/ui/ScreenRegistry.h,
    // names them) and handing the screen's component to the controller.
    static void BuildStatsMenu(engine::GameObject* canvas, KelUIController& ui);
    static void BuildPreMinigameScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildToolSelectMenu(engine::GameObject* canvas, KelUIController& ui);
    // Builds the minigame screens on their own root canvas under the interface root.
    static void BuildRoot(engine::GameObject* uiRoot, KelUIController& ui);
    // Builds the hint hand under the overlay canvas.
    static void BuildOverlay(engine::GameObject* overlay, KelUIController& ui);
};

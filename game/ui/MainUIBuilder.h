#pragma once

namespace engine {
class GameObject;
}
class KelGameManager;
class KelUIController;

// Builds the main interface of the main scene: the master canvas with every
// screen's canvas, the HUD menus, the overlays, and wires them to the
// screen controller (this stands in for the editor's scene data).
class MainUIBuilder {
public:
    // Creates the interface under a new root object "UI" and sets
    // `gm.uiController` and the controller's references.
    static void Build(KelGameManager& gm);
    // The builders of the screens of this room (the screen registry, game/ui/ScreenRegistry.h, names them).
    static void BuildShelterMenu(engine::GameObject* canvas, KelUIController& ui);
    static void BuildRewardScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildLevelUpScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildMessageScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildNoInternetScreen(engine::GameObject* canvas, KelUIController& ui);
};

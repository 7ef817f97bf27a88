#pragma once

namespace engine {
class GameObject;
}
class KelGameManager;

// Builds the main interface of the main scene: the master canvas with every
// screen's canvas, the HUD menus, the overlays, and wires them to the
// screen controller (this stands in for the editor's scene data).
class MainUIBuilder {
public:
    // Creates the interface under a new root object "UI" and sets
    // `gm.uiController` and the controller's references.
    static void Build(KelGameManager& gm);
};

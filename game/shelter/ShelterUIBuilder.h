#pragma once

#include <string>

namespace engine {
class GameObject;
}
class KelUIController;
class KelGameManager;

// Builds the shelter's screens of the main interface: the build menu and cage
// offer, the completion, new-cage-ready and no-room screens, and the pen and
// cage upgrade screens with their slot trays.
class ShelterUIBuilder {
public:
    // Builds this room's screens into the screen canvas `name`; other canvases are left alone.
    static void BuildCanvas(engine::GameObject* canvas, const std::string& name, KelUIController& ui);
    // Builds the first-person switch and view (crosshair, prompt, joystick, drop button, task list, tutorial hints)
    // on the shelter screen, with its scene objects, and wires the first-person parts together.
    static void BuildFirstPerson(engine::GameObject* root, KelUIController& ui, KelGameManager& gm);
};

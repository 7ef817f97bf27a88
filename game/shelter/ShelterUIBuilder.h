#pragma once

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
    // The builders of this room's screens, each filling its canvas (the screen registry, game/ui/ScreenRegistry.h,
    // names them) and handing the screen's component to the controller.
    static void BuildBuildMenu(engine::GameObject* canvas, KelUIController& ui);
    static void BuildBuildCageScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildDecorationCompleteScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildNewCageReadyScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildNoRoomScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildCageUpgradeMenu(engine::GameObject* canvas, KelUIController& ui);
    static void BuildCageUpgradeSlotMenu(engine::GameObject* canvas, KelUIController& ui);
    static void BuildPenUpgradeMenu(engine::GameObject* canvas, KelUIController& ui);
    static void BuildPenSlotMenu(engine::GameObject* canvas, KelUIController& ui);
    // Builds the first-person switch and view (crosshair, prompt, joystick, drop button, task list, tutorial hints)
    // on the shelter screen, with its scene objects, and wires the first-person parts together.
    static void BuildFirstPerson(engine::GameObject* root, KelUIController& ui, KelGameManager& gm);
};

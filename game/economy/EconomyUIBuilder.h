#pragma once

namespace engine {
class GameObject;
}
class KelGameManager;
class KelUIController;

// Builds the economy and progression screens of the main interface and sets
// up the authored content of their controllers.
class EconomyUIBuilder {
public:
    // The builders of this room's screens, each filling its canvas (the screen registry, game/ui/ScreenRegistry.h,
    // names them) and handing the screen's component to the controller.
    static void BuildShelterRatingScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildOfficeMenu(engine::GameObject* canvas, KelUIController& ui);
    static void BuildVipScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildTutorialScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildNewsScreen(engine::GameObject* canvas, KelUIController& ui);
    // Runs once the whole interface is built: hands the controllers their authored content.
    static void Build(KelGameManager& gm);
};

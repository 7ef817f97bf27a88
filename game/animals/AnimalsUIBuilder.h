#pragma once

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
    // The builders of this room's screens, each filling its canvas (the screen registry, game/ui/ScreenRegistry.h,
    // names them) and handing the screen's component to the controller.
    static void BuildAnimalsMenuBackdrop(engine::GameObject* canvas, KelUIController& ui);
    static void BuildAnimalDetailsMenu(engine::GameObject* canvas, KelUIController& ui);
    static void BuildNewRareAnimalScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildNewRareAnimalNoRoomScreen(engine::GameObject* canvas, KelUIController& ui);
    static void BuildAdoptionMenu(engine::GameObject* canvas, KelUIController& ui);
    static void BuildAdoptionNotReady(engine::GameObject* canvas, KelUIController& ui);
    static void BuildAdoptionConfirm(engine::GameObject* canvas, KelUIController& ui);
    static void BuildRemoveCandidate(engine::GameObject* canvas, KelUIController& ui);
    static void BuildFindCandidate(engine::GameObject* canvas, KelUIController& ui);
    static void BuildCandidateFound(engine::GameObject* canvas, KelUIController& ui);
    static void BuildOfficeTabs(engine::GameObject* canvas, KelUIController& ui);
    static void BuildPhotoModeMenu(engine::GameObject* canvas, KelUIController& ui);
    static void BuildPhotoModeBlocked(engine::GameObject* canvas, KelUIController& ui);
};

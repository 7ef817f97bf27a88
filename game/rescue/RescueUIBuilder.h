#pragma once

namespace engine {
class GameObject;
}
class KelUILostsTabContent;
class KelUIController;
class KelCarController;

// Builds the rescue room's interface parts: the newsletter's lost-pets panel, the lost-pet poster
// with the catch minigame's outcomes, the rescue map with its location screen and species search,
// and the car's upgrade screens and label.
class RescueUIBuilder {
public:
    // The lost-pets panel under `parent` (switched off until its tab shows it).
    static KelUILostsTabContent* BuildLostsTab(engine::GameObject* parent);
    // The map ("UI_MapMenu"): the map picture, the markers, the search button and the location screen.
    static void BuildMapMenu(engine::GameObject* canvas, KelUIController& ui);
    // The species search ("UI_MapSearchMenu"), over the map.
    static void BuildMapSearchMenu(engine::GameObject* canvas, KelUIController& ui);
    // The car levels' cards ("UI_CarUpgradeMenu").
    static void BuildCarUpgradeMenu(engine::GameObject* canvas, KelUIController& ui);
    // The question when the car is too weak ("UI_CarUpgradePopup").
    static void BuildCarUpgradePopup(engine::GameObject* canvas, KelUIController& ui);
    // The screen after a new car has driven in ("UI_UpgradeCarCompleteScreen").
    static void BuildUpgradeCarCompleteScreen(engine::GameObject* canvas, KelUIController& ui);
    // The car's label over the parked car and the HUD's car button.
    static void BuildCarHud(KelUIController& ui, KelCarController& car);
    // The poster and the success and failure summaries on their canvas (in the answer layer).
    static void BuildCatchMinigameMain(engine::GameObject* canvas, KelUIController& ui);
};

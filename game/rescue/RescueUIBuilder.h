#pragma once

namespace engine {
class GameObject;
}
class KelUILostsTabContent;
class KelUIController;

// Builds the rescue room's interface parts: the newsletter's lost-pets panel, and the lost-pet
// poster with the catch minigame's outcomes.
class RescueUIBuilder {
public:
    // The lost-pets panel under `parent` (switched off until its tab shows it).
    static KelUILostsTabContent* BuildLostsTab(engine::GameObject* parent);
    // The poster and the success and failure summaries on their canvas (in the answer layer).
    static void BuildCatchMinigameMain(engine::GameObject* canvas, KelUIController& ui);
};

#pragma once

namespace engine {
class GameObject;
}
class KelUILostsTabContent;

// Builds the rescue room's interface parts: the newsletter's lost-pets panel.
class RescueUIBuilder {
public:
    // The lost-pets panel under `parent` (switched off until its tab shows it).
    static KelUILostsTabContent* BuildLostsTab(engine::GameObject* parent);
};

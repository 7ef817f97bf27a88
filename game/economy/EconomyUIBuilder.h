#pragma once

#include <string>

namespace engine {
class GameObject;
}
class KelGameManager;
class KelUIController;

// Builds the economy and progression screens of the main interface and sets
// up the authored content of their controllers.
class EconomyUIBuilder {
public:
    // Builds this room's screens into the screen canvas `name`; other canvases are left alone.
    static void BuildCanvas(engine::GameObject* canvas, const std::string& name, KelUIController& ui);
    // Runs once the whole interface is built: hands the controllers their authored content.
    static void Build(KelGameManager& gm);
};

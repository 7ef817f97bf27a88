#pragma once

namespace engine {
class GameObject;
}
class KelUIController;
class SceneTransition;

// Builds the core room's interface: the options screen with its reset and
// developer pages, and the scene transition's covering.
class CoreUIBuilder {
public:
    // Builds the options screen over the master canvas's screens and the transition
    // overlay under the interface root; hands the screen to the controller.
    static void Build(engine::GameObject* uiRoot, engine::GameObject* masterCanvas, KelUIController& ui);
    // The covering of the additive scene loads, a root canvas of its own.
    static SceneTransition* BuildSceneTransition(engine::GameObject* uiRoot);
};

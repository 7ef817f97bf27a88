#pragma once

namespace engine {
class GameObject;
}
class KelChampionshipUIController;
class KelUIController;

// The championship's screens: those of the championship scene, and the fee notice of the main interface.
class ChampionshipUIBuilder {
public:
    // The scene's canvas with the run view, countdown, both tables and the pause view, under `root`.
    static KelChampionshipUIController* BuildSceneUI(engine::GameObject* root);
    // The notice that tells the player a fee came back (a screen that must be answered).
    static void BuildFeeNotice(engine::GameObject* canvas, KelUIController& ui);
};

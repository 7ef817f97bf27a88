#pragma once

// The game's scenes and what they hold; the builders stand in for the editor.
class GameScenes {
public:
    static constexpr int BootSceneIndex = 0;
    static constexpr int MainSceneIndex = 1;
    static constexpr const char* BootSceneName = "KelBoot";
    static constexpr const char* MainSceneName = "KelMain";
    // A small scene loaded over the main one to show the transition's covering.
    static constexpr int TransitionTestSceneIndex = 2;
    static constexpr const char* TransitionTestSceneName = "KelTransitionTest";

    // Registers the scenes and the project-wide installer (once per process or after a reset).
    static void Register();
    // Every process-wide piece of game and engine state back to how a fresh process finds it.
    static void ResetProcess();
    // Creates the objects of the boot scene.
    static void BuildBootScene();
    // Creates the objects of the main scene and sets their references.
    static void BuildMainScene();
};

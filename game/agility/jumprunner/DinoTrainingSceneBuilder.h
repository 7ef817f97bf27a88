#pragma once

class KelGameManager;
class KelDinoTrainingObstaclesWay;
namespace engine {
class GameObject;
}

// Stands in for the editor's "KelDinoTraining" scene: the track, its obstacles laid out from
// data/dino_training.json, the camera, the effects and the scene's views.
class DinoTrainingSceneBuilder {
public:
    /// The scene's build index.
    static constexpr int SceneIndex = 31;
    /// The layer of the obstacles' colliders (the only ones the tutorial's rays see).
    static constexpr int ObstaclesLayer = 20;
    /// The layer of the ground the animal stands on.
    static constexpr int GroundLayer = 21;

    /// Registers the scene with the scene manager.
    static void Register();
    /// Creates the scene's objects (the scene's builder).
    static void Build();
    /// Gives the main scene's training manager its settings and the objects it switches off while the scene is open.
    static void WireMainScene(KelGameManager& gm);
};

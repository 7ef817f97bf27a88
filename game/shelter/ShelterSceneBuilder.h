#pragma once
#include <memory>

namespace engine {
class GameObject;
}
class KelGameManager;
class WorldModelLibrary;

// Builds this room's objects of the main scene (the editor's scene data).
class ShelterSceneBuilder {
public:
    // Height of a cage's floor above the ground: the dirt lies on it and the broom sweeps it. The animals
    // stand on the ground, so it is thin enough to leave their paws (and shoes) in sight.
    static constexpr float CageFloorTop = 0.015f;

    // Builds the twelve cage places in their three groups and the cage manager's save adapter.
    static void BuildCages(KelGameManager* gm);
    // Builds the shelter's paintable buildings and the build-menu items from "ShelterBuildings",
    // and the yard's models from "worldmodels" (cages, foundations, paths, fences, trees, the
    // office and the care places); after BuildCages.
    static void BuildBuildings(KelGameManager* gm);
    // Frames the shelter's top-view camera as "cameras" says (start pose, zoom and pan limits)
    // and gives it the trigger that hides the roofs of the building it looks into.
    static void FrameShelterCamera(KelGameManager* gm);
    // The models of the scene being built (made by BuildBuildings), for the other rooms' looks.
    static std::shared_ptr<WorldModelLibrary> Models();
    // Builds the outdoor pen with its six upgrade slots, two slots in every cage and their
    // options from "ShelterCustomisation"; after BuildBuildings.
    static void BuildCustomisation(KelGameManager* gm);
    // The first-person body, the cage bowls, brooms and poop spots, the dumpster's bin, the coins and the ball basket.
    struct FirstPersonScene {
        engine::GameObject* body = nullptr;
        engine::GameObject* ground = nullptr;
    };
    static FirstPersonScene BuildFirstPerson(KelGameManager* gm);
};

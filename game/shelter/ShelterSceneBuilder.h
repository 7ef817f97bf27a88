#pragma once

namespace engine {
class GameObject;
}
class KelGameManager;

// Builds this room's objects of the main scene (the editor's scene data).
class ShelterSceneBuilder {
public:
    // Builds the twelve cage places in their three groups and the cage manager's save adapter.
    static void BuildCages(KelGameManager* gm);
    // Builds the shelter's paintable buildings and the build-menu items from "ShelterBuildings".
    static void BuildBuildings(KelGameManager* gm);
    // Builds the outdoor pen with its six upgrade slots, two slots in every cage and their
    // options from "ShelterCustomisation"; after BuildCages.
    static void BuildCustomisation(KelGameManager* gm);
    // The first-person body, the cage bowls, brooms and poop spots, the dumpster's bin, the coins and the ball basket.
    struct FirstPersonScene {
        engine::GameObject* body = nullptr;
        engine::GameObject* ground = nullptr;
    };
    static FirstPersonScene BuildFirstPerson(KelGameManager* gm);
};

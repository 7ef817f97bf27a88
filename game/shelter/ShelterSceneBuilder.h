#pragma once

class KelGameManager;

// Builds this room's objects of the main scene (the editor's scene data).
class ShelterSceneBuilder {
public:
    // Builds the twelve cage places in their three groups and the cage manager's save adapter.
    static void BuildCages(KelGameManager* gm);
};

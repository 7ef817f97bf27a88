#pragma once

class KelGameManager;

// Builds this room's objects of the main scene (the editor's scene data).
class CareSceneBuilder {
public:
    // Sets up the minigame controller: its save adapter, the tool catalogue, the fallback bowls.
    static void BuildMinigames(KelGameManager* gm);
};

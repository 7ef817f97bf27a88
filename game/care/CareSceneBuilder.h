#pragma once

class KelGameManager;

// Builds this room's objects of the main scene (the editor's scene data).
class CareSceneBuilder {
public:
    // Sets up the minigame controller: its save adapter, the tool catalogue, the fallback bowls.
    static void BuildMinigames(KelGameManager* gm);
    // The minigames' templates (hand, stethoscope, droplets, band-aid, effects), the clean paint object,
    // the wash crosshair, the bandage decal and the cage floors' colliders.
    static void BuildMinigameTemplates(KelGameManager* gm);
};

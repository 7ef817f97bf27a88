#pragma once

class KelGameManager;

// Builds this room's objects of the main scene (the editor's scene data).
class AnimalsSceneBuilder {
public:
    // Adds the roster, outfits and waiting-animal save adapters beside their controllers.
    static void BuildRoster(KelGameManager* gm);
    // Adopter lists, the adoption effect and the adoption, history and photo save adapters.
    static void BuildAdoptionAndPhotos(KelGameManager* gm);
    // Sets up the animal factory, the activity points, the out-of-bounds guard and the band-aid decal.
    static void BuildBodies(KelGameManager* gm);
};

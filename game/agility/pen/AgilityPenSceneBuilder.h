#pragma once

class KelGameManager;

// Builds the agility pen of the main scene (the editor's scene data) from "AgilityPen".
class AgilityPenSceneBuilder {
public:
    // The pen's slots, stand points and special points inside the outdoor pen, its nutriments and
    // its save adapter; after the shelter's customisation (the outdoor pen) is built.
    static void Build(KelGameManager* gm);
};

#pragma once
#include <string>
#include <vector>

#include "game/rescue/catch/KelCatchAnimalSceneSo.h"

namespace engine {
class Scene;
}

// Stands in for the editor's catch scenes: one scene per authored catch scene (data
// "catch_scenes"), each with its camera, points, throw regions, snacks, pet behaviour and canvas.
class CatchSceneBuilder {
public:
    /// The build index of the first catch scene; the others follow.
    static constexpr int FirstSceneIndex = 40;

    /// The authored catch scenes. A list without "Park" or with fewer than two scenes is completed
    /// from the built-in ones (and logged), so a poster always has a scene to open.
    static const std::vector<KelCatchAnimalSceneSo>& Scenes();
    /// The scene of that id; an id no scene has gives "Park" (logged).
    static const KelCatchAnimalSceneSo& Find(const std::string& id);
    /// Registers every catch scene with the scene manager under its SceneName.
    static void Register();
    /// Builds the objects of the catch scene `so` into the scene being built.
    static void Build(const KelCatchAnimalSceneSo& so);
    /// Forgets the loaded list (tests that change the data).
    static void Reset();
};

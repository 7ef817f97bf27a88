#pragma once
#include <string>

#include "engine/render/material.h"

// One authored catch scene: the scene loaded over the shelter, the sky shown while
// it is open and the ambient sound it plays (stopped when it closes).
class KelCatchAnimalSceneSo {
public:
    // The id a saved poster without a scene is given.
    static constexpr const char* DefaultSceneId = "Park";

    // The asset's own name; posters keep it as their scene.
    std::string Id;
    // Name of the scene loaded additively.
    std::string SceneName;
    // The sky while the scene is open (nullptr: keep the shelter's).
    engine::MaterialPtr SkyboxMaterial;
    // Name of the ambient sound the scene plays; equal to that sound asset's name.
    std::string AmbientSoundKey;
};

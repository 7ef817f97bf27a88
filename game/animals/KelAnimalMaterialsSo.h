#pragma once
#include <string>
#include <vector>

#include "engine/render/material.h"

// One coat set given to every model it lists.
struct KelAnimalMaterialsSo {
    // Model names (catalogue keys).
    std::vector<std::string> ApplicableModels;
    // The coats; an animal's TextureIndex indexes them.
    std::vector<engine::MaterialPtr> Materials;

    // Every coat set of the catalogue text, in file order.
    static std::vector<KelAnimalMaterialsSo> LoadAll(const std::string& catalogueText);
};

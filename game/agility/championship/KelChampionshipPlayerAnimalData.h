#pragma once
#include <string>

#include "engine/core/ref.h"

class KelAnimal;

// The player's entrant of a championship run.
class KelChampionshipPlayerAnimalData {
public:
    // An empty record (the developer page fills it itself).
    KelChampionshipPlayerAnimalData() = default;
    // The record of a shelter animal: its id, name, model, coat and current training level.
    explicit KelChampionshipPlayerAnimalData(KelAnimal* animal);

    std::string AnimalId;
    std::string AnimalName;
    std::string AnimalModel;
    int AnimalMaterialIndex = 0;
    int AnimalTrainingLevel = 0;
    engine::Ref<KelAnimal> Animal;
};

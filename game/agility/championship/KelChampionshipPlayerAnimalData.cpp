/*
 * Copies the animal's values once, when the record is built, so later changes to the animal do not
 * reach them; a null animal leaves the defaults.
 */
#include "game/agility/championship/KelChampionshipPlayerAnimalData.h"

#include "game/agility/pen/KelAnimalChampionshipController.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalModel.h"

KelChampionshipPlayerAnimalData::KelChampionshipPlayerAnimalData(KelAnimal* animal) : Animal(animal) {
    if (!animal) return;
    AnimalId = animal->AnimalID;
    AnimalName = animal->Name();
    AnimalModel = animal->ModelName;
    AnimalMaterialIndex = animal->TextureIndex;
    // Without a model or its championship controller the training level stays 0.
    if (animal->MyModel && animal->MyModel->MyChampionshipController)
        AnimalTrainingLevel = animal->MyModel->MyChampionshipController->TrainingLevel;
}

#pragma once
#include <map>
#include <string>

#include "engine/object.h"
#include "game/animals/AnimalDataboxData.h"
#include "game/animals/AnimalStartingCondition.h"
#include "game/animals/KelAnimal.h"
#include "game/animals/KelAnimalSo.h"

// Creates the animals and owns the model catalogue. Stand-in: the factory feature fills it in.
class KelAnimalFactory : public engine::Component {
public:
    // Catalogue: model name -> entry.
    std::map<std::string, KelAnimalSo> Animals;

    // A shelter animal rebuilt from its saved record; the caller hands it to the roster.
    KelAnimal* CreateAnimalBasedOnLoadData(const AnimalDataboxData& record) {
        auto data = std::make_shared<KelAnimalData>(SpeciesOf(record.BaseStats.Model), record, 3, 3, 3, 3);
        auto* animal = new KelAnimal(data, nullptr, record.OwnedStats.AnimalEntryID, record.BaseStats.Model,
                                     record.BaseStats.Texture);
        animal->LoadData(record);
        return animal;
    }
    // A new prize animal with a new id in its preferred free cage; not added to the roster.
    KelAnimal* CreateAnimalWithSpecificModelAndTexture(AnimalStartingCondition condition, const std::string& model,
                                                       int texture);
    // The shelter copy of a rescued map animal, with a new id and its preferred free cage.
    KelAnimal* AddOutsideAnimalToShelter(KelAnimal* animal);

private:
    ::Species SpeciesOf(const std::string& model) const {
        auto it = Animals.find(model);
        return it == Animals.end() ? ::Species::Unknown : it->second.Species;
    }
};

#include "game/animals/KelAnimalController.h"
#include "game/core/KelGameManager.h"

inline KelAnimal* KelAnimalFactory::CreateAnimalWithSpecificModelAndTexture(AnimalStartingCondition condition,
                                                                           const std::string& model, int texture) {
    (void)condition;
    auto data = std::make_shared<KelAnimalData>(SpeciesOf(model), model, 80, 80, 80, 80, 3, 3, 3, 3);
    KelAnimalController* roster = KelGameManager::instance ? KelGameManager::instance->animalController : nullptr;
    return new KelAnimal(data, nullptr, roster ? roster->GetFreeAnimalID() : std::string("4"), model, texture);
}

inline KelAnimal* KelAnimalFactory::AddOutsideAnimalToShelter(KelAnimal* animal) {
    if (!animal) return nullptr;
    KelAnimalController* roster = KelGameManager::instance ? KelGameManager::instance->animalController : nullptr;
    return new KelAnimal(animal->myData, nullptr, roster ? roster->GetFreeAnimalID() : std::string("4"),
                         animal->ModelName, animal->TextureIndex);
}

#pragma once
#include <string>

#include "engine/object.h"

class KelAnimal;

// Writes the shelter animals to the save. Stand-in: the animals save feature fills it in.
class KelAnimalsDatabaseLinking : public engine::Component {
public:
    void UpdateAnimalOwnedStats(KelAnimal* animal) { (void)animal; }
    void SaveAnimalName(const std::string& entryID, const std::string& animalName) { (void)entryID, (void)animalName; }
    void SaveAnimalHealth(KelAnimal* animal) { (void)animal; }
    void SaveAnimalFood(KelAnimal* animal) { (void)animal; }
    void SaveAnimalHygiene(KelAnimal* animal) { (void)animal; }
    void SaveAnimalFun(KelAnimal* animal) { (void)animal; }
};

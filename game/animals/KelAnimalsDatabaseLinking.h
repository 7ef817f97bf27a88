#pragma once
#include <string>

#include "game/core/KelDatabaseLinking.h"

class KelAnimal;
class KelAnimalController;

// Carries the shelter animals between the roster and the save table "Animals":
// one entry per animal id. Restores every saved animal once the save has loaded
// and writes each change of an animal at once.
class KelAnimalsDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* nameValueId = "Name";
    // Named for the roster's timers, which are not saved.
    static constexpr const char* HealthDecreaseTimeID = "HealthDecreaseTimer";
    static constexpr const char* FoodDecreaseTimeID = "FoodDecreaseTimer";
    static constexpr const char* HygieneDecreaseTimeID = "HygieneDecreaseTimer";
    static constexpr const char* FunDecreaseTimeID = "FunDecreaseTimer";
    std::string tableIDAnimalController;
    std::string entryIDAnimalController;

    KelAnimalController* animalController = nullptr;

    KelAnimalsDatabaseLinking();

    // Writes the whole entry (25 values); no save is requested.
    void SaveAnimal(KelAnimal* animal);
    // Writes "CageId" and requests a save.
    void UpdateAnimalOwnedStats(KelAnimal* animal);
    void SaveAnimalName(const std::string& entryID, const std::string& animalName);
    // Write one stat's group and request a save.
    void SaveAnimalHealth(KelAnimal* animal);
    void SaveAnimalFood(KelAnimal* animal);
    void SaveAnimalHygiene(KelAnimal* animal);
    void SaveAnimalFun(KelAnimal* animal);
    // Deletes the entry; no save is requested.
    void RemoveAnimal(const std::string& entryID);

protected:
    void OnLinked() override;
    // Restores every entry in table order, then completes the roster's load.
    void OnDataLoaded() override;
};

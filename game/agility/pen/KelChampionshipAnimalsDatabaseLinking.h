#pragma once
#include <string>

#include "game/core/KelDatabaseLinking.h"

class KelAnimalChampionshipController;
class KelAnimalController;

// Carries the agility state of the pen's animals between their bodies and the save: one entry of
// "ChampionshipAnimals" per animal that entered the pen, named by its id. Reads after the animals
// adapter, so that the animals exist.
class KelChampionshipAnimalsDatabaseLinking : public KelDatabaseLinking {
public:
    static constexpr const char* AgilitPenSlotIdID = "AgilitPenSlotId";
    static constexpr const char* TrainingLevelID = "TrainingLevel";
    static constexpr const char* FirstNutrimentCheckedID = "FirstNutrimentChecked";
    static constexpr const char* FirstTrainingCheckedID = "FirstTrainingChecked";
    static constexpr const char* StartedChampionshipsCountID = "StartedChampionshipsCount";
    static constexpr const char* CompletedChampionshipsCountID = "CompletedChampionshipsCount";
    static constexpr const char* WonChampionshipsCountID = "WonChampionshipsCount";

    KelAnimalController* animalController = nullptr;

    KelChampionshipAnimalsDatabaseLinking();
    /// Writes the seven values under the animal's entry and requests a save. The component holds a pen slot.
    void SaveAnimalToDatabase(const std::string& animalID, const KelAnimalChampionshipController& component);
    /// True with the slot number when the animal's entry holds a slot id that is a number; false and -1 otherwise.
    static bool TryGetAnimalAgilityPenSlotId(const std::string& animalId, int& agilityPenSlotId);
    /// The table has an entry for the animal.
    bool Contains(const std::string& animalID) const;
    /// Drops the animal's entry.
    void RemoveAnimal(const std::string& animalID);

protected:
    void OnLinked() override;
    void OnDataLoaded() override;
};

#pragma once
#include <cstdint>
#include <string>

class KelAnimal;

// The animal that travels into the jump-runner training, and the gain its runs have earned so far.
// Made by the manager at a paid entry (or by the developer page without an animal) and shared with
// the scene's controller, which adds every run's gain.
struct KelDinoTrainingPlayerAnimalData {
    /// The animal's id; empty for a record made without an animal.
    std::string AnimalId;
    /// Catalogue key of the model.
    std::string AnimalModel;
    /// Coat index.
    std::int32_t AnimalMaterialIndex = 0;
    /// The animal's training level when the training was entered.
    std::int32_t AnimalTrainingLevel = 0;
    /// Gain of all runs of this training, kept within 0 and MaxPossibleTrainLevelGain.
    std::int32_t TrainingLevelGain = 0;
    /// How far the level may still rise: the highest training level minus AnimalTrainingLevel (0 without an animal).
    std::int32_t MaxPossibleTrainLevelGain = 0;

    /// An empty record.
    KelDinoTrainingPlayerAnimalData() = default;
    /// The record of a shelter animal: its model, coat and current training level.
    explicit KelDinoTrainingPlayerAnimalData(const KelAnimal& animal);
    /// A record of a model without an animal (the developer page's test runs): nothing can be gained.
    KelDinoTrainingPlayerAnimalData(std::string animalModel, std::int32_t animalMaterialIndex,
                                    std::int32_t animalTrainingLevel);

    /// Adds one run's gain, keeping the total within 0 and MaxPossibleTrainLevelGain (no overflow).
    void AddRunGain(std::int32_t runGain);
    /// The training level the animal has with the gain so far.
    std::int32_t CurrentTrainingLevel() const;

    /// The highest training level an animal can reach (the championship settings' upper bound).
    static std::int32_t AnimalMaxTrainingLevel();
};

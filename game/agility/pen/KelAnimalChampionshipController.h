#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {
class Collider;
}
class KelAnimal;
class KelAgilityPenSlot;
struct KelAnimalSo;
struct KelDinoTrainingPlayerAnimalData;
struct KelNutriment;

// An animal's agility state, on every animal body: the pen slot it lives in, its training level in
// percent, whether it has had its first nutriment and its first jump-runner training since it
// entered the pen, and its championship counters. Saved per animal in "ChampionshipAnimals" (only
// animals that entered the pen have an entry).
class KelAnimalChampionshipController : public engine::Component {
public:
    /// Published whenever the level is raised (also when the bounds leave it as it was).
    struct AnimalChangedTrainingLevelEvent {
        KelAnimalChampionshipController* AnimalChampionshipController = nullptr;
    };

    /// Bar colour of an animal that is not ready (either first step missing).
    static constexpr engine::Color lowTrainingLevelFillColor{1.f, 0.f, 0.f, 1.f};
    /// Bar colour of a ready animal below `HighTrainingLevel`.
    static constexpr engine::Color mediumTrainingLevelFillColor{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    /// Bar colour of a ready animal at `HighTrainingLevel` or above.
    static constexpr engine::Color highTrainingLevelFillColor{0.f, 1.f, 0.f, 1.f};
    /// The level from which a ready animal's bar is green.
    static constexpr std::int32_t HighTrainingLevel = 50;

    /// The pen slot the animal lives in; nullptr for animals in cages.
    KelAgilityPenSlot* AgilityPenSlot = nullptr;
    /// Training level in percent, within the championship settings' bounds when set through SetTrainingLevel.
    std::int32_t TrainingLevel = 0;
    /// A nutriment has been given since the animal entered the pen.
    bool FirstNutrimentChecked = false;
    /// A jump-runner training has been completed since the animal entered the pen.
    bool FirstTrainingChecked = false;
    std::int32_t StartedChampionshipsCount = 0;
    /// Runs ended, whatever the exit.
    std::int32_t CompletedChampionshipsCount = 0;
    std::int32_t WonChampionshipsCount = 0;
    /// The skeleton root, re-parented when the course needs another scale (set with the body).
    engine::GameObject* rigRoot = nullptr;
    /// The only collider left on in the championship course (set with the body).
    engine::Collider* championshipCollider = nullptr;
    /// Every other collider of the body, off on the course.
    std::vector<engine::Collider*> otherColliders;
    /// The owning animal's id.
    std::string animalID;

    /// Both first steps done.
    bool IsReadyForChampionship() const { return FirstNutrimentChecked && FirstTrainingChecked; }
    bool StartedAnyChampionship() const { return StartedChampionshipsCount > 0; }

    /// Keeps the animal's id and the slot; a given slot takes the animal (placed, with its name label).
    void Setup(KelAnimal* animal, KelAgilityPenSlot* agilityPenSlot);
    void SetAgilityPenSlot(KelAgilityPenSlot* slot) { AgilityPenSlot = slot; }
    /// The state of an animal that just entered the pen: the start level, no steps, no runs.
    void ResetData();
    /// Writes the state under the animal's entry of "ChampionshipAnimals" (a save request).
    void SaveData();
    /// The level, kept within the championship settings' bounds.
    void SetTrainingLevel(std::int32_t value);
    /// Raises the level by `value` (without overflow, within the bounds) and publishes the event; does not save.
    void IncreaseTrainingLevel(std::int32_t value);
    /// A paid nutriment: the first step, its boost, saved.
    void RegisterNutrimentCompleted(const KelNutriment& nutriment);
    /// A finished jump-runner training: the second step, its gain, saved.
    void RegisterTrainingCompleted(const KelDinoTrainingPlayerAnimalData& trainingData);
    void RegisterStartedChampionship();
    void RegisterCompletedChampionship(bool win);
    /// The saved state; a slot id that is no number or names no slot of the pen leaves the slot as it is.
    void Load(std::int32_t trainingLevel, const std::string& agilityPenSlotId, bool firstNutrimentChecked,
              bool firstTrainingChecked, std::int32_t startedChampionshipsCount,
              std::int32_t completedChampionshipsCount, std::int32_t wonChampionshipsCount);

    /// The colour of every training bar: green or yellow for a ready animal (by `HighTrainingLevel`), red otherwise.
    static engine::Color GetTrainingLevelBarColor(bool firstNutrimentChecked, bool firstTrainingChecked,
                                                  std::int32_t trainingLevel);
    engine::Color GetTrainingLevelBarColor() const {
        return GetTrainingLevelBarColor(FirstNutrimentChecked, FirstTrainingChecked, TrainingLevel);
    }

    /// For the championship course: only `championshipCollider` on, and the catalogue's scale when it sets one.
    void PrepareForChampionship(const KelAnimalSo& animalSo);
    /// Fills `otherColliders` with every collider of the body but `championshipCollider`.
    void FetchOtherColliders();
};

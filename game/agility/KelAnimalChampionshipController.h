#pragma once
#include "engine/scene/object.h"

#include "game/agility/jumprunner/KelDinoTrainingPlayerAnimalData.h"

class KelAnimal;
class KelAgilityPenSlot;

// Championship data on an animal's body. Stand-in: the agility feature fills it in.
class KelAnimalChampionshipController : public engine::Component {
public:
    // The pen slot the animal lives in when it has no cage, or nullptr.
    KelAgilityPenSlot* AgilityPenSlot = nullptr;

    void Setup(KelAnimal* animal, KelAgilityPenSlot* agilityPenSlot) {
        (void)animal;
        AgilityPenSlot = agilityPenSlot;
    }
    void SetAgilityPenSlot(KelAgilityPenSlot* slot) { AgilityPenSlot = slot; }

    // The training state the jump-runner reads and raises (stand-in: not saved yet).
    std::int32_t TrainingLevel = 0;
    bool FirstTrainingChecked = false;
    void RegisterTrainingCompleted(const KelDinoTrainingPlayerAnimalData& trainingData) {
        FirstTrainingChecked = true;
        TrainingLevel += trainingData.TrainingLevelGain;
    }
};

#pragma once
#include "engine/scene/object.h"

class KelAnimal;
class KelAgilityPenSlot;
struct KelAnimalSo;

// Championship data on an animal's body. Stand-in: the agility feature fills it in.
class KelAnimalChampionshipController : public engine::Component {
public:
    // The pen slot the animal lives in when it has no cage, or nullptr.
    KelAgilityPenSlot* AgilityPenSlot = nullptr;
    int TrainingLevel = 10;
    bool FirstNutrimentChecked = false;
    bool FirstTrainingChecked = false;
    int StartedChampionshipsCount = 0;
    int CompletedChampionshipsCount = 0;
    int WonChampionshipsCount = 0;

    void Setup(KelAnimal* animal, KelAgilityPenSlot* agilityPenSlot) {
        (void)animal;
        AgilityPenSlot = agilityPenSlot;
    }
    void SetAgilityPenSlot(KelAgilityPenSlot* slot) { AgilityPenSlot = slot; }
    void SaveData() {}
    void PrepareForChampionship(const KelAnimalSo&) {}
};

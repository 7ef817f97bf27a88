#pragma once
#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/texture.h"
#include "game/agility/KelAnimalChampionshipController.h"

class KelAnimal;
class KelAgilityPenSlot;

// The body of an animal in the scene. Stand-in: the bodies feature fills in
// the looks, painting and movement; this keeps only the wound state.
class KelAnimalModel : public engine::Component {
public:
    KelAnimalChampionshipController* MyChampionshipController = nullptr;
    // The current wound slot (-1: none), its angle in degrees and whether a bandage covers it.
    int CurrentWoundSlot = -1;
    float CurrentWoundAngle = 0;
    bool HasBandAid = false;

    void SetDirtLevel(const std::string& model, int level) { (void)model, (void)level; }
    void HideDirtTexture() {}
    void HideWoundMaterial() {}
    void RestoreWoundMaterial() {}
    void RemoveMaterialCloners() {}
    void SetWoundLevel(int level, const std::string& modelName) {
        (void)modelName;
        if (level <= 0 && !HasBandAid) CurrentWoundSlot = -1;
    }
    void LoadWound(int level, int location, float angle, const std::string& modelName) {
        if (level <= 0) {
            if (!HasBandAid) CurrentWoundSlot = -1;
            return;
        }
        if (location == -1) return SetWoundLevel(0, modelName);
        CurrentWoundAngle = angle;
        CurrentWoundSlot = location;
        HasBandAid = false;
    }
    void LoadBandage(int magnitude, int location, float angle) {
        (void)magnitude;
        if (location == -1) return;
        CurrentWoundAngle = angle;
        CurrentWoundSlot = location;
        HasBandAid = true;
    }
    void RestoreWoundsAndBandages(int magnitude) { (void)magnitude; }
    void DestroyTexture(const std::shared_ptr<engine::Texture2D>& texture) { (void)texture; }
    void SetActive(bool toogle) { gameObject().setActive(toogle); }
    void SetUpOutfitController(const std::string& modelName, const std::string& animalID) {
        (void)modelName, (void)animalID;
    }
    void SetupChampionshipController(KelAnimal* animal, KelAgilityPenSlot* agilityPenSlot) {
        if (MyChampionshipController) MyChampionshipController->Setup(animal, agilityPenSlot);
    }
};

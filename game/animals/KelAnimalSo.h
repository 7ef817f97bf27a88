#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/animals/AnimalSex.h"
#include "game/animals/KelAnimalBodyTemplate.h"
#include "game/animals/KelAnimalBowlSettings.h"
#include "game/animals/KelChampionshipAnimalSpeedsSettings.h"
#include "game/core/MinigameType.h"
#include "game/core/Species.h"

// The catalogue entry of one animal model (authored in the species catalogue).
struct KelAnimalSo {
    // Builds a fresh body under the given parent.
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;
    // Loads a template on demand.
    using TemplateReference = std::function<Template()>;

    // Catalogue key; saved as the animal's model name.
    std::string Name;
    // The body template when referenced directly.
    Template DirectTemplate;
    // Loads the template on first use when there is no direct one.
    TemplateReference TemplateAsset;
    ::Species Species = ::Species::Unknown;
    // Only entries with true enter the catalogue.
    bool IncludeInGame = true;
    // Weight of the model in the map draw.
    float MapProbability = 1.f;
    // Coat-dirt overlay per wash-dirt level, index = level - 1.
    std::vector<engine::MaterialPtr> WashDirtMaterials;
    std::shared_ptr<KelAnimalBowlSettings> BowlSettings;
    bool HasPetMinigameProgressMultiplier = false;
    float PetMinigameProgressMultiplier = 1.f;
    // Care actions never offered for this model; Bandage also means no wound is drawn.
    std::vector<MinigameType> DisabledMinigames;
    bool CanBeOnlyAdoptedByNationalPark = false;
    bool HasSittingAnimation = true;
    bool HasLyingAnimation = true;
    bool HasHappyAnimation = true;
    float AnimalOutfitScale = 1.f;
    // Outfit ids this model can wear.
    std::vector<std::string> OutfitPool;
    bool HasSexSpecificNames = false;
    AnimalSex NameSpecificSex = AnimalSex::Female;
    // Picture of the model in championship lists.
    std::string RenderSprite;
    // The model may take part in agility championships.
    bool CanParticipateInChampionship = true;
    // The speeds of a championship run at a walk and at a trot (none: the model has no run speeds).
    std::shared_ptr<const KelChampionshipAnimalSpeedsSettings> ChampionshipWalkSpeedSettings;
    std::shared_ptr<const KelChampionshipAnimalSpeedsSettings> ChampionshipTrotSpeedSettings;
    bool OverrideScaleOnChampionship = false;
    engine::Vector3 OverridenScaleOnChampionship{1, 1, 1};
    bool CanParticipateInDinoTraining = false;
    // Name of the jump-runner animation set.
    std::string DinoTrainingAnimations;
    bool OverrideScaleOnDinoTraining = false;
    engine::Vector3 OverridenScaleOnDinoTraining{1, 1, 1};

    // The direct template, else the one loaded through the reference (kept afterwards); empty when neither exists.
    const Template& GetTemplate();
    bool IsMinigameDisabled(MinigameType minigame) const;

    // Every model asset of the catalogue text, in file order; its body templates load on first use.
    // A text that cannot be read gives none and logs the error.
    static std::vector<KelAnimalSo> LoadAll(const std::string& catalogueText);
};

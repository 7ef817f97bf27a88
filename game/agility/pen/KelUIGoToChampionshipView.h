#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/agility/pen/KelTrainingLevelBar.h"
#include "game/core/Species.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine
class KelAnimal;

// The championship entry confirmation for a pen animal: its name, species, portrait and training bar,
// the prize and the entry fee. Accept passes the fee it shows.
class KelUIGoToChampionshipView : public engine::Component {
public:
    engine::TextLabel* animalNameText = nullptr;
    engine::Image* animalSpeciesIcon = nullptr;
    engine::Image* animalImage = nullptr;
    std::vector<engine::TextLabel*> goldCoinsPrizeTexts;
    engine::TextLabel* entryButtonCoinsCostText = nullptr;
    KelTrainingLevelBar trainingBar;
    engine::GameObject* laterButton = nullptr;
    engine::GameObject* acceptButton = nullptr;

    std::string animalName;
    Species animalSpecies = Species::Cat;
    std::string animalSprite;
    int prize = 0;
    int cost = 0;
    int trainingLevelPercent = 0;
    bool firstNutrimentChecked = false;
    bool firstTrainingChecked = false;
    std::function<void()> LaterButtonClicked;
    std::function<void(int)> AcceptButtonClicked;

    void Show(const std::string& animalName, Species animalSpecies, const std::string& animalSprite, int prize, int cost,
              int trainingLevelPercent, bool firstNutrimentChecked, bool firstTrainingChecked);
    /// The same for an animal, without a portrait, the two steps as they were.
    void Show(KelAnimal* animal, int prize, int cost, int trainingLevelPercent);
    void Hide();
    /// The entry is free until the next Show.
    void SetFreePrice();
    void OnLaterButtonClicked();
    void OnAcceptButtonClicked();

private:
    void Render();
};

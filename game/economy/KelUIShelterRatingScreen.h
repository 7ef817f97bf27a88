#pragma once
#include <string>

#include "engine/scene/object.h"

namespace engine {
class Image;
class TextLabel;
}

// Shows the shelter rating, its parts and its emoji; restores the HUD it found when it closes.
class KelUIShelterRatingScreen : public engine::Component {
public:
    // Set in the scene.
    engine::TextLabel* CurrentRating = nullptr;
    engine::TextLabel* AnimalsInShelter = nullptr;
    engine::TextLabel* ConditionOfAnimals = nullptr;
    engine::TextLabel* Adoptions = nullptr;
    engine::TextLabel* Buildings = nullptr;
    engine::TextLabel* Equipment = nullptr;
    engine::TextLabel* Decorations = nullptr;
    engine::Image* HappinessEmoji = nullptr;

    bool topMenuActive = false, missionsButtonActive = false, optionsButtonActive = false, levelLabelActive = false,
         rightMenuActive = false;

    // Keeps the HUD as the screen controller found it, then shows and fills the screen.
    void Show(bool topMenuActive, bool missionsButtonActive, bool optionsButtonActive, bool levelLabelActive,
              bool rightMenuActive);
    void UpdateGUI();
    void OnBackButtoncLicked();
    void Hide();

    // "Key: value%" with the key localized.
    static std::string Label(const std::string& key, int value);
};

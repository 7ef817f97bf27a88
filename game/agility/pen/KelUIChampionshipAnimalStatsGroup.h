#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "game/agility/pen/KelTrainingLevelBar.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine
class KelAnimal;

// The training part of a pen animal's championship details: its training bar, the nutriment and
// training buttons, the start button and the to-do list of the two first steps.
class KelUIChampionshipAnimalStatsGroup : public engine::Component {
public:
    struct ButtonParts {
        engine::GameObject* button = nullptr;
        engine::Image* image = nullptr;
        engine::TextLabel* text = nullptr;
        engine::Image* icon = nullptr;
    };
    // The look of a button in one state.
    struct GreenStyle {
        std::string sprite;
        engine::Color textColor;
        engine::Color iconColor;
    };
    struct YellowStyle {
        std::string sprite;
        engine::Color textColor;
        std::string iconSprite;
    };

    KelTrainingLevelBar trainingBar;
    ButtonParts nutrimentButton;
    ButtonParts trainingButton;
    GreenStyle greenEnabled{"AgilityButtonGreen", engine::Color::white, engine::Color::white};
    GreenStyle greenDisabled{"AgilityButtonGrey", {0.85f, 0.85f, 0.85f, 1.f}, {0.7f, 0.7f, 0.7f, 1.f}};
    ButtonParts startTournamentButton;
    YellowStyle yellowEnabled{"AgilityButtonYellow", engine::Color::white, "AgilityCupIcon"};
    YellowStyle yellowDisabled{"AgilityButtonGrey", {0.85f, 0.85f, 0.85f, 1.f}, "AgilityLockedIcon"};
    engine::GameObject* toDoListGroup = nullptr;
    engine::GameObject* nutrimentCheck = nullptr;
    engine::GameObject* trainingCheck = nullptr;
    engine::Ref<KelAnimal> animal;
    /// The start button's own state; it takes touches in both.
    bool startTournamnetButtonEnabled = false;

    void Render(KelAnimal* animal);
    void OnNutrimentButtonClicked();
    void OnTrainingButtonClicked();
    /// A ready animal's entry; otherwise the buttons of the missing first steps are bumped.
    void OnStartTournamentButtonClicked();

private:
    static void SetGreenButton(const ButtonParts& b, bool enabled, const GreenStyle& style);
    static void Bump(engine::GameObject* button);
};

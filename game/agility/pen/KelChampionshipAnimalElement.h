/*
 * Holds a row's widgets, the look for each of its two states, and the animal and state that Render
 * leaves for the next click.
 */
#pragma once
#include <functional>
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

// One row of the championship animals view: a pen animal with its training bar, to choose for the
// championship once ready or to train first.
class KelChampionshipAnimalElement : public engine::Component {
public:
    // Picks the row's look and also tells the callback what the button offered, so a listener need
    // not work it out from the animal again.
    enum class States { Train = 0, Choose = 1 };
    static constexpr const char* trainLocalizationKey = "UI.TRAIN";
    static constexpr const char* chooseLocalizationKey = "UI.CHOOSE";

    engine::Image* speciesImage = nullptr;
    engine::TextLabel* nameText = nullptr;
    engine::Image* photoImage = nullptr;
    engine::TextLabel* buttonText = nullptr;
    engine::GameObject* needsTrainingLabel = nullptr;
    KelTrainingLevelBar trainingLevel;
    engine::Image* backgroundImage = nullptr;
    // Each state has its own card sprite and button text colour; Render switches both together so
    // that they match.
    std::string chooseStateBackgroundSprite = "AgilityChooseCard";
    engine::Color chooseStateButtonTextColor{0.35f, 0.25f, 0.f, 1.f};
    std::string trainStateBackgroundSprite = "AgilityTrainCard";
    engine::Color trainStateButtonTextColor = engine::Color::white;
    States state = States::Train;
    engine::Ref<KelAnimal> animal;
    std::function<void(States, KelAnimal*)> onClicked;

    void Render(KelAnimal* animal);
    // One callback is held at a time: a second registration replaces the first, and an empty one
    // makes clicks do nothing.
    void RegisterOnClick(std::function<void(States, KelAnimal*)> callback) { onClicked = std::move(callback); }
    void OnButtonClicked();
};

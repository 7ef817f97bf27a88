#pragma once
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine
class KelAnimal;

// The floating name over an animal in an agility-pen slot.
class KelUIAgilityPenAnimalNameLabel : public engine::Component {
public:
    engine::RectTransform* rectTransform = nullptr;
    engine::TextLabel* nameText = nullptr;
    engine::Ref<KelAnimal> animal;
    std::function<void(KelAnimal*)> onClicked;

    // Keeps the animal and the tap action and shows the animal's name.
    void Setup(KelAnimal* animal, std::function<void(KelAnimal*)> onClicked);
    // What the label's button runs: the tap action with the animal.
    void OnClick();
    // Shows a new name.
    void UpdateName(const std::string& name);
};

#pragma once
#include <optional>

#include "engine/scene/object.h"
#include "game/animals/KelAdoptionHistoryElement.h"

namespace engine {
class Image;
class TextLabel;
}

// The office tab that shows one past adoption with a preview of the animal.
class KelUIAdoptionHistoryTab : public engine::Component {
public:
    engine::Image* CharacterPortrait = nullptr;
    engine::TextLabel* TitleLabelText = nullptr;
    engine::TextLabel* DescriptionLabelText = nullptr;
    std::optional<KelAdoptionHistoryElement> currentElement;

    // Shows the element; one without an adopter shows no portrait and names nobody.
    void Show(const KelAdoptionHistoryElement& element);
    void Hide();
    void OnRightArrowClicked();
    void OnLeftArrowClicked();
};

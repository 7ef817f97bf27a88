#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/tween.h"
#include "game/rescue/lostpets/KelLostAnimal.h"

namespace engine {
class CanvasGroup;
class Image;
class TextLabel;
}  // namespace engine
namespace BUI {
class UIButton;
}

// The lost-pet poster: the pet's photo (or its name), the reward, an accept button whose
// face shows the price, and a close button. It flies in spinning.
class CatchMinigameUIPosterView : public engine::Component {
public:
    // What the poster shows of the pet.
    enum class ViewType : std::int32_t { WithPicture = 0, WithName = 1 };

    // The accept button's look for one poster type.
    struct ButtonContainer {
        KelLostAnimal::PosterTypes Type = KelLostAnimal::PosterTypes::Free;
        // The button's picture for this type ("" keeps the current one).
        std::string ButtonSprite;
        // The face shown on the button.
        engine::GameObject* ButtonContent = nullptr;
        // The price text of the face (may be none).
        engine::TextLabel* Text = nullptr;
        bool IsPremiumType() const { return Type == KelLostAnimal::PosterTypes::Premium; }
    };

    // The poster's rectangle (scaled and turned by the entrance).
    engine::GameObject* poster = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    // The dimmed backdrop behind the poster.
    engine::CanvasGroup* background = nullptr;
    engine::GameObject* imagePosterGroup = nullptr;
    engine::GameObject* textPosterGroup = nullptr;
    engine::TextLabel* animalNameText = nullptr;
    engine::TextLabel* moneyText = nullptr;
    engine::TextLabel* coinText = nullptr;
    engine::Image* photoImage = nullptr;
    BUI::UIButton* acceptButton = nullptr;
    BUI::UIButton* closeButton = nullptr;
    engine::Image* acceptButtonImage = nullptr;
    std::vector<ButtonContainer> contents;
    // Called with the view, the poster and the type it was shown with.
    std::function<void(CatchMinigameUIPosterView&, const KelLostAnimal&, KelLostAnimal::PosterTypes)> AcceptButtonClicked;
    std::function<void()> CloseButtonClicked;
    KelLostAnimal lostAnimal;
    KelLostAnimal::PosterTypes posterType = KelLostAnimal::PosterTypes::Free;

    // Fills the poster, shows it and plays the entrance.
    void Show(const KelLostAnimal& poster, KelLostAnimal::PosterTypes type, ViewType viewType,
              std::function<void(CatchMinigameUIPosterView&, const KelLostAnimal&, KelLostAnimal::PosterTypes)> accept,
              std::function<void()> close);
    void Hide();
    void OnAcceptButtonClicked();
    void OnCloseButtonClicked();
    // The accept button's face for the type; the Premium face shows `price`.
    void SetupAcceptButton(KelLostAnimal::PosterTypes type, const std::string& price);

private:
    void AnimateIn();
    void SetTurn(engine::Vector3 degrees);
    engine::Vector3 turn_{};
    engine::Sequence entrance_;
};
